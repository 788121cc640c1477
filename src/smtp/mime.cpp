#include "smtp/mime.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "base/text.h"
#include "base/timeText.h"
#include "smtp/address.h"
#include "smtp/sha256.h"

namespace smtp::mime {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Longest line, line end excluded (RFC 2045 and RFC 2047 both allow 76).
constexpr ptrdiff_t kMaxLine = 76;
// RFC 5322's hard limit; a long list of addresses, which cannot be cut,
// goes on to a new line before it passes this.
constexpr size_t kMaxFieldLine = 998;
// Content of one encoded word: 75 minus "=?UTF-8?q?" and "?=".
constexpr size_t kMaxWordContent = 63;
constexpr std::string_view kWordStart = "=?UTF-8?q?";

void AppendHex(std::string& out, unsigned char b) {
  out += '=';
  out += kHex[b >> 4];
  out += kHex[b & 0x0F];
}

// Length of the well-formed UTF-8 character at s[i], or 1 for a byte that
// does not start one, so that such a byte is a character of its own.
size_t CharLength(std::string_view s, size_t i) {
  return std::max<size_t>(norvex::Utf8Length(s.substr(i)), 1);
}

size_t LineLength(const std::string& out) {
  const size_t lf = out.rfind('\n');
  return lf == std::string::npos ? out.size() : out.size() - lf - 1;
}

bool StandsForItself(unsigned char b) {
  return b >= ' ' && b <= '~' && b != '=' && b != '?' && b != '_';
}

bool HoldsEncodedWord(std::string_view value) { return value.find(kWordStart) != std::string_view::npos; }

// Length of the value's first piece that cannot be cut: up to its first
// space or line feed.
size_t FirstPieceLength(std::string_view value) {
  return std::min(value.find_first_of(" \n"), value.size());
}

bool LineHoldsEncodedWord(const std::string& out) {
  return HoldsEncodedWord(std::string_view(out).substr(out.size() - LineLength(out)));
}

// Whether a comma may end the last line of `out`: a line that holds an
// encoded word must not pass the 76th character with it.
bool CommaFits(const std::string& out) {
  return LineLength(out) < static_cast<size_t>(kMaxLine) || !LineHoldsEncodedWord(out);
}

// Writes the part of a too long value that fits `room`, and the line break
// after it; returns the rest.
std::string_view CutValue(std::string& out, std::string_view value, ptrdiff_t room) {
  const std::string_view head = value.substr(0, room > 0 ? static_cast<size_t>(room) : 0);
  if (size_t lf = head.find('\n'); lf != std::string_view::npos) {
    out += value.substr(0, lf + 1);
    return value.substr(lf + 1);
  }
  if (size_t space = head.rfind(' '); space != std::string_view::npos) {
    out += value.substr(0, space);
    out += "\r\n ";
    return value.substr(space + 1);
  }
  // No clean place within the line: break at the first one after it, even
  // though that line grows past the limit. With encoded words in the value
  // or on the line that is the first space of all, so that a line holds one
  // word at most.
  const size_t from = HoldsEncodedWord(value) || LineHoldsEncodedWord(out) ? 0 : kMaxLine - 1;
  for (size_t i = from; i < value.size(); ++i) {
    if (value[i] == ' ') {
      out += value.substr(0, i);
      out += "\r\n ";
      return value.substr(i + 1);
    }
    if (value[i] == '\n') {
      out += value.substr(0, i + 1);
      return value.substr(i + 1);
    }
  }
  out += value;
  return {};
}

// Bytes a quoted-printable line carries as they are. Blanks too, unless they
// end a line (decided where they occur).
constexpr std::array<bool, 256> kQpLiteral = [] {
  std::array<bool, 256> t{};
  for (int b = '!'; b <= '~'; ++b) t[b] = b != '=';
  t[' '] = t['\t'] = true;
  return t;
}();

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// `value` as Q-encoded words; bytes for which `literal` holds stand for
// themselves, a space is "_", every other byte is "=XX".
std::string EncodeWords(std::string_view value, bool (*literal)(unsigned char)) {
  std::string out(kWordStart);
  size_t used = 0;
  for (size_t i = 0; i < value.size();) {
    const unsigned char b = static_cast<unsigned char>(value[i]);
    const bool plain = b == ' ' || literal(b);
    const size_t length = plain ? 1 : CharLength(value, i);
    const size_t cost = plain ? 1 : 3 * length;
    if (used + cost > kMaxWordContent) {
      out += "?= ";
      out += kWordStart;
      used = 0;
    }
    for (size_t k = i; k < i + length; ++k) {
      const unsigned char c = static_cast<unsigned char>(value[k]);
      if (c == ' ')
        out += '_';
      else if (literal(c))
        out += static_cast<char>(c);
      else
        AppendHex(out, c);
    }
    used += cost;
    i += length;
  }
  out += "?=";
  return out;
}

// RFC 2047 section 5(3): what may stand for itself in a word inside a phrase.
bool PhraseLiteral(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '!' ||
         b == '*' || b == '+' || b == '-' || b == '/';
}

bool IsPlain(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return (b >= 0x20 && b <= 0x7E) || b == '\t';
  });
}

}  // namespace

std::string EncodeHeaderValue(std::string_view value) {
  if (IsPlain(value)) return std::string(value);
  return EncodeWords(value, StandsForItself);
}

std::string EncodeMailbox(std::string_view value) {
  if (IsPlain(value)) return std::string(value);
  auto mailbox = smtp::ParseMailboxParts(value);
  if (!mailbox) return EncodeHeaderValue(value);  // refused for the envelope too
  if (mailbox->name.empty()) return mailbox->address;
  return EncodeWords(mailbox->name, PhraseLiteral) + " <" + mailbox->address + ">";
}

void AppendField(std::string& out, std::string_view name, const std::vector<std::string>& values) {
  out += name;
  if (values.empty()) {
    out += ":\r\n";
    return;
  }
  out += ": ";
  ptrdiff_t room = kMaxLine - static_cast<ptrdiff_t>(name.size()) - 2;
  for (size_t i = 0; i < values.size(); ++i) {
    std::string_view value = values[i];
    // Encoded words in the value or on the line: no line past 76 characters
    // may hold two.
    const bool encoded = HoldsEncodedWord(value) || LineHoldsEncodedWord(out);
    if (room < 1 || (i != 0 && LineLength(out) + 2 + value.size() > kMaxFieldLine)) {
      if (i == 0)
        out += "\r\n ";
      else if (LineLength(out) < kMaxFieldLine && CommaFits(out))
        out += ",\r\n ";
      else
        out += "\r\n , ";  // a full line has no room left for the comma
      room = kMaxLine - static_cast<ptrdiff_t>(LineLength(out));
    } else if (i != 0 && encoded && LineLength(out) + 2 + FirstPieceLength(value) > kMaxLine) {
      // Its first piece would run past the line, next to what the line
      // holds: it starts a line of its own instead.
      out += CommaFits(out) ? ",\r\n " : "\r\n , ";
      room = kMaxLine - static_cast<ptrdiff_t>(LineLength(out));
    } else if (i != 0) {
      out += ", ";
      room -= 2;
    }
    // Encoded words go by the line as it stands: a value that could not be
    // cut may have run it past the limit already.
    if (encoded) room = kMaxLine - static_cast<ptrdiff_t>(LineLength(out));
    while (static_cast<ptrdiff_t>(value.size()) > room) {
      value = CutValue(out, value, room);
      room = kMaxLine - 1;
    }
    out += value;
    if (size_t lf = value.rfind('\n'); lf != std::string_view::npos)
      room = kMaxLine - 1 - static_cast<ptrdiff_t>(value.size() - lf - 1);
    else
      room -= static_cast<ptrdiff_t>(value.size());
  }
  out += "\r\n";
}

void AppendQuotedPrintable(std::string& out, std::string_view body) {
  // Characters before the line end; a soft break's "=" makes the 76th.
  constexpr size_t kRoom = kMaxLine - 1;
  out.reserve(out.size() + body.size() + body.size() / kRoom * 3 + 8);
  const size_t n = body.size();
  size_t col = 0;
  size_t i = 0;
  while (i < n) {
    const char c = body[i];
    const bool literal = kQpLiteral[static_cast<unsigned char>(c)] &&
                         !(IsBlank(c) && (i + 1 == n || IsLineEnd(body[i + 1])));
    if (literal) {
      if (col == kRoom) {
        out += "=\r\n";
        col = 0;
      }
      // The longest run of literal bytes that fits the line. Only its last
      // byte can precede a line end; a blank there is left for encoding.
      const size_t limit = std::min(n, i + (kRoom - col));
      size_t j = i + 1;
      while (j < limit && kQpLiteral[static_cast<unsigned char>(body[j])]) ++j;
      if (IsBlank(body[j - 1]) && (j == n || IsLineEnd(body[j]))) --j;
      out.append(body.data() + i, j - i);
      col += j - i;
      i = j;
    } else if (IsLineEnd(c)) {
      out += "\r\n";
      col = 0;
      i += (c == '\r' && i + 1 < n && body[i + 1] == '\n') ? 2 : 1;
    } else {
      if (col + 3 > kRoom) {
        out += "=\r\n";
        col = 0;
      }
      AppendHex(out, static_cast<unsigned char>(c));
      col += 3;
      ++i;
    }
  }
}

bool IsDotAtomText(std::string_view text) {
  static constexpr std::string_view kSigns = "!#$%&'*+-/=?^_`{|}~";
  bool atom_start = true;
  for (char c : text) {
    if (c == '.') {
      if (atom_start) return false;  // a leading or doubled dot
      atom_start = true;
      continue;
    }
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum && kSigns.find(c) == std::string_view::npos) return false;
    atom_start = false;
  }
  return !atom_start;  // empty, or a trailing dot
}

std::string MessageIdDomain(std::string_view from, std::string_view host) {
  if (auto address = smtp::ParseMailbox(from)) {
    const size_t at = address->rfind('@');
    if (at != std::string::npos) {
      std::string domain = address->substr(at + 1);
      if (IsDotAtomText(domain)) return domain;
    }
  }
  if (IsDotAtomText(host)) return std::string(host);
  return "localhost";
}

norvex::Result<std::string> ReportMessageId(const Content& content, std::string_view installation,
                                            std::string_view domain) {
  // Each part goes in behind its length, so that no two different reports
  // give the same stream of bytes.
  std::vector<std::string> lengths;
  std::vector<std::string_view> parts;
  auto add = [&](std::string_view part) {
    lengths.push_back(fmt::format("{}:", part.size()));
    parts.push_back(part);
  };
  const std::string count = std::to_string(content.to.size());  // outlives its view
  add(installation);
  add(count);
  for (const std::string& to : content.to) add(to);
  add(content.subject);
  add(content.body);
  std::vector<std::string_view> stream;
  for (size_t i = 0; i < parts.size(); ++i) {
    stream.push_back(lengths[i]);
    stream.push_back(parts[i]);
  }
  auto digest = smtp::Sha256(stream);
  if (!digest) return std::unexpected(digest.error());
  std::string id = "<report.";
  for (size_t i = 0; i < 16; ++i) id += fmt::format("{:02x}", (*digest)[i]);
  id += '@';
  id += domain;
  id += '>';
  return id;
}

smtp::Message Compose(const Content& content, const platform::CivilTime& date,
                      std::string_view message_id) {
  smtp::Message message;
  message.from = content.from;
  message.to = content.to;
  std::vector<std::string> to;
  for (const std::string& value : content.to) to.push_back(EncodeMailbox(value));

  std::string& text = message.text;
  // Room for the headers, the line ends and soft breaks, and some encoding.
  text.reserve(1024 + content.body.size() + content.body.size() / 8);
  AppendField(text, "Mime-Version", {"1.0"});
  AppendField(text, "Date", {norvex::MailDateText(date)});
  AppendField(text, "Message-ID", {std::string(message_id)});
  AppendField(text, "From", {EncodeMailbox(content.from)});
  AppendField(text, "To", to);
  AppendField(text, "Subject", {EncodeHeaderValue(content.subject)});
  // Out-of-office replies and list servers leave an automatic mail alone.
  AppendField(text, "Auto-Submitted", {"auto-generated"});
  AppendField(text, "Content-Type", {"text/plain; charset=UTF-8"});
  AppendField(text, "Content-Transfer-Encoding", {"quoted-printable"});
  text += "\r\n";
  AppendQuotedPrintable(text, content.body);
  return message;
}

}  // namespace smtp::mime
