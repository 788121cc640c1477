/*
 * Decodes norvexctl's JSON event list into EventResult records while the text streams in. A
 * json::Reader drives EventsHandler, a state machine over four levels: top, top object, Result
 * array and element. It fills one record at a time and marks the six required fields in a bit set.
 * Values outside the expected shape are passed over with a depth counter. A shape mismatch is
 * recorded once and clears the output; after that, only syntax is checked. Decode words the
 * reader's SyntaxError as "invalid JSON at line, column", and that error wins over a shape error.
 */
#include "core/eventList.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <istream>
#include <streambuf>

#include <fmt/format.h>

#include "core/jsonReader.h"

namespace core {

namespace {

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
    // Numbers are wanted only inside an element; anywhere else Scalar decides whether a scalar may
    // stand there.
    if (level_ != kElement) return Scalar("a number");
    int64_t* slot = nullptr;
    switch (field_) {
      case kId: slot = &current_.Id; break;
      case kEpoch: slot = &current_.Epoch; break;
      case kComponentId: slot = &current_.ComponentId; break;
      // Keys that name no field map to kOther, and their values are accepted and ignored.
      case kOther: return;
      default: return WrongType("a number");
    }
    // Integers are taken exactly; fractions are cut toward zero: 41.9 is 41,
    // -2.5 is -2.
    bool fits;
    if (integral) {
      // from_chars fails for integers beyond int64, such as 9223372036854775808, and those then
      // reach the range error below.
      fits = std::from_chars(text.data(), text.data() + text.size(), *slot).ec == std::errc();
    } else {
      const double t = std::trunc(value);
      // The bounds are -2^63 inclusive and 2^63 exclusive: 2^63 is exactly a double but not an
      // int64, so it must not be cast.
      fits = t >= -0x1p63 && t < 0x1p63;
      if (fits) *slot = static_cast<int64_t>(t);
    }
    if (!fits)
      return Fail(fmt::format("Result[{}].{} {} is outside the 64-bit integer range", Index(),
                              kFieldNames[field_], text));
    // A field repeated in one element overwrites the earlier value; its bit is set either way.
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
        // Inside the top object a nested object is passed over, unless it is the value of
        // "Result".
        if (result_key_) return Fail("\"Result\" is an object, not an array");
        // Skip then counts nested opens and closes; the close that brings skip_ back to zero is
        // swallowed as well.
        skip_ = 1;
        break;
      case kResult:
        level_ = kElement;
        // Each element starts from a blank record and an empty field set, so nothing carries over
        // from the previous element.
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
        // saw_result_ outlives the array's end; this is how end_object knows that a Result array
        // was present.
        saw_result_ = true;
        // Example: {"Result":[a],"Result":[b]} decodes to b alone.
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
      // Counts every member, so {} can be told apart from an object holding only unknown keys,
      // which fails for having no Result.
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
    // Fields are checked in kFieldNames order, so the message names the first missing one: an
    // element lacking both Epoch and Detail reports Epoch.
    for (int f = 0; f < kOther; ++f)
      if (!(seen_ & (1u << f)))
        return Fail(fmt::format("Result[{}] has no \"{}\"", Index(), kFieldNames[f]));
    decoded.events.push_back(std::move(current_));
    level_ = kResult;
  }
  void end_array() {
    if (Skip(-1)) return;
    // Without a skip or an error, only the Result array can close here: other nested arrays are
    // passed over, and a top-level array has already failed.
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
        // A scalar member of the top object is accepted unless it is Result; unknown members may
        // hold any value.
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

constexpr size_t kMaxDepth = 10000;

// What the reader looked for, as a syntax error names it.
std::string_view Expected(const json::SyntaxError& e) {
  using json::Context;
  switch (e.context) {
    case Context::kAfterTop: return "nothing more after the JSON value";
    case Context::kAfterMember: return "',' or '}'";
    case Context::kAfterElement: return "',' or ']'";
    case Context::kKey: return "a key in double quotes";
    case Context::kColon: return "':'";
    case Context::kMinus:
    case Context::kFraction:
    case Context::kExponent: return "a digit";
    case Context::kEscape: return "one of \"\\/bfnrtu after a backslash";
    case Context::kHex: return "four hexadecimal digits after \\u";
    default: return "a value";
  }
}

// "invalid JSON at line 1, column 7: unexpected character 'x'; expected ...".
std::string SyntaxErrorText(const json::SyntaxError& e) {
  using json::Context;
  if (e.empty_input) return "invalid JSON: the output is empty";
  std::string what;
  if (e.context == Context::kLeadingZero) {
    what = "invalid number: a leading zero";
  } else if (e.context == Context::kRange) {
    what = fmt::format("number {} is out of range", e.number);
  } else if (e.context == Context::kDepth) {
    what = fmt::format("nesting deeper than {} levels", kMaxDepth);
  } else if (e.context == Context::kString) {
    // byte is -1 when the input ended inside the string; otherwise it is the control byte, so a
    // raw tab gives U+0009.
    what = e.byte < 0 ? "unexpected end of input in a string"
                      : fmt::format("control character U+{:04X} in a string", e.byte);
  } else {
    const std::string expected = e.context == Context::kLiteral
                                     ? fmt::format("'{}'", e.literal)
                                     : std::string(Expected(e));
    if (e.byte < 0)
      what = fmt::format("unexpected end of input; expected {}", expected);
    else if (e.byte > 0x20 && e.byte < 0x7f)
      what = fmt::format("unexpected character '{}'; expected {}", static_cast<char>(e.byte),
                         expected);
    else
      what = fmt::format("unexpected byte 0x{:02x}; expected {}", e.byte, expected);
  }
  return "invalid JSON at " + e.where + ": " + what;
}

norvex::Result<DecodedEvents> Decode(json::Input& in) {
  try {
    EventsHandler events;
    json::Reader reader(in, events,
                        {.max_depth = kMaxDepth, .byte_order_mark = true, .finite_numbers = true});
    if (auto error = reader.Read()) return norvex::Fail(SyntaxErrorText(*error));
    if (!events.shape_error.empty()) return norvex::Fail(std::move(events.shape_error));
    return std::move(events.decoded);
  } catch (const std::exception& e) {  // memory
    return norvex::Fail(std::string("decode norvexctl output: ") + e.what());
  }
}

}  // namespace

norvex::Result<DecodedEvents> DecodeEvents(std::istream& in) {
  // One 64 KiB buffer is reused for every pull, so each piece handed to the reader lasts only
  // until the next pull.
  std::string buf(65536, '\0');
  // The stream's own pieces (a pipe read each, for a tool's output), so the
  // reader never waits for more than is there.
  json::Input input([&]() -> std::string_view {
    std::streambuf* sb = in.rdbuf();
    // sgetc may call underflow to fetch the next piece; eof there is returned as the empty piece
    // that ends the input.
    if (sb == nullptr || sb->sgetc() == std::streambuf::traits_type::eof()) return {};
    const std::streamsize n = std::min<std::streamsize>(sb->in_avail(), buf.size());
    // The floor of 1 keeps reading from a streambuf that buffers nothing, where in_avail reports 0
    // even though sgetc found a byte.
    return {buf.data(), static_cast<size_t>(sb->sgetn(buf.data(), std::max<std::streamsize>(n, 1)))};
  });
  return Decode(input);
}

norvex::Result<DecodedEvents> DecodeEvents(std::string_view json) {
  json::Input input(json);
  return Decode(input);
}

}  // namespace core
