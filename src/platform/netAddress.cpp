// Host and port texts, apart from the network I/O so that builds without a
// network (the fuzz targets) still parse addresses the product's way.

#include <charconv>

#include "platform/net.h"

namespace platform {

// Splits at the last colon: "[::1]:25" has its last colon at index 5 and ']' at index 4, so the
// host is "::1" and the port "25". "a:b:25" fails because the host "a:b" still holds a colon. An
// empty address is rejected before front() is read.
norvex::Result<std::pair<std::string, std::string>> SplitHostPort(std::string_view address) {
  auto fail = [&](std::string_view why) {
    return norvex::Fail("address " + std::string(address) + ": " + std::string(why));
  };
  size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return fail("missing port in address");
  std::string_view host;
  // j and k are where the stray-bracket searches start, so the single pair around a bracketed host
  // passes and any other '[' or ']' is rejected.
  size_t j = 0, k = 0;  // no '[' before j, no ']' before k
  if (address.front() == '[') {
    size_t end = address.find(']');
    if (end == std::string_view::npos) return fail("missing ']' in address");
    if (end + 1 == address.size()) return fail("missing port in address");
    // "[::1]x:25" gives "missing port in address"; "[::1]:1:25" gives "too many colons in
    // address".
    if (end + 1 != colon) {
      return fail(address[end + 1] == ':' ? "too many colons in address"
                                          : "missing port in address");
    }
    host = address.substr(1, end - 1);
    j = 1;
    k = end + 1;
  } else {
    host = address.substr(0, colon);
    if (host.find(':') != std::string_view::npos) return fail("too many colons in address");
  }
  if (address.find('[', j) != std::string_view::npos) return fail("unexpected '[' in address");
  if (address.find(']', k) != std::string_view::npos) return fail("unexpected ']' in address");
  return std::pair{std::string(host), std::string(address.substr(colon + 1))};
}

norvex::Result<unsigned> ParsePort(const std::string& port) {
  unsigned number = 0;
  // The port must be plain decimal digits that fill the whole text and stay at most 65535. "25x"
  // stops before the end, "99999" is too large and "" is empty, and each of these gets the same
  // invalid-port error.
  auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (port.empty() || ec != std::errc() || end != port.data() + port.size() || number > 65535)
    return norvex::Fail("dial tcp: address " + port + ": invalid port");
  return number;
}

}  // namespace platform
