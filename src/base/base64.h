#pragma once
// Base64 of RFC 4648: standard alphabet, with padding. Small enough to keep
// portable, and strict in the same way on every system: a text that is not
// exactly this encoding is refused with the position of the first fault.

#include <string>
#include <string_view>

#include "base/error.h"

namespace norvex {

std::string Base64Encode(std::string_view data);

// Fails with "illegal base64 data at input byte N".
norvex::Result<std::string> Base64Decode(std::string_view text);

}  // namespace norvex
