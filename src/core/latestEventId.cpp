// The progress file. Its rules are the file's own and stay fixed, as files
// written by every release must read alike: a field takes only a plain
// integer in the int64 range, a key matches its field exactly or else without
// regard to ASCII case, a value of the wrong type leaves its field alone while
// the rest is read, and the error texts name what was met and where.
#include "core/latestEventId.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "core/common.h"
#include "core/jsonReader.h"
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

// Where a syntax error was met, in the fixed words of the progress file's
// error texts.
std::string ContextText(json::Context context, const json::SyntaxError& e) {
  using json::Context;
  switch (context) {
    case Context::kAfterTop: return "after top-level value";
    case Context::kAfterMember: return "after object key:value pair";
    case Context::kAfterElement: return "after array element";
    case Context::kKey: return "looking for beginning of object key string";
    case Context::kColon: return "after object key";
    case Context::kLiteral:
      return fmt::format("in literal {} (expecting '{}')", e.literal, e.literal[e.literal_at]);
    case Context::kMinus: return "in numeric literal";
    case Context::kFraction: return "after decimal point in numeric literal";
    case Context::kExponent: return "in exponent of numeric literal";
    case Context::kLeadingZero: return ContextText(e.after, e);
    case Context::kString: return "in string literal";
    case Context::kEscape: return "in string escape code";
    case Context::kHex: return "in \\u hexadecimal character escape";
    default: return "looking for beginning of value";
  }
}

norvex::Error SyntaxError(const json::SyntaxError& e) {
  if (e.byte < 0) return norvex::MakeError("unexpected end of JSON input");
  return norvex::MakeError(fmt::format("invalid character {} {}",
                                       QuoteChar(static_cast<unsigned char>(e.byte)),
                                       ContextText(e.context, e)));
}

enum class Kind { Null, Bool, Number, String, Array, Object };

// Takes the top-level kind and, for an object, each member's key, kind and
// number text. Nothing is assigned until the whole text has been read.
class RecordHandler {
 public:
  struct Member {
    std::string key;
    Kind kind;
    std::string number;
  };
  Kind top = Kind::Null;
  std::vector<Member> members;

  void null() { Value(Kind::Null); }
  void boolean(bool) { Value(Kind::Bool); }
  void number(std::string_view text, bool, double) { Value(Kind::Number, text); }
  void string(std::string&) { Value(Kind::String); }
  void key(std::string& k) {
    if (depth_ == 1) key_ = k;
  }
  void start_object() {
    Value(Kind::Object);
    ++depth_;
  }
  void start_array() {
    Value(Kind::Array);
    ++depth_;
  }
  void end_object() { --depth_; }
  void end_array() { --depth_; }

 private:
  void Value(Kind kind, std::string_view number = {}) {
    if (depth_ == 0) top = kind;
    else if (depth_ == 1 && top == Kind::Object) members.push_back({key_, kind, std::string(number)});
  }

  size_t depth_ = 0;
  std::string key_;
};

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Number: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "value";
}

}  // namespace

norvex::Status DecodeLatestEventId(std::string_view json, LatestEventId& id) {
  json::Input input(json);
  RecordHandler record;
  if (auto error = json::Reader(input, record).Read()) return SyntaxError(*error);
  const Kind top = record.top;
  if (top == Kind::Null) return std::nullopt;
  if (top != Kind::Object)
    return norvex::MakeError(
        fmt::format("json: cannot unmarshal {} into value of type LatestEventId", KindName(top)));

  struct Field {
    std::string_view name;
    std::function<void(int64_t)> set;
  };
  const Field fields[] = {{"MdEventId", [&](int64_t v) { id.MdEventId = v; }},
                          {"EventId", [&](int64_t v) { id.EventId = v; }},
                          {"Epoch", [&](int64_t v) { id.Epoch = v; }}};
  norvex::Status first_error;
  for (const RecordHandler::Member& m : record.members) {
    const Field* field = nullptr;
    for (const Field& f : fields)
      if (m.key == f.name) field = &f;
    if (field == nullptr)
      for (const Field& f : fields)
        if (norvex::LowerAscii(m.key) == norvex::LowerAscii(f.name)) field = &f;
    if (field == nullptr || m.kind == Kind::Null) continue;

    if (m.kind == Kind::Number) {
      // Only a plain integer that fits: no fraction, no exponent.
      int64_t v = 0;
      auto [end, ec] = std::from_chars(m.number.data(), m.number.data() + m.number.size(), v);
      if (ec == std::errc() && end == m.number.data() + m.number.size()) {
        field->set(v);
        continue;
      }
    }
    if (!first_error) {
      std::string what(KindName(m.kind));
      if (m.kind == Kind::Number) what += fmt::format(" {}", m.number);
      first_error = norvex::MakeError(fmt::format(
          "json: cannot unmarshal {} into field LatestEventId.{} of type int64", what, field->name));
    }
  }
  return first_error;
}

std::string EncodeLatestEventId(const LatestEventId& id) {
  if (!id.Epoch) return fmt::format("{{\"MdEventId\":{},\"EventId\":{}}}", id.MdEventId, id.EventId);
  return fmt::format("{{\"MdEventId\":{},\"EventId\":{},\"Epoch\":{}}}", id.MdEventId, id.EventId,
                     *id.Epoch);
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

bool UpdateLatestEventId(const LatestEventId& id) { return UpdateLatestEventId(id, platform::ConfigDir()); }

bool UpdateLatestEventId(const LatestEventId& id, const std::string& dir) {
  // Replaced, never rewritten in place: a crash or a full disk mid-write must
  // not leave an empty or partial file, which would read as "nothing mailed".
  const norvex::Status st = platform::WriteFileAtomic(platform::JoinPath(dir, kFileName),
                                                      EncodeLatestEventId(id), 0644);
  LogOnError("Write Latest Event ID", st);
  return !st;
}

void RemoveStaleLatestEventIdFiles() { RemoveStaleLatestEventIdFiles(platform::ConfigDir()); }

void RemoveStaleLatestEventIdFiles(const std::string& dir) {
  platform::RemoveStaleTemporaries(platform::JoinPath(dir, kFileName));
}

}  // namespace core
