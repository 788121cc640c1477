#pragma once
// One RFC 5322 mailbox: "local@domain" or "Display Name <local@domain>",
// with quoted strings, comments and folding white space.

#include <string>
#include <string_view>

#include "base/error.h"

namespace smtp {

// The address part (local@domain) of the mailbox in `value`, as written (a quoted local part
// keeps its quotes). An RFC 2047 encoded word inside the address is refused:
// it cannot name a mailbox.
norvex::Result<std::string> ParseMailbox(std::string_view value);

// `text` in double quotes, with backslash escapes for quotes, backslashes
// and non-printable bytes (Go's %q).
std::string Quote(std::string_view text);

}  // namespace smtp
