#pragma once

#include "service/polling.h"

namespace service {

// The --service road: brings the polling job up around the worker pool, as a
// Windows service or in a console, and shuts it down in order.
void RunServiceMode();
// The same road with polling options of the caller's (tests: a short period).
void RunServiceModeWith(const PollingOptions& options);

}  // namespace service
