#pragma once
// The one JSON reader: a streaming reader for RFC 8259 JSON that hands each
// value to a handler as it goes, so a long event list becomes records without
// a document tree or the whole text in memory. Texts are kept as UTF-8; a byte
// sequence that is no UTF-8, and a lone surrogate escape, become U+FFFD, so
// one odd detail cannot hold back every later mail.
//
// A syntax error comes back as what was met where (SyntaxError); each user
// words it in its own way. General JSON libraries word their errors
// themselves and round large integers or refuse them, which neither the
// event list nor the progress file may do.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace core::json {

// The input, one piece at a time, and where the reader stands in it.
class Input {
 public:
  using Pull = std::function<std::string_view()>;  // an empty piece ends the input
  explicit Input(Pull pull) : pull_(std::move(pull)) {}
  explicit Input(std::string_view all)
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

  // "line L, column C" of the byte at hand.
  std::string Where() const;

 private:
  int Refill();

  Pull pull_;
  const char* p_ = nullptr;
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  bool done_ = false;
  uint64_t base_ = 0;       // offset of begin_ in the whole input
  uint64_t lines_ = 0;      // line feeds before begin_
  int64_t lastBreak_ = -1;  // offset of the last of them
};

// Where a syntax error was met: what the reader looked for at the byte.
enum class Context {
  kValue,         // the start of a value
  kAfterTop,      // nothing after the top-level value
  kAfterMember,   // ',' or '}' after an object member
  kAfterElement,  // ',' or ']' after an array element
  kKey,           // a key in double quotes
  kColon,         // ':' after a key
  kLiteral,       // the rest of true, false or null
  kMinus,         // a digit after '-'
  kFraction,      // a digit after the decimal point
  kExponent,      // a digit in the exponent
  kLeadingZero,   // a digit after a leading zero
  kString,        // in a string: a control character or the end of input
  kEscape,        // one of "\/bfnrtu after a backslash
  kHex,           // four hexadecimal digits after \u
  kDepth,         // nesting deeper than Options::max_depth
  kRange,         // a number beyond a double (Options::finite_numbers)
};

struct SyntaxError {
  Context context = Context::kValue;
  int byte = -1;             // the byte at fault; -1 at the end of the input
  bool empty_input = false;  // the input held no byte at all
  std::string where;         // "line L, column C"
  std::string_view literal;  // kLiteral: the word, and the index of the byte it wanted
  size_t literal_at = 0;
  Context after = Context::kAfterTop;  // kLeadingZero: what the digit met as a value's end
  std::string number;                  // kRange: the number as written
};

struct Options {
  size_t max_depth = std::numeric_limits<size_t>::max();
  bool byte_order_mark = false;  // a UTF-8 byte order mark may come first
  bool finite_numbers = false;   // a number beyond a double is a syntax error
};

// Handler: null(), boolean(b), number(text, integral, value) (value is the
// text as a double; integral when it has no fraction or exponent), string(s),
// key(s), start_object(), end_object(), start_array(), end_array().
template <class Handler>
class Reader {
 public:
  Reader(Input& in, Handler& handler, Options options = {})
      : in_(in), h_(handler), options_(options) {}

  // The syntax error, or nullopt when the input held exactly one JSON value.
  std::optional<SyntaxError> Read() {
    if (options_.byte_order_mark && in_.Peek() == 0xEF && !Bom()) return error_;
    SkipBlanks();
    if (in_.Peek() < 0 && in_.Empty()) {
      Fail(Context::kValue);
      error_->empty_input = true;
      return error_;
    }
    for (;;) {
      if (!Value()) return error_;
      // Close containers and step over a comma, up to where the next value starts.
      for (;;) {
        SkipBlanks();
        if (stack_.empty()) {
          if (in_.Peek() >= 0) Fail(Context::kAfterTop);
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
            Fail(object ? Context::kAfterMember : Context::kAfterElement);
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
  // Notes the error at the byte at hand.
  bool Fail(Context context) {
    error_.emplace();
    error_->context = context;
    error_->byte = in_.Peek();
    error_->where = in_.Where();
    return false;
  }
  // What the byte after a value meets where it stands.
  Context After() const {
    if (stack_.empty()) return Context::kAfterTop;
    return stack_.back() ? Context::kAfterMember : Context::kAfterElement;
  }

  void SkipBlanks() {
    for (int c; (c = in_.Peek()) == ' ' || c == '\n' || c == '\r' || c == '\t';) in_.Skip();
  }
  // A UTF-8 byte order mark, which some Windows tools write first.
  bool Bom() {
    for (int b : {0xEF, 0xBB, 0xBF}) {
      if (in_.Peek() != b) return Fail(Context::kValue);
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
    return Fail(Context::kValue);
  }

  bool Open(bool object) {
    if (stack_.size() == options_.max_depth) return Fail(Context::kDepth);
    in_.Skip();
    stack_.push_back(object);
    opened_ = true;
    object ? h_.start_object() : h_.start_array();
    return true;
  }

  bool Key() {
    if (in_.Peek() != '"') return Fail(Context::kKey);
    if (!String(key_)) return false;
    SkipBlanks();
    if (in_.Peek() != ':') return Fail(Context::kColon);
    in_.Skip();
    h_.key(key_);
    return true;
  }

  bool Literal(std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i) {
      if (in_.Peek() != word[i]) {
        Fail(Context::kLiteral);
        error_->literal = word;
        error_->literal_at = i;
        return false;
      }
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
      if (const int c = in_.Peek(); c >= '0' && c <= '9') {
        Fail(Context::kLeadingZero);
        error_->after = After();
        return false;
      }
    } else if (digits() == 0) {
      return Fail(Context::kMinus);
    }
    if (in_.Peek() == '.') {
      take();
      integral = false;
      if (digits() == 0) return Fail(Context::kFraction);
    }
    if (const int c = in_.Peek(); c == 'e' || c == 'E') {
      take();
      integral = false;
      if (const int sign = in_.Peek(); sign == '+' || sign == '-') take();
      if (digits() == 0) return Fail(Context::kExponent);
    }
    double value = 0;
    int64_t whole;
    if (!integral ||
        std::from_chars(num_.data(), num_.data() + num_.size(), whole).ec != std::errc()) {
      // strtod, not from_chars: it tells overflow (infinite) from underflow (0).
      value = std::strtod(num_.c_str(), nullptr);
      if (options_.finite_numbers && std::isinf(value)) {
        Fail(Context::kRange);
        error_->number = num_;
        return false;
      }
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
      if (c < 0x20) return Fail(Context::kString);  // a control character, or the end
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
        default: return Fail(Context::kEscape);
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
      if (v < 0) return Fail(Context::kHex);
      in_.Skip();
      cp = cp * 16 + static_cast<uint32_t>(v);
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (const uint32_t high = std::exchange(high_, 0))
        norvex::AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
      else
        Replacement(out);
      return true;
    }
    LoneSurrogate(out);
    if (cp >= 0xD800 && cp <= 0xDBFF) high_ = cp;
    else norvex::AppendUtf8(out, cp);
    return true;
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

  Input& in_;
  Handler& h_;
  const Options options_;
  std::vector<bool> stack_;  // open containers: true for an object
  bool opened_ = false;      // a container has just opened
  uint32_t high_ = 0;        // in a string: a high surrogate waiting for its low half
  std::string text_, key_, num_;
  std::optional<SyntaxError> error_;
};

}  // namespace core::json
