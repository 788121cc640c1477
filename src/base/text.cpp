/*
 * Decodes and encodes single UTF-8 characters, and uses the decoder to quote any bytes as one
 * escaped line, plus two helpers for ASCII case and log lines. Quote walks the input one decoded
 * character at a time and falls back to one escaped byte when decoding fails. Its output is
 * therefore always well-formed UTF-8 between double quotes.
 */
#include "base/text.h"

#include <fmt/format.h>

namespace norvex {

size_t DecodeUtf8(std::string_view s, char32_t& r) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  // The bounds check makes a sequence cut off by the end of `s` count as malformed.
  const auto cont = [&](size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
  if (s.empty()) return 0;
  if (b(0) < 0x80) {
    r = b(0);
    return 1;
  }
  // Lead bytes 0xC0 and 0xC1 could only start overlong forms, so the range begins at 0xC2. For
  // example, 0xC3 0xA9 gives 0xE9.
  if (b(0) >= 0xC2 && b(0) <= 0xDF && cont(1)) {
    r = (b(0) & 0x1Fu) << 6 | (b(1) & 0x3Fu);
    return 2;
  }
  if (b(0) >= 0xE0 && b(0) <= 0xEF && cont(1) && cont(2)) {
    r = (b(0) & 0x0Fu) << 12 | (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);
    return r >= 0x800 && (r < 0xD800 || r > 0xDFFF) ? 3 : 0;
  }
  if (b(0) >= 0xF0 && b(0) <= 0xF4 && cont(1) && cont(2) && cont(3)) {
    r = (b(0) & 0x07u) << 18 | (b(1) & 0x3Fu) << 12 | (b(2) & 0x3Fu) << 6 | (b(3) & 0x3Fu);
    return r >= 0x10000 && r <= 0x10FFFF ? 4 : 0;
  }
  return 0;
}

void AppendUtf8(std::string& out, char32_t r) {
  if (r < 0x80) {
    out += static_cast<char>(r);
  } else if (r < 0x800) {
    out += static_cast<char>(0xC0 | r >> 6);
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {
    out += static_cast<char>(0xE0 | r >> 12);
    out += static_cast<char>(0x80 | (r >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | r >> 18);
    out += static_cast<char>(0x80 | (r >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (r >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  }
}

namespace {

// Characters beyond ASCII that a quoted text shows escaped because they are
// invisible: C1 controls, spaces other than the blank, and format characters.
bool Invisible(char32_t r) {
  return (r >= 0x80 && r <= 0xA0) || r == 0xAD || r == 0x1680 || (r >= 0x2000 && r <= 0x200F) ||
         (r >= 0x2028 && r <= 0x202F) || (r >= 0x205F && r <= 0x2064) ||
         (r >= 0x2066 && r <= 0x206F) || r == 0x3000 || r == 0xFEFF ||
         (r >= 0xFFF9 && r <= 0xFFFB);
}

}  // namespace

std::string Quote(std::string_view s) {
  std::string out = "\"";
  while (!s.empty()) {
    char32_t r = 0;
    const size_t n = DecodeUtf8(s, r);
    // One bad byte is escaped and decoding resumes at the next, so a three-byte sequence cut short
    // before 'A' shows as two escapes and then A.
    if (n == 0) {
      out += fmt::format("\\x{:02x}", static_cast<unsigned char>(s[0]));
      s.remove_prefix(1);
      continue;
    }
    switch (r) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      default:
        // The named escapes are handled above, so the remaining controls below 0x20 and DEL get
        // two hex digits, for example NUL as \x00.
        if (r < 0x20 || r == 0x7F)
          out += fmt::format("\\x{:02x}", static_cast<unsigned>(r));
        else if (Invisible(r))
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(r));
        else
          out.append(s.substr(0, n));
    }
    s.remove_prefix(n);
  }
  out += '"';
  return out;
}

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string OneLine(std::string_view text, size_t max) {
  std::string out;
  for (char c : text) {
    // Leading blanks are dropped because nothing precedes them, each run collapses to one space,
    // and a trailing space is trimmed below, so "  a\r\n b " becomes "a b".
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // The cut keeps `max` bytes and adds three dots, so the result may reach max + 3 bytes.
  if (out.size() > max) out = out.substr(0, max) + "...";
  return out;
}

}  // namespace norvex
