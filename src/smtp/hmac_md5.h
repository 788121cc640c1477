#pragma once
// HMAC-MD5 (RFC 2104) for CRAM-MD5, from the system's crypto library:
// OpenSSL on Linux (hmac_md5_posix.cpp), CNG on Windows (hmac_md5_windows.cpp).

#include <array>
#include <string_view>

#include "base/error.h"

namespace smtp {

norvex::Result<std::array<unsigned char, 16>> HmacMd5(std::string_view key, std::string_view data);

}  // namespace smtp
