#include "core/eventHandle.h"

#include <cmath>
#include <exception>
#include <istream>
#include <streambuf>

#include <nlohmann/json.hpp>

#include "core/configParser.h"
#include "logger/logger.h"

namespace core {

const std::vector<std::string> listInfoEvents{"list", "event", "-s", "INFO", "--format", "json"};
const std::vector<std::string> listWarningEvents{"list", "event", "-s", "WARN", "--format", "json"};
const std::vector<std::string> listErrorEvents{"list", "event", "-s", "ERROR", "--format", "json"};

const std::map<std::string, std::vector<std::string>, std::less<>> NorvexEventMap{
    {"info", listInfoEvents},
    {"warn", listWarningEvents},
    {"warning", listWarningEvents},
    {"error", listErrorEvents},
};

namespace {

using json = nlohmann::json;

// Reads an event list straight into EventResult records, without building a
// document first: the list can be long, and only this one shape is wanted.
// A shape error is noted and the rest only checked for syntax, so a syntax
// error anywhere still wins and no half-filled list ever escapes.
class EventsSax {
 public:
  DecodedEvents decoded;
  std::string syntax_error;
  std::string shape_error;

  bool null() { return Scalar("null"); }
  bool boolean(bool) { return Scalar("a boolean"); }
  bool number_integer(json::number_integer_t v) { return Number(v); }
  bool number_unsigned(json::number_unsigned_t v) {
    if (v > static_cast<uint64_t>(INT64_MAX)) return Number(std::nullopt, std::to_string(v));
    return Number(static_cast<int64_t>(v));
  }
  bool number_float(json::number_float_t v, const json::string_t& text) {
    // Fractions are cut toward zero: 41.9 is 41, -2.5 is -2.
    const double t = std::trunc(v);
    if (!(t >= -0x1p63 && t < 0x1p63)) return Number(std::nullopt, text);
    return Number(static_cast<int64_t>(t));
  }
  bool string(json::string_t& v) {
    if (Ignoring()) return true;
    if (level_ != kElement) return Scalar("a string");
    switch (field_) {
      case kSeverity: current_.Severity = v; break;
      case kComponent: current_.Component = v; break;
      case kDetail: current_.Detail = v; break;
      case kOther: return true;
      default: return WrongType("a string");
    }
    seen_ |= 1u << field_;
    return true;
  }
  bool binary(json::binary_t&) { return Scalar("binary"); }

  bool start_object(std::size_t) {
    if (Skip(+1)) return true;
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
    return true;
  }
  bool start_array(std::size_t) {
    if (Skip(+1)) return true;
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
    return true;
  }
  bool key(json::string_t& k) {
    if (Ignoring()) return true;
    if (level_ == kTopObject) {
      ++members_;
      result_key_ = k == "Result";
    } else {
      field_ = FieldOf(k);
    }
    return true;
  }
  bool end_object() {
    if (Skip(-1)) return true;
    if (level_ == kTopObject) {
      level_ = kTop;
      if (members_ == 0) decoded.empty_object = true;
      else if (!saw_result_) return Fail("the top-level object has no \"Result\"");
      return true;
    }
    if (seen_ != (1u << kOther) - 1) {
      for (int f = 0; f < kOther; ++f)
        if (!(seen_ & (1u << f)))
          return Fail(fmt::format("Result[{}] has no \"{}\"", Index(), kFieldNames[f]));
    }
    decoded.events.push_back(std::move(current_));
    level_ = kResult;
    return true;
  }
  bool end_array() {
    if (Skip(-1)) return true;
    level_ = kTopObject;
    result_key_ = false;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag.
    std::string_view what = e.what();
    if (auto tag = what.find("] "); what.starts_with("[json.exception.") && tag != what.npos)
      what.remove_prefix(tag + 2);
    syntax_error = "invalid JSON: " + std::string(what);
    return false;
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

  bool Fail(std::string reason) {
    shape_error = "unexpected norvexctl output: " + std::move(reason);
    decoded = {};
    return true;  // read on: a syntax error further down is the better report
  }
  bool WrongType(std::string_view kind) {
    return Fail(fmt::format("Result[{}].{} is {}, not {}", Index(), kFieldNames[field_], kind,
                            field_ == kId || field_ == kEpoch || field_ == kComponentId
                                ? "a number"
                                : "a string"));
  }

  bool Scalar(std::string_view kind) {
    if (Ignoring()) return true;
    switch (level_) {
      case kTop: return Fail(fmt::format("the top level is {}, not an object", kind));
      case kTopObject:
        if (result_key_) return Fail(fmt::format("\"Result\" is {}, not an array", kind));
        return true;
      case kResult: return Fail(fmt::format("Result[{}] is {}, not an object", Index(), kind));
      case kElement: return field_ == kOther ? true : WrongType(kind);
    }
    return true;
  }

  // `value` is empty when the number does not fit; `text` then shows it.
  bool Number(std::optional<int64_t> value, std::string_view text = {}) {
    if (Ignoring()) return true;
    if (level_ != kElement) return Scalar("a number");
    int64_t* slot = nullptr;
    switch (field_) {
      case kId: slot = &current_.Id; break;
      case kEpoch: slot = &current_.Epoch; break;
      case kComponentId: slot = &current_.ComponentId; break;
      case kOther: return true;
      default: return WrongType("a number");
    }
    if (!value)
      return Fail(fmt::format("Result[{}].{} {} is outside the 64-bit integer range", Index(),
                              kFieldNames[field_], text));
    *slot = *value;
    seen_ |= 1u << field_;
    return true;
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

template <class... Input>
norvex::Result<DecodedEvents> Decode(Input&&... input) {
  EventsSax sax;
  try {
    json::sax_parse(std::forward<Input>(input)..., &sax);
  } catch (const std::exception& e) {
    return norvex::Fail(std::string("decode norvexctl output: ") + e.what());
  }
  if (!sax.syntax_error.empty()) return norvex::Fail(std::move(sax.syntax_error));
  if (!sax.shape_error.empty()) return norvex::Fail(std::move(sax.shape_error));
  return std::move(sax.decoded);
}

// The tool's standard output as a stream, one pipe read at a time.
class StdoutBuf final : public std::streambuf {
 public:
  explicit StdoutBuf(platform::Process& process) : process_(process) {}

 protected:
  int_type underflow() override {
    std::string_view piece = process_.ReadStdout();
    if (piece.empty()) return traits_type::eof();
    char* p = const_cast<char*>(piece.data());
    setg(p, p, p + piece.size());
    return traits_type::to_int_type(*p);
  }

 private:
  platform::Process& process_;
};

std::string AsciiLower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Index just after the last event (from the end) with an Id at or below
// lastId; 0 when there is none.
size_t ScanBack(std::span<const EventResult> events, int64_t lastId) {
  for (size_t i = events.size(); i-- > 0;) {
    logger::FileDebugf("current id = {}, last id = {}\n", events[i].Id, lastId);
    if (events[i].Id <= lastId) return i + 1;
  }
  // Every listed event is newer than the last mailed one (the controller's
  // log was cleared or ran over since): all are pending.
  return 0;
}

}  // namespace

norvex::Result<DecodedEvents> DecodeEvents(std::istream& in) { return Decode(in); }

norvex::Result<DecodedEvents> DecodeEvents(std::string_view json) {
  return Decode(json.begin(), json.end());
}

NorvexctlReply NorvexctlCmd(const std::vector<std::string>& args, const NorvexctlReader& read,
                            const platform::RunLimits& limits) {
  auto process = platform::Process::Start("norvexctl", args, limits);
  if (!process) return {"", process.error()};
  norvex::Status decoded;
  {
    StdoutBuf buf(**process);
    std::istream out(&buf);
    try {
      decoded = read(out);
    } catch (const std::exception& e) {
      decoded = norvex::MakeError(e.what());
    }
  }
  // A failed run is reported as such, whatever its output looked like.
  if (norvex::Status run = (*process)->Wait()) return {(*process)->Stderr(), std::move(run)};
  if (decoded) return {"Unmarshal Error", std::move(decoded)};
  return {(*process)->Stderr(), std::nullopt};
}

std::optional<std::vector<EventResult>> GetEventsBySeverity(std::string_view configured,
                                                            const platform::RunLimits& limits) {
  std::string severity;
  if (!configured.empty()) {
    severity = AsciiLower(configured);
    logger::FileDebugf("Get Trevalon events with severity: {}", severity);
  } else {
    severity = "info";
    logger::FileDebugf("Get Trevalon events with severity: set into default severity {}",
                       severity);
  }
  auto args = NorvexEventMap.find(severity);
  if (args == NorvexEventMap.end()) {
    logger::FileErrorf(
        "Invalid severity: {}, (please use INFO, WARN/WARNING, ERROR, case-insensitive)",
        severity);
    return std::nullopt;
  }

  norvex::Result<DecodedEvents> decoded = DecodedEvents{};
  NorvexctlReply reply = NorvexctlCmd(
      args->second,
      [&](std::istream& out) -> norvex::Status {
        decoded = DecodeEvents(out);
        if (!decoded) return decoded.error();
        return std::nullopt;
      },
      limits);
  if (reply.error) {
    logger::FileErrorf("Get {} Events Failed: {}", severity, *reply.error);
    return std::nullopt;
  }
  if (decoded->empty_object) {
    logger::FileDebugf("Get {} Events: Empty results", severity);
    return std::nullopt;
  }
  return std::move(decoded->events);
}

std::optional<std::vector<EventResult>> GetNorvexEvents(const MailConfiguration& config) {
  return GetEventsBySeverity(config.GetText("event.severity"));
}

std::vector<EventResult> EventsSanitize(const std::vector<EventResult>& events, int64_t lastId) {
  return {events.begin() + static_cast<ptrdiff_t>(ScanBack(events, lastId)), events.end()};
}

size_t FirstPending(std::span<const EventResult> events, int64_t lastId) {
  if (lastId == -1) return 0;
  if (events.empty() || events.back().Id == lastId) return events.size();
  return ScanBack(events, lastId);
}

std::vector<EventResult> SelectPending(std::vector<EventResult> events, int64_t lastId) {
  events.erase(events.begin(), events.begin() + static_cast<ptrdiff_t>(FirstPending(events, lastId)));
  return events;
}

}  // namespace core
