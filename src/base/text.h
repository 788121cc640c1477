#pragma once
// Small text routines shared by every layer: UTF-8 decoding, quoting a text
// for a message, and ASCII letter case.

#include <cstddef>
#include <string>
#include <string_view>

namespace norvex {

// Decodes the UTF-8 character at the start of `s` into `r` and returns its
// length; 0 when `s` is empty or does not start with a well-formed character
// (overlong forms, surrogates and values past U+10FFFF included).
size_t DecodeUtf8(std::string_view s, char32_t& r);

// The length DecodeUtf8 gives, without the character.
inline size_t Utf8Length(std::string_view s) {
  char32_t r;
  return DecodeUtf8(s, r);
}

// Appends `r` (at most U+10FFFF) in UTF-8.
void AppendUtf8(std::string& out, char32_t r);

// `s` in double quotes with backslash escapes, so that whatever it holds
// shows on one line and unambiguously: a
// quote or a backslash gets a backslash before it; control characters
// ("\n", "\x01"), invisible characters beyond ASCII ("\u00a0") and each byte
// that is not part of a well-formed UTF-8 character ("\xff") are escaped.
std::string Quote(std::string_view s);

// A peer's text (a server's reply, a provider's error) fit for one log line:
// each run of blanks and control characters becomes one space, none at the
// ends, and past `max` bytes the rest is cut and "..." stands for it.
std::string OneLine(std::string_view text, size_t max = 1000);

// `s` with the ASCII letters A-Z lowered; every other byte stays.
std::string LowerAscii(std::string_view s);

}  // namespace norvex
