#pragma once
// One RFC 5322 mailbox: "local@domain" or "Display Name <local@domain>",
// with quoted strings, comments and folding white space.

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/text.h"

namespace smtp {

// A mailbox taken apart.
struct Mailbox {
  // The display name as read: quoted strings without their quotes and
  // escapes, words joined by single spaces, comments left out. Empty for a
  // bare address.
  std::string name;
  // The address part (local@domain) as written (a quoted local part keeps
  // its quotes).
  std::string address;
};

// The mailbox in `value`. An address part that holds an RFC 2047 encoded word
// or a byte outside ASCII is refused: no mail server takes it as it stands.
[[nodiscard]] norvex::Result<Mailbox> ParseMailboxParts(std::string_view value);

// The address part of the mailbox in `value` (ParseMailboxParts(value).address).
[[nodiscard]] norvex::Result<std::string> ParseMailbox(std::string_view value);

}  // namespace smtp
