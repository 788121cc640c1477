#include "core/configText.h"

#include <fmt/format.h>

#include "base/text.h"

namespace core {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kSaveAsUtf8 = "; save it as UTF-8";

// `bytes` from `offset` on, checked as UTF-8. A NUL counts as a fault: no
// configuration holds one, and a file of UTF-16 without its mark shows one
// in its first two bytes.
norvex::Result<std::string> Utf8(std::string_view bytes, size_t offset) {
  for (size_t i = offset; i < bytes.size();) {
    const size_t n = bytes[i] == '\0' ? 0 : norvex::Utf8Length(bytes.substr(i));
    if (n == 0) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      return norvex::Fail(fmt::format(
          "is not UTF-8 text (byte 0x{:02X} at offset {}{}){}", byte, i,
          byte == 0 ? "; UTF-16 is read only with its byte-order mark" : "", kSaveAsUtf8));
    }
    i += n;
  }
  return std::string(bytes.substr(offset));
}

// `bytes` after a UTF-16 byte-order mark, as UTF-8.
norvex::Result<std::string> Utf16(std::string_view bytes, bool big_endian) {
  auto unit = [&](size_t i) -> char16_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
  };
  auto fault = [](std::string_view what) {
    return norvex::Fail(fmt::format("is not UTF-16 text ({}){}", what, kSaveAsUtf8));
  };
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 2; i < bytes.size(); i += 2) {
    if (i + 1 == bytes.size()) return fault(fmt::format("half a character at offset {}", i));
    const char16_t u = unit(i);
    char32_t r = u;
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      r = 0x10000 + ((u - 0xD800u) << 10 | (unit(i + 2) - 0xDC00u));
      i += 2;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      return fault(fmt::format("unpaired surrogate 0x{:04X} at offset {}", unsigned{u}, i));
    }
    norvex::AppendUtf8(text, r);
  }
  return text;
}

}  // namespace

norvex::Result<std::string> ConfigFileText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return Utf8(bytes, kUtf8Mark.size());
  if (bytes.starts_with("\xFF\xFE")) return Utf16(bytes, /*big_endian=*/false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16(bytes, /*big_endian=*/true);
  return Utf8(bytes, 0);
}

}  // namespace core
