// The quoted-printable body: decoding gives the input back (each CR, LF or
// CR LF as one CR LF), lines stay within 76 characters, only printable ASCII
// goes out and no line ends in a blank.

#include "smtp/mime.h"
#include "fuzzSupport.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string CrLfLineEnds(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body = fuzz::Text(data, size);
  std::string qp = "prefix";  // the writer appends
  smtp::mime::AppendQuotedPrintable(qp, body);
  FUZZ_CHECK(qp.starts_with("prefix"));
  const std::string_view encoded = std::string_view(qp).substr(6);

  std::string decoded;
  for (size_t start = 0; start <= encoded.size();) {
    size_t end = encoded.find("\r\n", start);
    const bool last = end == std::string_view::npos;
    if (last) end = encoded.size();
    const std::string_view line = encoded.substr(start, end - start);
    FUZZ_CHECK(line.size() <= 76);
    FUZZ_CHECK(line.empty() || (line.back() != ' ' && line.back() != '\t'));
    bool soft = false;
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      FUZZ_CHECK((c >= '!' && c <= '~') || c == ' ' || c == '\t');
      if (c != '=') {
        decoded += c;
      } else if (i + 1 == line.size()) {
        soft = true;
      } else {
        FUZZ_CHECK(i + 2 < line.size());
        const int hi = HexValue(line[i + 1]), lo = HexValue(line[i + 2]);
        FUZZ_CHECK(hi >= 0 && lo >= 0);
        decoded += static_cast<char>(hi * 16 + lo);
        i += 2;
      }
    }
    if (last) {
      FUZZ_CHECK(!soft);
      break;
    }
    if (!soft) decoded += "\r\n";
    start = end + 2;
  }
  FUZZ_CHECK(decoded == CrLfLineEnds(body));
  return 0;
}
