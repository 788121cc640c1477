// The progress file. The JSON reader is a small exact one: the record has two
// integer fields, and its rules (which numbers are integers, how keys match,
// what a type error leaves behind) must hold to the byte, which a general
// JSON library's number and key handling does not give for free.
#include "core/latestEventId.h"

#include <charconv>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "core/common.h"
#include "logger/logger.h"
#include "platform/fs.h"
#include "platform/platform.h"

namespace core {

namespace {

constexpr std::string_view kFileName = "latest_event_id";

// A byte as a syntax error shows it: 'x', '\n', '\xef'.
std::string QuoteChar(unsigned char c) {
  switch (c) {
    case '\'': return "'\\''";
    case '\\': return "'\\\\'";
    case '\b': return "'\\b'";
    case '\f': return "'\\f'";
    case '\n': return "'\\n'";
    case '\r': return "'\\r'";
    case '\t': return "'\\t'";
  }
  if (c >= 0x20 && c < 0x7F) return fmt::format("'{}'", static_cast<char>(c));
  return fmt::format("'\\x{:02x}'", c);
}

// One scan over the whole text: checks the syntax and, for a top-level object,
// keeps each member's key and raw value. Nothing is assigned until it is done.
class Reader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  struct Member {
    std::string key;
    Kind kind;
    std::string_view raw;
  };

  explicit Reader(std::string_view s) : s_(s) {}

  // Reads the document: the top-level kind and, for an object, its members.
  norvex::Status Read(Kind& top, std::vector<Member>& members) {
    SkipSpace();
    if (AtEnd()) return EndOfInput();
    top = KindOf(s_[pos_]);
    if (top == Kind::Object) {
      ++pos_;
      if (auto err = Members(members)) return err;
    } else if (auto err = Value()) {
      return err;
    }
    SkipSpace();
    if (!AtEnd()) return Invalid("after top-level value");
    return std::nullopt;
  }

 private:
  static Kind KindOf(char c) {
    switch (c) {
      case 'n': return Kind::Null;
      case 't': case 'f': return Kind::Bool;
      case '"': return Kind::String;
      case '[': return Kind::Array;
      case '{': return Kind::Object;
      default: return Kind::Number;
    }
  }

  bool AtEnd() const { return pos_ >= s_.size(); }
  void SkipSpace() {
    while (!AtEnd() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
      ++pos_;
  }
  static norvex::Error EndOfInput() { return norvex::MakeError("unexpected end of JSON input"); }
  norvex::Error Invalid(std::string_view context) const {
    return norvex::MakeError(fmt::format("invalid character {} {}",
                                         QuoteChar(static_cast<unsigned char>(s_[pos_])), context));
  }

  // The members of the top-level object, after its "{".
  norvex::Status Members(std::vector<Member>& members) {
    SkipSpace();
    if (AtEnd()) return EndOfInput();
    if (s_[pos_] == '}') {
      ++pos_;
      return std::nullopt;
    }
    for (;;) {
      Member m;
      if (auto err = Key(&m.key)) return err;
      SkipSpace();
      if (AtEnd()) return EndOfInput();
      const size_t start = pos_;
      m.kind = KindOf(s_[pos_]);
      if (auto err = Value()) return err;
      m.raw = s_.substr(start, pos_ - start);
      members.push_back(std::move(m));
      SkipSpace();
      if (AtEnd()) return EndOfInput();
      if (s_[pos_] == '}') {
        ++pos_;
        return std::nullopt;
      }
      if (s_[pos_] != ',') return Invalid("after object key:value pair");
      ++pos_;
      SkipSpace();
      if (AtEnd()) return EndOfInput();
    }
  }

  // An object key and its ":".
  norvex::Status Key(std::string* key) {
    if (s_[pos_] != '"') return Invalid("looking for beginning of object key string");
    if (auto err = String(key)) return err;
    SkipSpace();
    if (AtEnd()) return EndOfInput();
    if (s_[pos_] != ':') return Invalid("after object key");
    ++pos_;
    return std::nullopt;
  }

  // One value of any kind, nested ones included. Iterative, so that deep
  // nesting cannot exhaust the stack.
  norvex::Status Value() {
    std::vector<char> open;  // the brackets still open, innermost last
    bool want_value = true;
    for (;;) {
      if (!want_value && open.empty()) return std::nullopt;
      SkipSpace();
      if (AtEnd()) return EndOfInput();
      const char c = s_[pos_];
      if (want_value) {
        if (c == '[' || c == '{') {
          ++pos_;
          SkipSpace();
          if (AtEnd()) return EndOfInput();
          const char close = c == '[' ? ']' : '}';
          if (s_[pos_] == close) {
            ++pos_;
            want_value = false;
          } else {
            if (c == '{')
              if (auto err = Key(nullptr)) return err;
            open.push_back(c);
          }
        } else {
          if (auto err = Scalar()) return err;
          want_value = false;
        }
        continue;
      }
      const bool array = open.back() == '[';
      if (c == (array ? ']' : '}')) {
        ++pos_;
        open.pop_back();
      } else if (c == ',') {
        ++pos_;
        if (!array) {
          SkipSpace();
          if (AtEnd()) return EndOfInput();
          if (auto err = Key(nullptr)) return err;
        }
        want_value = true;
      } else {
        return Invalid(array ? "after array element" : "after object key:value pair");
      }
    }
  }

  norvex::Status Scalar() {
    switch (s_[pos_]) {
      case '"': return String(nullptr);
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
    }
  }

  norvex::Status Literal(std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i, ++pos_) {
      if (AtEnd()) return EndOfInput();
      if (s_[pos_] != word[i]) {
        if (i == 0) return Invalid("looking for beginning of value");
        return Invalid(fmt::format("in literal {} (expecting '{}')", word, word[i]));
      }
    }
    return std::nullopt;
  }

  bool Digit() const { return !AtEnd() && s_[pos_] >= '0' && s_[pos_] <= '9'; }
  void SkipDigits() {
    while (Digit()) ++pos_;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  norvex::Status Number() {
    const bool sign = s_[pos_] == '-';
    if (sign) ++pos_;
    if (AtEnd()) return EndOfInput();
    if (!Digit()) return Invalid(sign ? "in numeric literal" : "looking for beginning of value");
    if (s_[pos_++] != '0') SkipDigits();
    if (!AtEnd() && s_[pos_] == '.') {
      ++pos_;
      if (AtEnd()) return EndOfInput();
      if (!Digit()) return Invalid("after decimal point in numeric literal");
      SkipDigits();
    }
    if (!AtEnd() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (!AtEnd() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (AtEnd()) return EndOfInput();
      if (!Digit()) return Invalid("in exponent of numeric literal");
      SkipDigits();
    }
    return std::nullopt;
  }

  static void AppendUtf8(std::string& out, char32_t r) {
    if (r < 0x80) {
      out += static_cast<char>(r);
    } else if (r < 0x800) {
      out += static_cast<char>(0xC0 | (r >> 6));
      out += static_cast<char>(0x80 | (r & 0x3F));
    } else if (r < 0x10000) {
      out += static_cast<char>(0xE0 | (r >> 12));
      out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (r & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (r >> 18));
      out += static_cast<char>(0x80 | ((r >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (r & 0x3F));
    }
  }

  // Four hex digits after "\u".
  norvex::Status Hex4(char32_t& r) {
    r = 0;
    for (int i = 0; i < 4; ++i, ++pos_) {
      if (AtEnd()) return EndOfInput();
      const char c = s_[pos_];
      int d = c >= '0' && c <= '9' ? c - '0'
              : (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                       : -1;
      if (d < 0) return Invalid("in \\u hexadecimal character escape");
      r = r << 4 | static_cast<char32_t>(d);
    }
    return std::nullopt;
  }

  // A string at its opening quote; its decoded text goes to `out` if given.
  norvex::Status String(std::string* out) {
    ++pos_;
    for (;;) {
      if (AtEnd()) return EndOfInput();
      const unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return std::nullopt;
      }
      if (c < 0x20) return Invalid("in string literal");
      if (c != '\\') {
        if (out) *out += static_cast<char>(c);
        ++pos_;
        continue;
      }
      ++pos_;
      if (AtEnd()) return EndOfInput();
      const char e = s_[pos_++];
      char plain = 0;
      switch (e) {
        case '"': case '\\': case '/': plain = e; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
          char32_t r;
          if (auto err = Hex4(r)) return err;
          // A surrogate pair makes one character; a lone half becomes U+FFFD.
          if (r >= 0xD800 && r < 0xDC00 && s_.substr(pos_, 2) == "\\u") {
            const size_t back = pos_;
            pos_ += 2;
            char32_t low;
            if (auto err = Hex4(low)) return err;
            if (low >= 0xDC00 && low < 0xE000) {
              r = 0x10000 + ((r - 0xD800) << 10) + (low - 0xDC00);
            } else {
              pos_ = back;  // not a pair: the second escape stands alone
              r = 0xFFFD;
            }
          } else if (r >= 0xD800 && r < 0xE000) {
            r = 0xFFFD;
          }
          if (out) AppendUtf8(*out, r);
          continue;
        }
        default:
          --pos_;
          return Invalid("in string escape code");
      }
      if (out) *out += plain;
    }
  }

  std::string_view s_;
  size_t pos_ = 0;
};

std::string_view KindName(Reader::Kind kind) {
  switch (kind) {
    case Reader::Kind::Null: return "null";
    case Reader::Kind::Bool: return "bool";
    case Reader::Kind::Number: return "number";
    case Reader::Kind::String: return "string";
    case Reader::Kind::Array: return "array";
    case Reader::Kind::Object: return "object";
  }
  return "value";
}

}  // namespace

norvex::Status DecodeLatestEventId(std::string_view json, LatestEventId& id) {
  Reader::Kind top = Reader::Kind::Null;
  std::vector<Reader::Member> members;
  if (auto err = Reader(json).Read(top, members)) return err;
  if (top == Reader::Kind::Null) return std::nullopt;
  if (top != Reader::Kind::Object)
    return norvex::MakeError(
        fmt::format("json: cannot unmarshal {} into value of type LatestEventId", KindName(top)));

  struct Field {
    std::string_view name;
    int64_t* value;
  };
  const Field fields[] = {{"MdEventId", &id.MdEventId}, {"EventId", &id.EventId}};
  norvex::Status first_error;
  for (const Reader::Member& m : members) {
    const Field* field = nullptr;
    for (const Field& f : fields)
      if (m.key == f.name) field = &f;
    if (field == nullptr)
      for (const Field& f : fields)
        if (norvex::LowerAscii(m.key) == norvex::LowerAscii(f.name)) field = &f;
    if (field == nullptr || m.kind == Reader::Kind::Null) continue;

    if (m.kind == Reader::Kind::Number) {
      // Only a plain integer that fits: no fraction, no exponent.
      int64_t v = 0;
      auto [end, ec] = std::from_chars(m.raw.data(), m.raw.data() + m.raw.size(), v);
      if (ec == std::errc() && end == m.raw.data() + m.raw.size()) {
        *field->value = v;
        continue;
      }
    }
    if (!first_error) {
      std::string what(KindName(m.kind));
      if (m.kind == Reader::Kind::Number) what += fmt::format(" {}", m.raw);
      first_error = norvex::MakeError(fmt::format(
          "json: cannot unmarshal {} into field LatestEventId.{} of type int64", what, field->name));
    }
  }
  return first_error;
}

std::string EncodeLatestEventId(const LatestEventId& id) {
  return fmt::format("{{\"MdEventId\":{},\"EventId\":{}}}", id.MdEventId, id.EventId);
}

LatestEventId LoadLatestEventId() { return LoadLatestEventId(platform::ConfigDir()); }

LatestEventId LoadLatestEventId(const std::string& dir) {
  LatestEventId id;
  const std::string path = platform::JoinPath(dir, kFileName);
  if (!platform::Stat(path)) {
    logger::FileErrorf("Load Latest Event ID: File {} does not exist", path);
    return id;
  }
  auto content = platform::ReadFile(path);
  if (!content) {
    LogOnError("Load Latest Event ID", content.error());
    return id;
  }
  LogOnError("Unmarshal Latest Event ID", DecodeLatestEventId(*content, id));
  return id;
}

void UpdateLatestEventId(const LatestEventId& id) { UpdateLatestEventId(id, platform::ConfigDir()); }

void UpdateLatestEventId(const LatestEventId& id, const std::string& dir) {
  // Replaced, never rewritten in place: a crash or a full disk mid-write must
  // not leave an empty or partial file, which would read as "nothing mailed".
  LogOnError("Write Latest Event ID",
             platform::WriteFileAtomic(platform::JoinPath(dir, kFileName), EncodeLatestEventId(id),
                                       0644));
}

void RemoveStaleLatestEventIdFiles() { RemoveStaleLatestEventIdFiles(platform::ConfigDir()); }

void RemoveStaleLatestEventIdFiles(const std::string& dir) {
  auto entries = platform::ListDirectory(dir);
  if (!entries) return;
  const std::string prefix = std::string(kFileName) + ".tmp-";
  const auto isNumber = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  for (const platform::DirEntry& e : *entries) {
    if (e.is_directory || !e.name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(e.name).substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !isNumber(rest.substr(0, dash)) ||
        !isNumber(rest.substr(dash + 1)))
      continue;
    (void)platform::Remove(platform::JoinPath(dir, e.name));
  }
}

}  // namespace core
