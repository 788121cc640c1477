#pragma once
// The report body, the MIME message, the event mail and the test mail.

#include <string>
#include <vector>

namespace core {

// The test-mail road of --test-mail: load the configuration, send the test
// mail, report the outcome on the console.
void RunTestMail();

}  // namespace core
