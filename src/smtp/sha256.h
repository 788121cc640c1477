#pragma once
// SHA-256 (FIPS 180-4) for the Message-ID of a report, from the system's
// crypto library: OpenSSL on Linux (sha256_posix.cpp), CNG on Windows
// (sha256_windows.cpp).

#include <array>
#include <span>
#include <string_view>

#include "base/error.h"

namespace smtp {

// The digest of the parts one after another, as if they were one text.
norvex::Result<std::array<unsigned char, 32>> Sha256(std::span<const std::string_view> parts);

}  // namespace smtp
