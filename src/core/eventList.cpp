#include "core/eventList.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <istream>
#include <streambuf>

#include <fmt/format.h>

namespace core {

namespace {

// --- JSON reader ---------------------------------------------------------
// A streaming reader for RFC 8259 JSON that hands each value to a handler as
// it goes, so a long event list becomes records without a document tree or
// the whole text in memory. Texts are kept as UTF-8; a byte sequence that is
// no UTF-8, and a lone surrogate escape, become U+FFFD, so one odd detail
// cannot hold back every later mail.

// The input, one piece at a time, and where the reader stands in it.
class JsonInput {
 public:
  using Pull = std::function<std::string_view()>;  // an empty piece ends the input
  explicit JsonInput(Pull pull) : pull_(std::move(pull)) {}
  explicit JsonInput(std::string_view all)
      : p_(all.data()), begin_(p_), end_(p_ + all.size()), done_(true) {}

  // The byte at hand, or -1 at the end of the input.
  int Peek() { return p_ != end_ ? static_cast<unsigned char>(*p_) : Refill(); }
  // Steps over the byte that Peek() gave.
  void Skip() { ++p_; }
  // The bytes at hand in this piece, for fast runs; Advance() steps over some.
  const char* Here() const { return p_; }
  const char* PieceEnd() const { return end_; }
  void Advance(const char* to) { p_ = to; }

  bool Empty() const { return base_ == 0 && end_ == begin_; }

  std::string Where() const {
    uint64_t lines = lines_;
    int64_t lastBreak = lastBreak_;
    for (const char* c = begin_; c != p_; ++c)
      if (*c == '\n') ++lines, lastBreak = static_cast<int64_t>(base_ + (c - begin_));
    const int64_t at = static_cast<int64_t>(base_ + (p_ - begin_));
    return fmt::format("line {}, column {}", lines + 1, at - lastBreak);
  }

 private:
  int Refill() {
    if (done_) return -1;
    for (const char* c = begin_; c != end_ && (c = static_cast<const char*>(
                                                   std::memchr(c, '\n', end_ - c)));
         ++c)
      ++lines_, lastBreak_ = static_cast<int64_t>(base_ + (c - begin_));
    base_ += static_cast<uint64_t>(end_ - begin_);
    std::string_view piece = pull_();
    p_ = begin_ = end_ = piece.data();
    if (piece.empty()) {
      done_ = true;
      return -1;
    }
    end_ = p_ + piece.size();
    return static_cast<unsigned char>(*p_);
  }

  Pull pull_;
  const char* p_ = nullptr;
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  bool done_ = false;
  uint64_t base_ = 0;       // offset of begin_ in the whole input
  uint64_t lines_ = 0;      // line feeds before begin_
  int64_t lastBreak_ = -1;  // offset of the last of them
};

// Handler: null(), boolean(b), number(text, integral, value) (value is the
// text as a double; integral when it has no fraction or exponent), string(s),
// key(s), start_object(), end_object(), start_array(), end_array().
template <class Handler>
class JsonReader {
 public:
  JsonReader(JsonInput& in, Handler& handler) : in_(in), h_(handler) {}

  // The error, or "" when the input held exactly one JSON value.
  std::string Read() {
    if (in_.Peek() == 0xEF && !Bom()) return error_;
    SkipBlanks();
    if (in_.Peek() < 0 && in_.Empty()) return "invalid JSON: the output is empty";
    for (;;) {
      if (!Value()) return error_;
      // Close containers and step over a comma, up to where the next value starts.
      for (;;) {
        SkipBlanks();
        if (stack_.empty()) {
          if (in_.Peek() >= 0) Fail(Unexpected("nothing more after the JSON value"));
          return error_;
        }
        const bool object = stack_.back();
        const int close = object ? '}' : ']';
        const int c = in_.Peek();
        if (c == close) {
          in_.Skip();
          stack_.pop_back();
          object ? h_.end_object() : h_.end_array();
          opened_ = false;
          continue;
        }
        if (!opened_) {
          if (c != ',') {
            Fail(Unexpected(object ? "',' or '}'" : "',' or ']'"));
            return error_;
          }
          in_.Skip();
          SkipBlanks();
        }
        opened_ = false;
        if (object && !Key()) return error_;
        break;
      }
      SkipBlanks();
    }
  }

 private:
  static constexpr size_t kMaxDepth = 10000;

  bool Fail(std::string what) {
    error_ = "invalid JSON at " + in_.Where() + ": " + what;
    return false;
  }
  // "unexpected character 'x'; expected ..." for the byte at hand.
  std::string Unexpected(std::string_view expected) {
    const int c = in_.Peek();
    if (c < 0) return fmt::format("unexpected end of input; expected {}", expected);
    if (c > 0x20 && c < 0x7f)
      return fmt::format("unexpected character '{}'; expected {}", static_cast<char>(c), expected);
    return fmt::format("unexpected byte 0x{:02x}; expected {}", c, expected);
  }

  void SkipBlanks() {
    for (int c; (c = in_.Peek()) == ' ' || c == '\n' || c == '\r' || c == '\t';) in_.Skip();
  }
  // A UTF-8 byte order mark, which some Windows tools write first.
  bool Bom() {
    for (int b : {0xEF, 0xBB, 0xBF}) {
      if (in_.Peek() != b) return Fail(Unexpected("a value"));
      in_.Skip();
    }
    return true;
  }

  bool Value() {
    switch (in_.Peek()) {
      case '{': return Open(true);
      case '[': return Open(false);
      case '"':
        if (!String(text_)) return false;
        h_.string(text_);
        return true;
      case 't':
        if (!Literal("true")) return false;
        h_.boolean(true);
        return true;
      case 'f':
        if (!Literal("false")) return false;
        h_.boolean(false);
        return true;
      case 'n':
        if (!Literal("null")) return false;
        h_.null();
        return true;
      case '-': case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9':
        return Number();
    }
    return Fail(Unexpected("a value"));
  }

  bool Open(bool object) {
    if (stack_.size() == kMaxDepth)
      return Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
    in_.Skip();
    stack_.push_back(object);
    opened_ = true;
    object ? h_.start_object() : h_.start_array();
    return true;
  }

  bool Key() {
    if (in_.Peek() != '"') return Fail(Unexpected("a key in double quotes"));
    if (!String(key_)) return false;
    SkipBlanks();
    if (in_.Peek() != ':') return Fail(Unexpected("':'"));
    in_.Skip();
    h_.key(key_);
    return true;
  }

  bool Literal(std::string_view word) {
    for (char c : word) {
      if (in_.Peek() != c) return Fail(Unexpected(fmt::format("'{}'", word)));
      in_.Skip();
    }
    return true;
  }

  bool Number() {
    num_.clear();
    const auto take = [&] {
      num_ += static_cast<char>(in_.Peek());
      in_.Skip();
    };
    const auto digits = [&] {
      size_t n = 0;
      for (int c; (c = in_.Peek()) >= '0' && c <= '9'; ++n) take();
      return n;
    };
    bool integral = true;
    if (in_.Peek() == '-') take();
    if (in_.Peek() == '0') {
      take();
      if (const int c = in_.Peek(); c >= '0' && c <= '9')
        return Fail("invalid number: a leading zero");
    } else if (digits() == 0) {
      return Fail(Unexpected("a digit"));
    }
    if (in_.Peek() == '.') {
      take();
      integral = false;
      if (digits() == 0) return Fail(Unexpected("a digit"));
    }
    if (const int c = in_.Peek(); c == 'e' || c == 'E') {
      take();
      integral = false;
      if (const int sign = in_.Peek(); sign == '+' || sign == '-') take();
      if (digits() == 0) return Fail(Unexpected("a digit"));
    }
    double value = 0;
    int64_t whole;
    if (!integral ||
        std::from_chars(num_.data(), num_.data() + num_.size(), whole).ec != std::errc()) {
      // strtod, not from_chars: it tells overflow (infinite) from underflow (0).
      value = std::strtod(num_.c_str(), nullptr);
      if (std::isinf(value)) return Fail(fmt::format("number {} is out of range", num_));
    }
    h_.number(num_, integral, value);
    return true;
  }

  void Replacement(std::string& out) { out += "\xEF\xBF\xBD"; }

  bool String(std::string& out) {
    in_.Skip();  // the opening quote
    out.clear();
    high_ = 0;
    for (;;) {
      // Plain ASCII goes over in runs.
      const char* run = in_.Here();
      const char* q = run;
      for (const char* end = in_.PieceEnd(); q != end; ++q) {
        const auto b = static_cast<unsigned char>(*q);
        if (b == '"' || b == '\\' || b < 0x20 || b >= 0x80) break;
      }
      if (q != run) {
        LoneSurrogate(out);
        out.append(run, q);
        in_.Advance(q);
        continue;
      }
      const int c = in_.Peek();
      if (c == '\\') {
        in_.Skip();
        if (!Escape(out)) return false;
        continue;
      }
      if (c >= 0x20 && c < 0x80 && c != '"') continue;  // a new piece began with plain text
      LoneSurrogate(out);
      if (c == '"') {
        in_.Skip();
        return true;
      }
      if (c < 0) return Fail("unexpected end of input in a string");
      if (c < 0x20) return Fail(fmt::format("control character U+{:04X} in a string", c));
      Utf8(out);
    }
  }

  // A high surrogate that no low one followed.
  void LoneSurrogate(std::string& out) {
    if (std::exchange(high_, 0) != 0) Replacement(out);
  }

  bool Escape(std::string& out) {
    const int c = in_.Peek();
    if (c != 'u') {
      LoneSurrogate(out);
      char e;
      switch (c) {
        case '"': e = '"'; break;
        case '\\': e = '\\'; break;
        case '/': e = '/'; break;
        case 'b': e = '\b'; break;
        case 'f': e = '\f'; break;
        case 'n': e = '\n'; break;
        case 'r': e = '\r'; break;
        case 't': e = '\t'; break;
        default: return Fail(Unexpected("one of \"\\/bfnrtu after a backslash"));
      }
      in_.Skip();
      out += e;
      return true;
    }
    in_.Skip();
    uint32_t cp = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = in_.Peek();
      const int v = h >= '0' && h <= '9'   ? h - '0'
                    : h >= 'a' && h <= 'f' ? h - 'a' + 10
                    : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                           : -1;
      if (v < 0) return Fail(Unexpected("four hexadecimal digits after \\u"));
      in_.Skip();
      cp = cp * 16 + static_cast<uint32_t>(v);
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (const uint32_t high = std::exchange(high_, 0))
        AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
      else
        Replacement(out);
      return true;
    }
    LoneSurrogate(out);
    if (cp >= 0xD800 && cp <= 0xDBFF) high_ = cp;
    else AppendUtf8(out, cp);
    return true;
  }

  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // One UTF-8 sequence, kept when well-formed; otherwise its longest valid
  // start becomes one U+FFFD (the Unicode standard's recommended practice).
  void Utf8(std::string& out) {
    const int b = in_.Peek();
    in_.Skip();
    int need = 0, lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) need = 1;
    else if (b == 0xE0) need = 2, lo = 0xA0;
    else if (b == 0xED) need = 2, hi = 0x9F;
    else if (b >= 0xE1 && b <= 0xEF) need = 2;
    else if (b == 0xF0) need = 3, lo = 0x90;
    else if (b == 0xF4) need = 3, hi = 0x8F;
    else if (b >= 0xF1 && b <= 0xF3) need = 3;
    else return Replacement(out);
    char seq[4] = {static_cast<char>(b)};
    for (int i = 1; i <= need; ++i, lo = 0x80, hi = 0xBF) {
      const int c = in_.Peek();
      if (c < lo || c > hi) return Replacement(out);
      in_.Skip();
      seq[i] = static_cast<char>(c);
    }
    out.append(seq, static_cast<size_t>(need) + 1);
  }

  JsonInput& in_;
  Handler& h_;
  std::vector<bool> stack_;  // open containers: true for an object
  bool opened_ = false;      // a container has just opened
  uint32_t high_ = 0;        // in a string: a high surrogate waiting for its low half
  std::string text_, key_, num_;
  std::string error_;
};

// --- Event list ----------------------------------------------------------

// Takes the reader's values straight into EventResult records. A shape error
// is noted and the rest only checked for syntax, so a syntax error anywhere
// still wins, and no half-filled list ever escapes.
class EventsHandler {
 public:
  DecodedEvents decoded;
  std::string shape_error;

  void null() { Scalar("null"); }
  void boolean(bool) { Scalar("a boolean"); }
  void number(std::string_view text, bool integral, double value) {
    if (Ignoring()) return;
    if (level_ != kElement) return Scalar("a number");
    int64_t* slot = nullptr;
    switch (field_) {
      case kId: slot = &current_.Id; break;
      case kEpoch: slot = &current_.Epoch; break;
      case kComponentId: slot = &current_.ComponentId; break;
      case kOther: return;
      default: return WrongType("a number");
    }
    // Integers are taken exactly; fractions are cut toward zero: 41.9 is 41,
    // -2.5 is -2.
    bool fits;
    if (integral) {
      fits = std::from_chars(text.data(), text.data() + text.size(), *slot).ec == std::errc();
    } else {
      const double t = std::trunc(value);
      fits = t >= -0x1p63 && t < 0x1p63;
      if (fits) *slot = static_cast<int64_t>(t);
    }
    if (!fits)
      return Fail(fmt::format("Result[{}].{} {} is outside the 64-bit integer range", Index(),
                              kFieldNames[field_], text));
    seen_ |= 1u << field_;
  }
  void string(std::string& v) {
    if (Ignoring()) return;
    if (level_ != kElement) return Scalar("a string");
    switch (field_) {
      case kSeverity: current_.Severity = v; break;
      case kComponent: current_.Component = v; break;
      case kDetail: current_.Detail = v; break;
      case kOther: return;
      default: return WrongType("a string");
    }
    seen_ |= 1u << field_;
  }

  void start_object() {
    if (Skip(+1)) return;
    switch (level_) {
      case kTop: level_ = kTopObject; break;
      case kTopObject:
        if (result_key_) return Fail("\"Result\" is an object, not an array");
        skip_ = 1;
        break;
      case kResult:
        level_ = kElement;
        current_ = {};
        seen_ = 0;
        break;
      case kElement:
        if (field_ != kOther) return WrongType("an object");
        skip_ = 1;
        break;
    }
  }
  void start_array() {
    if (Skip(+1)) return;
    switch (level_) {
      case kTop: return Fail("the top level is an array, not an object");
      case kTopObject:
        if (!result_key_) {
          skip_ = 1;
          break;
        }
        // A repeated "Result" replaces the earlier one.
        level_ = kResult;
        saw_result_ = true;
        decoded.events.clear();
        break;
      case kResult: return Fail(fmt::format("Result[{}] is an array, not an object", Index()));
      case kElement:
        if (field_ != kOther) return WrongType("an array");
        skip_ = 1;
        break;
    }
  }
  void key(std::string& k) {
    if (Ignoring()) return;
    if (level_ == kTopObject) {
      ++members_;
      result_key_ = k == "Result";
    } else {
      field_ = FieldOf(k);
    }
  }
  void end_object() {
    if (Skip(-1)) return;
    if (level_ == kTopObject) {
      level_ = kTop;
      if (members_ == 0) decoded.empty_object = true;
      else if (!saw_result_) Fail("the top-level object has no \"Result\"");
      return;
    }
    for (int f = 0; f < kOther; ++f)
      if (!(seen_ & (1u << f)))
        return Fail(fmt::format("Result[{}] has no \"{}\"", Index(), kFieldNames[f]));
    decoded.events.push_back(std::move(current_));
    level_ = kResult;
  }
  void end_array() {
    if (Skip(-1)) return;
    level_ = kTopObject;
    result_key_ = false;
  }

 private:
  enum Level { kTop, kTopObject, kResult, kElement };
  // Bit positions in seen_, in the order the keys are checked.
  enum Field { kId, kEpoch, kSeverity, kComponent, kComponentId, kDetail, kOther };
  static constexpr const char* kFieldNames[] = {"Id",        "Epoch",       "Severity",
                                                "Component", "ComponentId", "Detail"};

  static Field FieldOf(std::string_view k) {
    for (int f = 0; f < kOther; ++f)
      if (k == kFieldNames[f]) return static_cast<Field>(f);
    return kOther;
  }

  size_t Index() const { return decoded.events.size(); }
  bool Ignoring() const { return !shape_error.empty() || skip_ > 0; }
  // True when this container event belongs to a value being passed over.
  bool Skip(int delta) {
    if (!shape_error.empty()) return true;
    if (skip_ == 0) return false;
    skip_ += delta;
    return true;
  }

  void Fail(std::string reason) {
    shape_error = "unexpected norvexctl output: " + std::move(reason);
    decoded = {};
  }
  void WrongType(std::string_view kind) {
    Fail(fmt::format("Result[{}].{} is {}, not {}", Index(), kFieldNames[field_], kind,
                     field_ == kId || field_ == kEpoch || field_ == kComponentId ? "a number"
                                                                                 : "a string"));
  }
  void Scalar(std::string_view kind) {
    if (Ignoring()) return;
    switch (level_) {
      case kTop: return Fail(fmt::format("the top level is {}, not an object", kind));
      case kTopObject:
        if (result_key_) Fail(fmt::format("\"Result\" is {}, not an array", kind));
        return;
      case kResult: return Fail(fmt::format("Result[{}] is {}, not an object", Index(), kind));
      case kElement:
        if (field_ != kOther) WrongType(kind);
        return;
    }
  }

  Level level_ = kTop;
  int skip_ = 0;  // depth inside a value that is passed over
  size_t members_ = 0;
  bool result_key_ = false;
  bool saw_result_ = false;
  Field field_ = kOther;
  unsigned seen_ = 0;
  EventResult current_;
};

norvex::Result<DecodedEvents> Decode(JsonInput& in) {
  try {
    EventsHandler events;
    JsonReader reader(in, events);
    if (std::string error = reader.Read(); !error.empty()) return norvex::Fail(std::move(error));
    if (!events.shape_error.empty()) return norvex::Fail(std::move(events.shape_error));
    return std::move(events.decoded);
  } catch (const std::exception& e) {  // memory
    return norvex::Fail(std::string("decode norvexctl output: ") + e.what());
  }
}

}  // namespace

norvex::Result<DecodedEvents> DecodeEvents(std::istream& in) {
  std::string buf(65536, '\0');
  // The stream's own pieces (a pipe read each, for a tool's output), so the
  // reader never waits for more than is there.
  JsonInput input([&]() -> std::string_view {
    std::streambuf* sb = in.rdbuf();
    if (sb == nullptr || sb->sgetc() == std::streambuf::traits_type::eof()) return {};
    const std::streamsize n = std::min<std::streamsize>(sb->in_avail(), buf.size());
    return {buf.data(), static_cast<size_t>(sb->sgetn(buf.data(), std::max<std::streamsize>(n, 1)))};
  });
  return Decode(input);
}

norvex::Result<DecodedEvents> DecodeEvents(std::string_view json) {
  JsonInput input(json);
  return Decode(input);
}

}  // namespace core
