// Header values: the encoder and the field writer. Encoded words decode to the
// value again and stay within RFC 2047's 75 characters; a field unfolds to its
// values and no line passes RFC 5322's 998, unless one value alone is longer
// (a word without a blank cannot be cut), and no line past 76 characters
// holds two encoded words. The input's lines are the values.

#include <algorithm>
#include <vector>

#include "smtp/mime.h"
#include "fuzzSupport.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of "=?UTF-8?q?...?= =?UTF-8?q?...?=", checking each word's form.
std::string DecodeWords(std::string_view encoded) {
  constexpr std::string_view kStart = "=?UTF-8?q?";
  std::string out;
  for (;;) {
    const size_t end = encoded.find(' ');
    const std::string_view word = encoded.substr(0, end);
    FUZZ_CHECK(word.size() <= 75 && word.starts_with(kStart) && word.ends_with("?="));
    const std::string_view content = word.substr(kStart.size(), word.size() - kStart.size() - 2);
    for (size_t i = 0; i < content.size(); ++i) {
      const char c = content[i];
      if (c == '_') {
        out += ' ';
      } else if (c == '=') {
        FUZZ_CHECK(i + 2 < content.size());
        const int hi = HexValue(content[i + 1]), lo = HexValue(content[i + 2]);
        FUZZ_CHECK(hi >= 0 && lo >= 0);
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
      } else {
        FUZZ_CHECK(c > ' ' && c <= '~' && c != '?');
        out += c;
      }
    }
    if (end == std::string_view::npos) return out;
    encoded.remove_prefix(end + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> values;
  for (size_t start = 0;;) {
    const size_t lf = text.find('\n', start);
    values.emplace_back(text.substr(start, lf - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }

  std::vector<std::string> encoded;
  std::string joined;
  for (const std::string& value : values) {
    std::string e = smtp::mime::EncodeHeaderValue(value);
    if (e != value) FUZZ_CHECK(DecodeWords(e) == value);
    if (!encoded.empty()) joined += ", ";
    joined += e;
    encoded.push_back(std::move(e));
  }

  std::string field;
  smtp::mime::AppendField(field, "To", encoded);
  FUZZ_CHECK(field.ends_with("\r\n"));
  // Each line continues the values where the last one stopped: a fold goes
  // before a blank, or, when a line is already full, takes its comma along
  // ("x\r\n , y" for "x, y").
  const std::string expected = "To: " + joined;
  size_t at = 0;
  for (size_t start = 0; start < field.size();) {
    const size_t end = field.find("\r\n", start);
    FUZZ_CHECK(end != std::string::npos);
    if (end - start > 998) {
      // Only a line that holds one value too long for any line, with at most
      // its field name or fold, separator and comma around it.
      const size_t longest = std::ranges::max(encoded, {}, &std::string::size).size();
      FUZZ_CHECK(end - start <= longest + 6);
    }
    const std::string_view line(field.data() + start, end - start);
    const std::string_view rest = std::string_view(expected).substr(at);
    if (start == 0 || rest.starts_with(line)) {
      FUZZ_CHECK(rest.starts_with(line));
      at += line.size();
    } else {
      FUZZ_CHECK(line.starts_with(" ,") && rest.starts_with(line.substr(1)));
      at += line.size() - 1;
    }
    start = end + 2;
  }
  FUZZ_CHECK(at == expected.size());

  // RFC 2047: a line past 76 characters holds one encoded word at most
  // (unless a plain value brought the word's opening along itself).
  constexpr std::string_view kWord = "=?UTF-8?q?";
  if (std::ranges::none_of(values, [&](const std::string& v) { return v.find(kWord) != std::string::npos; })) {
    for (size_t start = 0; start < field.size();) {
      const size_t end = field.find("\r\n", start);
      const std::string_view line(field.data() + start, end - start);
      size_t words = 0;
      for (size_t w = line.find(kWord); w != std::string_view::npos; w = line.find(kWord, w + 1)) ++words;
      FUZZ_CHECK(line.size() <= 76 || words <= 1);
      start = end + 2;
    }
  }
  return 0;
}
