#pragma once
// The bytes of the configuration file as the UTF-8 text the TOML reader
// takes. Windows tools save "UTF-8" with a byte-order mark (Notepad on
// Server 2016/2019, PowerShell 5.1) or UTF-16 (PowerShell 5.1's Out-File and
// ">"), so those are read too:
//
//   EF BB BF ...  UTF-8; the mark is dropped
//   FF FE ...     UTF-16 little-endian, converted to UTF-8 without the mark
//   FE FF ...     UTF-16 big-endian, likewise
//   anything else UTF-8
//
// Text in no such form is refused with a reason that names the first fault
// and its byte offset in the file, counted from 0:
//   "is not UTF-8 text (byte 0xFF at offset 12); save it as UTF-8"
//   "is not UTF-8 text (byte 0x00 at offset 1; UTF-16 is read only with its
//    byte-order mark); save it as UTF-8"
//   "is not UTF-16 text (unpaired surrogate 0xD83D at offset 8); save it as UTF-8"
//   "is not UTF-16 text (half a character at offset 9); save it as UTF-8"
// The caller puts the file's path in front.

#include <string>
#include <string_view>

#include "base/error.h"

namespace core {

[[nodiscard]] norvex::Result<std::string> ConfigFileText(std::string_view bytes);

}  // namespace core
