/*
 * Three text helpers are tested on edge cases. Quote writes valid printable UTF-8 raw, escapes
 * control and invisible characters, and escapes each byte of any invalid sequence. DecodeUtf8
 * gives one character and its byte length, or 0 for empty or invalid input. LowerAscii changes
 * only ASCII letters.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Quote, WritesWhatGoPercentQWrites) {
  const struct {
    std::string_view text, quoted;
  } cases[] = {
      {"", R"("")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
      {std::string_view("\x00\x1f\x7f", 3), R"("\x00\x1f\x7f")"},
      {"J\xc3\xb6rg \xf0\x9f\x92\xbe", "\"J\xc3\xb6rg \xf0\x9f\x92\xbe\""},
      {"\xc2\x85\xc2\xa0\xe2\x80\x8b\xef\xbb\xbf", R"("\u0085\u00a0\u200b\ufeff")"},
      {"\xff\xb4\x87", R"("\xff\xb4\x87")"},
      {"\xf5\x80\x80\x80", R"("\xf5\x80\x80\x80")"},
      {"\xc0\xaf\xe0\x80\xaf", R"("\xc0\xaf\xe0\x80\xaf")"},  // overlong forms
      {"\xed\xa0\x80", R"("\xed\xa0\x80")"},                  // a surrogate
      {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},          // past U+10FFFF
      {"\xe2\x82", R"("\xe2\x82")"},                          // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(norvex::Quote(c.text), c.quoted);
}

TEST(DecodeUtf8, GivesTheCharacterAndItsLength) {
  const struct {
    std::string_view text;
    size_t length;
    char32_t r;
  } cases[] = {{"A", 1, U'A'},
               {"\xc3\xb6x", 2, U'\u00f6'},
               {"\xe2\x82\xac", 3, U'\u20ac'},
               {"\xf4\x8f\xbf\xbf", 4, U'\U0010ffff'},
               {"", 0, 0},
               {"\x80", 0, 0},
               {"\xc1\xbf", 0, 0},
               {"\xf0\x8f\xbf\xbf", 0, 0}};
  for (const auto& c : cases) {
    char32_t r = 0;
    // A length of 0 means empty or invalid input. In that case r is left unchecked, since no
    // character was decoded.
    EXPECT_EQ(norvex::DecodeUtf8(c.text, r), c.length) << norvex::Quote(c.text);
    if (c.length != 0) {
      EXPECT_EQ(r, c.r);
    }
  }
}

TEST(LowerAscii, LowersOnlyAsciiLetters) {
  // The bytes of the multibyte capital are left as they are. Only A–Z become a–z.
  EXPECT_EQ(norvex::LowerAscii("WARNing-\xc3\x96@Z"), "warning-\xc3\x96@z");
}

}  // namespace
