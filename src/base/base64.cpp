/*
 * Encodes bytes as padded base64, four characters for each three bytes, and decodes only texts
 * made of whole four-character groups, with '=' allowed just at the end of the last one. The
 * decoder's table is built at compile time from the encoder's alphabet.
 */
#include "base/base64.h"

#include <array>

namespace norvex {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> DecodeTable() {
  std::array<int, 256> table{};
  for (int& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr auto kDecode = DecodeTable();

}  // namespace

std::string Base64Encode(std::string_view data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  auto byte = [&](size_t k) { return static_cast<unsigned char>(data[k]); };
  for (; i + 3 <= data.size(); i += 3) {
    unsigned v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    out += kAlphabet[v >> 18];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  // One or two leftover bytes give a group ending in two or one '=', so 4 bytes encode to 8
  // characters.
  if (size_t rest = data.size() - i; rest > 0) {
    unsigned v = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
    out += kAlphabet[v >> 18];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

norvex::Result<std::string> Base64Decode(std::string_view text) {
  auto illegal = [](size_t at) {
    return norvex::Fail("illegal base64 data at input byte " + std::to_string(at));
  };
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    // A length that is not a multiple of 4 fails at the text's end, for example at byte 5 for a
    // 5-character text.
    if (i + 4 > text.size()) return illegal(text.size());  // truncated last group
    unsigned v = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      int d = kDecode[static_cast<unsigned char>(c)];
      // '=' counts as padding only in the last two places of the last group, and a third-place '='
      // needs another after it. Any letter after a pad fails.
      if (c == '=' && k >= 2 && i + 4 == text.size()) {
        if (k == 2 && text[i + 3] != '=') return illegal(i + 3);
        ++pad;
        v <<= 6;
        continue;
      }
      if (d < 0 || pad > 0) return illegal(i + k);
      v = v << 6 | static_cast<unsigned>(d);
    }
    out += static_cast<char>(v >> 16);
    if (pad < 2) out += static_cast<char>(v >> 8 & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return out;
}

}  // namespace norvex
