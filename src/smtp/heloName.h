#pragma once
// The name this client gives in EHLO and HELO, when one is configured.

#include <string>
#include <string_view>

namespace smtp {

// Why `name` cannot be given in EHLO and HELO, or the empty text when it can.
// A configured name goes out in a command line, so nothing but a domain name
// (letters, digits and hyphens in labels joined by dots) or an address
// literal ("[192.0.2.10]", "[IPv6:2001:db8::10]") passes: a blank or a line
// break could otherwise add a command of its own.
std::string HeloNameProblem(std::string_view name);

}  // namespace smtp
