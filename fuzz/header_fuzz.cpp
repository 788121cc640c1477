// Header values: the encoder and the field writer. Encoded words decode to the
// value again and stay within RFC 2047's 75 characters; a field unfolds to its
// values and no line passes RFC 5322's 998. The input's lines are the values.

#include <vector>

#include "core/mime.h"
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
    std::string e = core::mime::EncodeHeaderValue(value);
    if (e != value) FUZZ_CHECK(DecodeWords(e) == value);
    if (!encoded.empty()) joined += ", ";
    joined += e;
    encoded.push_back(std::move(e));
  }

  std::string field;
  core::mime::AppendField(field, "To", encoded);
  FUZZ_CHECK(field.ends_with("\r\n"));
  std::string unfolded;
  for (size_t start = 0; start < field.size();) {
    const size_t end = field.find("\r\n", start);
    FUZZ_CHECK(end != std::string::npos);
    FUZZ_CHECK(end - start <= 998);
    if (start != 0) {
      FUZZ_CHECK(field[start] == ' ');  // a continuation line
      unfolded += ' ';
      ++start;
    }
    unfolded.append(field, start, end - start);
    start = end + 2;
  }
  FUZZ_CHECK(unfolded == "To: " + joined);
  return 0;
}
