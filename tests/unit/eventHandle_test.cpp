// Controller events: the selection rule, the decoding of the tool's JSON, and
// the whole retrieval with a real stand-in tool (a shell script on Linux, a
// batch file on Windows) found on PATH.

#include "envGuard.h"
#include "logCapture.h"
#include "tempFolder.h"
#include "core/eventHandle.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/configParser.h"
#include "core/eventSelect.h"
#include "logger/logger.h"
#include "platform/platform.h"
#include "platform/platformTestSeams.h"
#include "platform/process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using core::EventResult;

// The path separator is used to tell the platform apart; the PATH list separator and the script
// form both depend on this check.
bool OnWindows() { return platform::kPathSeparator == '\\'; }

// Debug lines included: the retrieval logs the tool's output at that level.
class LogCapture : public testsupport::LogCapture {
 public:
  // Debug level is set so that the selection's per-id lines and the retrieval's severity line
  // reach the captured lines.
  LogCapture() : testsupport::LogCapture(Level::kDebug) {}
};

// Every record gets the same fields apart from Id, so a comparison of whole records here turns
// only on the ids.
std::vector<EventResult> WithIds(std::initializer_list<int64_t> ids) {
  std::vector<EventResult> events;
  for (int64_t id : ids) events.push_back({id, 1700000000, "INFO", "Controller", 0, "d"});
  return events;
}

std::vector<int64_t> IdsOf(const std::vector<EventResult>& events) {
  std::vector<int64_t> ids;
  for (const EventResult& e : events) ids.push_back(e.Id);
  return ids;
}

// Both ends are included, so Range(150, 200) has 51 ids; a reversed range gives an empty list.
std::vector<int64_t> Range(int64_t from, int64_t to) {
  std::vector<int64_t> ids;
  for (int64_t i = from; i <= to; ++i) ids.push_back(i);
  return ids;
}

// --- Selection -------------------------------------------------------------

TEST(EventSelection, Rule) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    const char* name;
    int64_t last;
    std::vector<int64_t> ids;
    std::vector<int64_t> pending;
    std::vector<int64_t> scanned;  // one debug line each, newest first
    std::string info = "";         // an info line before them
  };
  // The scan runs from the newest (last) id backwards and logs each id it visits, stopping after
  // the first id at or below last. For "one new", last is 2 and ids are {1, 2, 3}: 3 is logged and
  // kept, 2 is logged and stops the scan, so pending is {3}. A last of -1 logs nothing and keeps
  // all ids, while -2 scans like any other value. A newest id below last logs one info line and
  // keeps everything.
  const std::vector<Case> cases = {
      {"nothing mailed yet", -1, {1, 2, 3}, {1, 2, 3}, {}},
      {"newest already mailed", 3, {1, 2, 3}, {}, {}},
      {"one new", 2, {1, 2, 3}, {3}, {3, 2}},
      {"all newer than the last mailed (log cleared or ran over)", 0, {1, 2, 3}, {1, 2, 3},
       {3, 2, 1}},
      {"all newer, long list", 100, Range(150, 200), Range(150, 200), [] {
         // The expected debug lines come newest first, so the range is reversed: 200, 199 … 150.
         auto r = Range(150, 200);
         return std::vector<int64_t>(r.rbegin(), r.rend());
       }()},
      {"newest below the last mailed (numbering restarted): all pending", 5, {1, 2, 3},
       {1, 2, 3}, {}, "Event ids restarted: newest listed id 3 is below the last mailed id 5"},
      {"a cleared log after 500 events", 500, {1, 2, 3}, {1, 2, 3}, {},
       "Event ids restarted: newest listed id 3 is below the last mailed id 500"},
      {"old ids before the restart are mailed again too", 50, {48, 49, 1, 2}, {48, 49, 1, 2}, {},
       "Event ids restarted: newest listed id 2 is below the last mailed id 50"},
      {"newest below at the extremes", kMax, {kMin}, {kMin}, {},
       fmt::format("Event ids restarted: newest listed id {} is below the last mailed id {}", kMin,
                   kMax)},
      {"restarted numbering passes the last mailed again", 50, {1, 2, 49, 50, 60, 61}, {60, 61},
       {61, 60, 50}},
      {"restarted numbering jumps past the last mailed", 50, {1, 2, 60}, {60}, {60, 2}},
      {"not ascending: the cut falls after the nearest id at or below", 2, {5, 1, 7}, {7}, {7, 1}},
      {"negative progress other than -1", -2, {1, 2, 3}, {1, 2, 3}, {3, 2, 1}},
      {"single event, already mailed", 9, {9}, {}, {}},
      {"single event, new", 8, {9}, {9}, {9, }},
      {"signed comparisons at the extremes", kMax - 1, {kMin, kMax}, {kMax}, {kMax, kMin}},
      {"empty list", 7, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<EventResult> events;
    // Each record is built through WithIds, so the only field that changes is the id taken from
    // the case.
    for (int64_t id : c.ids) events.push_back(WithIds({id})[0]);
    LogCapture log;
    std::vector<EventResult> pending = core::SelectPending(events, c.last);
    EXPECT_EQ(IdsOf(pending), c.pending);
    // Pending must be a tail of the input: with 3 events and 1 pending, its front equals
    // events[2], and the record must be the same in every field.
    if (!pending.empty()) {
      EXPECT_EQ(pending.front(), events[events.size() - pending.size()]) << "records unchanged";
    }
    std::vector<std::string> want;
    // The level tag is padded to five letters, which explains the space in "[INFO ]".
    if (!c.info.empty()) want.push_back("[INFO ] " + c.info);
    for (int64_t id : c.scanned) {
      want.push_back(fmt::format("[DEBUG] current id = {}, last id = {}", id, c.last));
      want.push_back("");  // the message ends in a line feed of its own
    }
    EXPECT_EQ(log.Lines(), want);
  }
}

// With the time of the last mailed event kept, a numbering that started again
// is seen even when it has already reached the stored id. Each listed event
// is {id, time}; the last mailed one was id 3 (or 5) at time 300.
TEST(EventSelection, RuleWithTheLastMailedTime) {
  struct Case {
    const char* name;
    int64_t last;
    std::vector<std::pair<int64_t, int64_t>> listed;
    std::vector<int64_t> pending;
    std::string info = "";
  };
  // The time lets a restart be seen even when the ids look in order. In the renumbered cases, id 3
  // or id 5 is listed with time 920 or 940 rather than 300, so every event is pending. When id 3
  // is missing while 4 is listed, all three listed ids are pending. A matching id and time cuts
  // the list after that event, as in the plain rule.
  const std::vector<Case> cases = {
      {"same event listed, newer ones after it", 3, {{1, 100}, {2, 200}, {3, 300}, {4, 400}}, {4}},
      {"same event is the newest", 3, {{2, 200}, {3, 300}}, {}},
      {"renumbered: the stored id came back with another time", 3,
       {{1, 900}, {2, 910}, {3, 920}, {4, 930}, {5, 940}}, {1, 2, 3, 4, 5},
       "Event ids restarted: listed event 3 has the time 920 where the last mailed one had 300"},
      {"renumbered and reached the stored id exactly", 5,
       {{1, 900}, {2, 910}, {3, 920}, {4, 930}, {5, 940}}, {1, 2, 3, 4, 5},
       "Event ids restarted: listed event 5 has the time 940 where the last mailed one had 300"},
      {"stored id gone while newer ones are listed", 3, {{1, 100}, {2, 200}, {4, 400}}, {1, 2, 4},
       "Event ids restarted: the last mailed id 3 is no longer listed while newer ids are"},
      {"newest below the stored id", 5, {{1, 900}, {2, 910}}, {1, 2},
       "Event ids restarted: newest listed id 2 is below the last mailed id 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<EventResult> events;
    for (auto [id, epoch] : c.listed) events.push_back({id, epoch, "INFO", "Controller", 0, "d"});
    LogCapture log;
    // The third argument is the time of the last mailed event, which is 300 in every case.
    EXPECT_EQ(IdsOf(core::SelectPending(events, c.last, 300)), c.pending);
    std::vector<std::string> info;
    for (const std::string& line : log.Lines())
      if (line.starts_with("[INFO ] ")) info.push_back(line.substr(8));
    EXPECT_EQ(info, c.info.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.info});
  }
}

TEST(EventSelection, AnEmptyListLogsNothing) {
  LogCapture log;
  // This first call writes debug lines, so the count taken next is above zero and the later
  // equality really shows that nothing was added.
  EXPECT_EQ(IdsOf(core::SelectPending(WithIds({4, 5, 6}), 4)), (std::vector<int64_t>{5, 6}));
  const size_t before = log.Lines().size();
  EXPECT_TRUE(core::SelectPending({}, 4).empty());
  EXPECT_EQ(log.Lines().size(), before) << "an empty list logs nothing";
}

// --- Decoding --------------------------------------------------------------

constexpr const char* kEvent =
    R"({"Id":12,"Epoch":1700000000,"Severity":"WARN","Component":"PhysicalDisk","ComponentId":3,"Detail":"Predictive failure"})";

// Wraps comma-joined event objects in the top-level object the tool prints, with its "Result"
// array.
std::string Doc(const std::string& elements) { return R"({"Result":[)" + elements + "]}"; }

std::string EventWith(const std::string& key, const std::string& value) {
  std::string e = kEvent;
  // The search includes the opening quote, so "ComponentId" does not match a search for "Id".
  size_t at = e.find("\"" + key + "\":");
  // Skips the quote, the key, the closing quote and the colon; for "Id" that is 2 + 3 = 5
  // characters past the match.
  size_t from = at + key.size() + 3;
  // For a string value the search starts at its closing quote, so a comma or brace inside the text
  // does not end the value early. For a number it starts at the value itself.
  size_t to = e.find_first_of(",}", e[from] == '"' ? e.find('"', from + 1) : from);
  return e.substr(0, from) + value + e.substr(to);
}

std::string EventWithout(const std::string& key) {
  std::string e = kEvent;
  size_t at = e.find("\"" + key + "\":");
  size_t end = e.find(",\"", at + 1);
  // The last key has no following `,"`, so the cut starts one byte earlier to take its leading
  // comma, and the brace is put back. Removing "Detail" from kEvent works this way.
  if (end == e.npos) return e.substr(0, at - 1) + "}";
  // Removes the key and its value together with the comma after them, keeping the opening quote of
  // the next key.
  return e.substr(0, at) + e.substr(end + 1);
}

TEST(EventDecoding, AcceptedShapes) {
  // Holds the fields of kEvent, so the decoded record must match it field for field.
  const EventResult twelve{12, 1700000000, "WARN", "PhysicalDisk", 3, "Predictive failure"};
  struct Case {
    std::string json;
    std::vector<EventResult> events;
    bool empty_object = false;
  };
  // Copies twelve and applies a single change, so each case states only the field it expects to
  // differ.
  auto with = [&](auto change) {
    EventResult e = twelve;
    change(e);
    return e;
  };
  const Case cases[] = {
      {Doc(kEvent), {twelve}},
      {"{}", {}, true},
      {" \r\n\t{ }\n", {}, true},
      {R"({"Result":[]})", {}},
      {Doc(std::string(kEvent) + "," + kEvent), {twelve, twelve}},
      // Fractions are cut toward zero.
      {Doc(EventWith("Id", "41.9")), {with([](auto& e) { e.Id = 41; })}},
      {Doc(EventWith("ComponentId", "-2.5")), {with([](auto& e) { e.ComponentId = -2; })}},
      {Doc(EventWith("Epoch", "-3.7")), {with([](auto& e) { e.Epoch = -3; })}},
      {Doc(EventWith("Id", "-0.5")), {with([](auto& e) { e.Id = 0; })}},
      {Doc(EventWith("Epoch", "1.7e9")), {with([](auto& e) { e.Epoch = 1700000000; })}},
      // The 64-bit range is kept exactly, both ends.
      {Doc(EventWith("Id", "9223372036854775807")),
       {with([](auto& e) { e.Id = std::numeric_limits<int64_t>::max(); })}},
      {Doc(EventWith("Id", "-9223372036854775808")),
       {with([](auto& e) { e.Id = std::numeric_limits<int64_t>::min(); })}},
      {Doc(EventWith("Id", "9007199254740993")), {with([](auto& e) { e.Id = 9007199254740993; })}},
      // Texts are taken as they are, escapes decoded.
      {Doc(EventWith("Detail", R"("Disk \"3\"\nslot\u00e9 \ud83d\ude00")")),
       {with([](auto& e) { e.Detail = "Disk \"3\"\nslot\xc3\xa9 \xf0\x9f\x98\x80"; })}},
      {Doc(EventWith("Severity", R"("")")), {with([](auto& e) { e.Severity = ""; })}},
      // The tool's order stays, sorted or not.
      {Doc(EventWith("Id", "7") + "," + EventWith("Id", "3") + "," + EventWith("Id", "9")),
       {with([](auto& e) { e.Id = 7; }), with([](auto& e) { e.Id = 3; }),
        with([](auto& e) { e.Id = 9; })}},
      // Other keys are passed over, whatever they hold.
      {R"({"Status":"ok","Count":{"a":[1,{"Result":2}]},"Result":[)" +
           std::string(kEvent).insert(1, R"("Extra":[{"Id":"x"}],"Other":null,)") + "],\"Tail\":[]}",
       {twelve}},
      // Keys match with their case: "id" is just another key.
      {Doc(std::string(kEvent).insert(1, R"("id":"x","DETAIL":1,)")), {twelve}},
      // A repeated key: the later value counts.
      {Doc(std::string(kEvent).insert(1, R"("Id":5,)")), {twelve}},
      {R"({"Result":[)" + EventWith("Id", "5") + R"(],"Result":[)" + std::string(kEvent) + "]}",
       {twelve}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto decoded = core::DecodeEvents(c.json);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded->events, c.events);
    EXPECT_EQ(decoded->empty_object, c.empty_object);
  }
}

TEST(EventDecoding, RefusedOutput) {
  const std::string shape = "unexpected norvexctl output: ";
  const std::string at = "invalid JSON at line 1, column ";
  struct Case {
    std::string json;
    std::string error;
  };
  // Columns count bytes from 1, and an out-of-range number is reported at the column just after
  // it. In {"a":-1e400} the number starts at column 6 and takes six characters, so the error falls
  // at column 12. Inside Doc, "1e400" starts at column 18 and is reported at column 23. The
  // nesting limit counts brackets: the 10001st '[' exceeds 10000 levels and sits at column 10001.
  const Case cases[] = {
      // Not JSON.
      {"", "invalid JSON: the output is empty"},
      {"  \n ", "invalid JSON at line 2, column 2: unexpected end of input; expected a value"},
      {"Error: controller not found", at + "1: unexpected character 'E'; expected a value"},
      {"\xff", at + "1: unexpected byte 0xff; expected a value"},
      {"\xEF\xBB{}", at + "3: unexpected character '{'; expected a value"},
      {R"({"Result":[{"Id":1,)",
       at + "20: unexpected end of input; expected a key in double quotes"},
      {"{} extra", at + "4: unexpected character 'e'; expected nothing more after the JSON value"},
      {"{}{}", at + "3: unexpected character '{'; expected nothing more after the JSON value"},
      {"{\n  \"Result\": [\n    {\"Id\": 1}\n  ]\n  \"More\": 1\n}",
       "invalid JSON at line 5, column 3: unexpected character '\"'; expected ',' or '}'"},
      {R"({"a":1,})", at + "8: unexpected character '}'; expected a key in double quotes"},
      {R"({"a":[1,]})", at + "9: unexpected character ']'; expected a value"},
      {R"({"a" 1})", at + "6: unexpected character '1'; expected ':'"},
      {R"({"a":1 "b":2})", at + "8: unexpected character '\"'; expected ',' or '}'"},
      {R"({'a':1})", at + "2: unexpected character '''; expected a key in double quotes"},
      {R"({"a":tru})", at + "9: unexpected character '}'; expected 'true'"},
      {R"({"a":nul)", at + "9: unexpected end of input; expected 'null'"},
      {R"({"a":NaN})", at + "6: unexpected character 'N'; expected a value"},
      // Numbers.
      {R"({"a":01})", at + "7: invalid number: a leading zero"},
      {R"({"a":-})", at + "7: unexpected character '}'; expected a digit"},
      {R"({"a":1.})", at + "8: unexpected character '}'; expected a digit"},
      {R"({"a":1e+})", at + "9: unexpected character '}'; expected a digit"},
      {R"({"a":.5})", at + "6: unexpected character '.'; expected a value"},
      {R"({"a":+1})", at + "6: unexpected character '+'; expected a value"},
      {Doc(EventWith("Id", "1e400")), at + "23: number 1e400 is out of range"},
      {R"({"a":-1e400})", at + "12: number -1e400 is out of range"},
      {"{\"a\":1" + std::string(400, '0') + "}",
       at + "407: number 1" + std::string(400, '0') + " is out of range"},
      // Strings.
      {R"({"a":"abc)", at + "10: unexpected end of input in a string"},
      {"{\"a\":\"line\nbreak\"}", at + "11: control character U+000A in a string"},
      {"{\"a\":\"\t\"}", at + "7: control character U+0009 in a string"},
      {R"({"a":"x\qy"})",
       at + "9: unexpected character 'q'; expected one of \"\\/bfnrtu after a backslash"},
      {R"({"a":"\u12G4"})",
       at + "11: unexpected character 'G'; expected four hexadecimal digits after \\u"},
      {R"({"a":"\u12)", at + "11: unexpected end of input; expected four hexadecimal digits after \\u"},
      // A syntax error further on wins over a wrong shape before it.
      {"[1, 2", at + "6: unexpected end of input; expected ',' or ']'"},
      {Doc(EventWithout("Detail")) + ",",
       at + "103: unexpected character ','; expected nothing more after the JSON value"},
      {std::string(10001, '[') + std::string(10001, ']'),
       at + "10001: nesting deeper than 10000 levels"},
      // JSON, but not an event list.
      {"[]", shape + "the top level is an array, not an object"},
      {R"("text")", shape + "the top level is a string, not an object"},
      {"42", shape + "the top level is a number, not an object"},
      {"null", shape + "the top level is null, not an object"},
      {"true", shape + "the top level is a boolean, not an object"},
      {R"({"Status":"ok"})", shape + "the top-level object has no \"Result\""},
      {R"({"Result":{}})", shape + "\"Result\" is an object, not an array"},
      {R"({"Result":null})", shape + "\"Result\" is null, not an array"},
      {R"({"Result":"[]"})", shape + "\"Result\" is a string, not an array"},
      {Doc(std::string(kEvent) + ",5"), shape + "Result[1] is a number, not an object"},
      {Doc("[]"), shape + "Result[0] is an array, not an object"},
      {Doc(EventWithout("Id")), shape + "Result[0] has no \"Id\""},
      {Doc(std::string(kEvent) + "," + EventWithout("Detail")),
       shape + "Result[1] has no \"Detail\""},
      {Doc("{}"), shape + "Result[0] has no \"Id\""},
      {Doc(EventWith("Id", R"("12")")), shape + "Result[0].Id is a string, not a number"},
      {Doc(EventWith("Epoch", "null")), shape + "Result[0].Epoch is null, not a number"},
      {Doc(EventWith("ComponentId", "[3]")),
       shape + "Result[0].ComponentId is an array, not a number"},
      {Doc(EventWith("Severity", "2")), shape + "Result[0].Severity is a number, not a string"},
      {Doc(EventWith("Component", "{}")),
       shape + "Result[0].Component is an object, not a string"},
      {Doc(EventWith("Detail", "false")), shape + "Result[0].Detail is a boolean, not a string"},
      // A wrong value is refused even where a repeated key would replace it.
      {Doc(std::string(kEvent).insert(1, R"("Id":"x",)")),
       shape + "Result[0].Id is a string, not a number"},
      {R"({"Result":[1],"Result":[]})", shape + "Result[0] is a number, not an object"},
      // Numbers that fit no 64-bit integer.
      {Doc(EventWith("Id", "9223372036854775808")),
       shape + "Result[0].Id 9223372036854775808 is outside the 64-bit integer range"},
      {Doc(EventWith("Id", "-9223372036854775809")),
       shape + "Result[0].Id -9223372036854775809 is outside the 64-bit integer range"},
      {Doc(EventWith("Epoch", "-9.3e18")),
       shape + "Result[0].Epoch -9.3e18 is outside the 64-bit integer range"},
      {Doc(EventWith("ComponentId", "1e19")),
       shape + "Result[0].ComponentId 1e19 is outside the 64-bit integer range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.substr(0, 200));
    auto decoded = core::DecodeEvents(c.json);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().message, c.error);
  }
}

// Odd texts inside strings are kept readable rather than failing the poll.
TEST(EventDecoding, TextsAreKeptAsUtf8) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string raw;  // between the Detail's quotes
    std::string detail;
  };
  // Invalid bytes and unpaired surrogate escapes become U+FFFD rather than errors, while valid
  // UTF-8 and escapes pass through.
  const Case cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {R"(\u00e9\u20AC\ud83d\ude00\u0000)",
       std::string("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\0", 10)},
      {R"(\"\\\/\b\f\n\r\t)", "\"\\/\b\f\n\r\t"},
      // Not UTF-8 (Latin-1, cut or overlong sequences, encoded surrogates):
      // each longest valid start becomes one U+FFFD.
      {"Temp 80\xB0" "C", "Temp 80" + fffd + "C"},
      {"a\xE2\x82", "a" + fffd},
      {"a\xE2\x82z", "a" + fffd + "z"},
      {"\xC0\xAF", fffd + fffd},
      {"\xED\xA0\x80", fffd + fffd + fffd},
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      // Surrogate escapes without their other half.
      {R"(\ud800x)", fffd + "x"},
      {R"(\udc00)", fffd},
      {R"(\ud800\ud800\udc00)", fffd + "\xF0\x90\x80\x80"},
      {R"(\ud800\n)", fffd + "\n"},
      {R"(\ud800)", fffd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    auto decoded = core::DecodeEvents(Doc(EventWith("Detail", "\"" + c.raw + "\"")));
    ASSERT_TRUE(decoded) << decoded.error().message;
    ASSERT_EQ(decoded->events.size(), 1u);
    EXPECT_EQ(decoded->events[0].Detail, c.detail);
  }
  // A byte order mark, as some Windows tools write one.
  auto bom = core::DecodeEvents("\xEF\xBB\xBF" + Doc(kEvent));
  ASSERT_TRUE(bom) << bom.error().message;
  EXPECT_EQ(bom->events.size(), 1u);
}

// Mangled copies of real output: the reader must agree with a reference JSON
// parser on what is JSON, and with a decoding through its document tree on
// what the events are.
TEST(EventDecoding, AgreesWithAReferenceParser) {
  const std::vector<std::string> bases = {
      Doc(std::string(kEvent) + "," + EventWith("Id", "-0.5e1") + "," +
          EventWith("Detail", R"("a\"b\\c\/d \t")")),
      R"({"Other":[true,false,null,{"x":[]}],"Result":[)" + std::string(kEvent) +
          R"(],"n":-12.5E+3})",
      "{ \"Result\" : [ ] , \"x\" : { } }",
  };
  const std::string alphabet = "{}[]\",:0123456789-+.eEtrfalsn \\/\t\nxA";
  // A fixed seed keeps the mutations the same on every run, so a failing text can be reproduced.
  std::mt19937 rng(20240305);
  int accepted = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string text = bases[i % bases.size()];
    // Each text gets one to three edits: delete one byte, insert one alphabet character, or repeat
    // up to seven bytes in place. A length of zero leaves the text as it was.
    for (int m = 1 + static_cast<int>(rng() % 3); m > 0; --m) {
      const size_t at = rng() % (text.size() + 1);
      switch (rng() % 3) {
        case 0:
          if (at < text.size()) text.erase(at, 1);
          break;
        case 1: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
        case 2:
          if (at < text.size()) text.insert(at, text.substr(at, rng() % 8));
          break;
      }
    }
    if (text.find("\\u") != text.npos) continue;  // lone surrogates: we mend, it refuses
    SCOPED_TRACE(text);
    auto ours = core::DecodeEvents(text);
    // A shape error still means the syntax was accepted. Only messages starting with "invalid
    // JSON" count as syntax failures, which is the only question nlohmann::json::accept answers.
    const bool ourSyntaxOk = ours || !ours.error().message.starts_with("invalid JSON");
    ASSERT_EQ(ourSyntaxOk, nlohmann::json::accept(text)) << (ours ? "" : ours.error().message);
    if (!ours) continue;
    ++accepted;
    nlohmann::json doc = nlohmann::json::parse(text);
    std::vector<EventResult> want;
    // Floats are cut toward zero, as the reader does, so -0.5e1 becomes -5 on both sides.
    auto integer = [](const nlohmann::json& v) {
      return v.is_number_float() ? static_cast<int64_t>(std::trunc(v.get<double>()))
                                 : v.get<int64_t>();
    };
    // A text without "Result" can only succeed here as an empty object; the default empty array
    // gives the same empty list the reader returned.
    for (const auto& e : doc.value("Result", nlohmann::json::array()))
      want.push_back({integer(e["Id"]), integer(e["Epoch"]), e["Severity"], e["Component"],
                      integer(e["ComponentId"]), e["Detail"]});
    EXPECT_EQ(ours->events, want);
  }
  // At least 100 of the 4000 mutated texts must decode, so the event comparison is not left with
  // too few cases.
  EXPECT_GT(accepted, 100) << "the mutations should leave a fair share intact";
}

TEST(EventDecoding, FromAStreamAsFromText) {
  std::string json = Doc(std::string(kEvent) + "," + kEvent);
  std::istringstream in(json);
  auto streamed = core::DecodeEvents(in);
  auto direct = core::DecodeEvents(json);
  ASSERT_TRUE(streamed && direct);
  EXPECT_EQ(streamed->events, direct->events);
  std::istringstream bad("{\"Result\":");
  EXPECT_FALSE(core::DecodeEvents(bad));
}

// A stream that hands out its text a few bytes at a time, as a pipe may.
class PieceBuf : public std::streambuf {
 public:
  PieceBuf(std::string text, size_t piece) : text_(std::move(text)), piece_(piece) {}

 protected:
  // Each call exposes the next piece of text_ in place through setg and returns its first byte
  // without consuming it, as underflow must. Past the end it reports eof. Pieces of one byte split
  // escapes and multi-byte UTF-8 sequences across reads.
  int_type underflow() override {
    if (at_ >= text_.size()) return traits_type::eof();
    char* p = text_.data() + at_;
    const size_t n = std::min(piece_, text_.size() - at_);
    at_ += n;
    setg(p, p, p + n);
    return traits_type::to_int_type(*p);
  }

 private:
  std::string text_;
  // at_ is the offset of the first byte not yet handed out.
  size_t piece_, at_ = 0;
};

TEST(EventDecoding, PieceBoundariesChangeNothing) {
  // The texts cover success and failure alike: escapes, surrogates, multi-byte and cut UTF-8, a
  // byte order mark, trailing text, a raw line break, an out-of-range number, an unfinished
  // surrogate and empty or blank input.
  const std::string texts[] = {
      Doc(std::string(kEvent) + "," +
          EventWith("Detail", "\"caf\\u00e9 \\ud83d\\ude00 \\\"q\\\" \\\\ \\n \xE2\x82\xAC "
                              "\xF0\x9F\x98\x80 \xE2\x82\"") +
          "," + EventWith("Id", "-12.75e1")),
      "\xEF\xBB\xBF {\n \"x\": [true, false, null, {\"y\": -0.0}],\n \"Result\": []\n}\n",
      Doc(std::string(kEvent)) + " x",
      "{\"a\":\n\"line\nbreak\"}",
      R"({"Result": [{"Id": 1e400}]})",
      R"({"a": "\ud800)",
      "",
      "   ",
  };
  for (const std::string& text : texts) {
    auto whole = core::DecodeEvents(text);
    // Each piece size must give the same events, empty_object flag or error message as reading the
    // whole text at once.
    for (size_t piece : {1, 2, 3, 5, 64}) {
      SCOPED_TRACE(text + " in pieces of " + std::to_string(piece));
      PieceBuf buf(text, piece);
      std::istream in(&buf);
      auto pieces = core::DecodeEvents(in);
      ASSERT_EQ(pieces.has_value(), whole.has_value());
      if (whole) {
        EXPECT_EQ(pieces->events, whole->events);
        EXPECT_EQ(pieces->empty_object, whole->empty_object);
      } else {
        EXPECT_EQ(pieces.error().message, whole.error().message);
      }
    }
  }
}

// --- Retrieval with a real tool --------------------------------------------

// A norvexctl of our own on PATH: it notes its arguments in calls.txt, prints
// out.txt, writes err.txt to standard error and exits with the given code.
class Retrieval : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script's folder goes first on PATH, so it is found before any installed tool; path_
    // supplies the earlier value.
    const char sep = OnWindows() ? ';' : ':';
    (void)platform::SetEnv("PATH", dir_.string() + sep + path_.old().value_or(""));
  }
  void Tool(const std::string& out, int code = 0, const std::string& err = "") {
    std::ofstream(dir_ / "out.txt", std::ios::binary) << out;
    std::ofstream(dir_ / "err.txt", std::ios::binary) << err;
    if (OnWindows()) {
      // %~dp0 is the batch file's own folder with a trailing backslash, and %* is every argument;
      // no space before >> keeps a trailing space out of the noted call.
      Script("echo %*>>\"%~dp0calls.txt\"\r\n"
             "type \"%~dp0out.txt\"\r\n"
             "type \"%~dp0err.txt\" 1>&2\r\n"
             "exit /b " + std::to_string(code));
    } else {
      // $0's folder is used so the files are found whatever the working directory is.
      Script("d=$(dirname \"$0\")\n"
             "echo \"$*\" >> \"$d/calls.txt\"\n"
             "cat \"$d/out.txt\"\n"
             "cat \"$d/err.txt\" >&2\n"
             "exit " + std::to_string(code));
    }
  }
  // A tool that never ends, or never stops writing.
  void Endless(bool writing) {
    if (OnWindows()) Script(std::string(":again\r\n") + (writing ? "echo " + std::string(200, 'x') + "\r\n" : "") + "goto again");
    else Script(writing ? "exec yes" : "exec sleep 60");
  }
  void Script(const std::string& body) {
    if (OnWindows()) {
      std::ofstream(dir_ / "norvexctl.bat", std::ios::binary) << "@echo off\r\n" << body << "\r\n";
    } else {
      std::ofstream(dir_ / "norvexctl") << "#!/bin/sh\n" << body << "\n";
      // owner_all gives the owner the execute bit, without which the shell script could not be run
      // through PATH.
      fs::permissions(dir_ / "norvexctl", fs::perms::owner_all);
    }
  }

  std::vector<std::string> Calls() const {
    std::ifstream in(dir_ / "calls.txt", std::ios::binary);
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      calls.push_back(line);
    }
    return calls;
  }

  testsupport::EnvGuard path_{"PATH"};
  testsupport::TempFolder folder_{"norvex-events-tool-"};
  fs::path dir_ = folder_.dir();
};

TEST_F(Retrieval, SeverityPicksTheArguments) {
  struct Case {
    std::string configured;
    std::string word;  // the tool's severity argument; "" when no tool may run
  };
  // Matching ignores case but needs the exact word: a leading or trailing space, "information" or
  // "err" are refused. An empty value falls back to INFO, and WARNING maps to WARN.
  const Case cases[] = {
      {"", "INFO"},       {"info", "INFO"},   {"INFO", "INFO"},     {"Warning", "WARN"},
      {"WARNING", "WARN"}, {"warn", "WARN"},  {"WARN", "WARN"},     {"ERROR", "ERROR"},
      {"Error", "ERROR"},  {" info", ""},     {"Critical", ""},     {"information", ""},
      {"err", ""},         {"INFO ", ""},
  };
  Tool(R"({"Result":[]})");
  for (const Case& c : cases) {
    SCOPED_TRACE("severity \"" + c.configured + "\"");
    // The calls file is removed for each case, so Calls shows only that case's run, or nothing
    // when no tool ran.
    fs::remove(dir_ / "calls.txt");
    std::string lowered = c.configured;
    // The logged severity is the configured text lowered, so "Warning" appears as "warning".
    for (char& ch : lowered) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::vector<std::string> want{
        c.configured.empty()
            ? "[DEBUG] Get Trevalon events with severity: set into default severity info"
            : "[DEBUG] Get Trevalon events with severity: " + lowered};
    LogCapture log;
    auto events = core::GetEventsBySeverity(c.configured);
    if (c.word.empty()) {
      want.push_back("[ERROR] Invalid severity: " + lowered +
                     ", (please use INFO, WARN/WARNING, ERROR, case-insensitive)");
      EXPECT_FALSE(events);
      EXPECT_EQ(Calls(), std::vector<std::string>{});
    } else {
      ASSERT_TRUE(events);
      EXPECT_TRUE(events->empty());
      EXPECT_EQ(Calls(), std::vector<std::string>{"list event -s " + c.word + " --format json"});
    }
    EXPECT_EQ(log.Lines(), want);
  }
}

TEST_F(Retrieval, OutcomesAndTheirLogLines) {
  // Fractional Id and ComponentId are cut toward zero, so this event comes back with id 41.
  const std::string event = R"({"Id":41.9,"Epoch":1700000000,"Severity":"ERROR","Component":"Battery","ComponentId":-2.5,"Detail":"Battery has failed"})";
  const std::string notFound = OnWindows() ? "executable file not found in %PATH%"
                                           : "executable file not found in $PATH";
  struct Case {
    const char* name;
    std::function<void()> install;
    platform::RunLimits limits;
    std::optional<std::vector<int64_t>> ids;
    std::string logged;  // after the severity line; "" for none
  };
  // Half a second and 4096 bytes end the endless tools quickly.
  const platform::RunLimits small{500ms, 4096};
  // An exit status other than 0 fails the run even when the output is valid JSON, while standard
  // error alone after exit 0 neither fails nor logs. An empty object fails here but, as a later
  // test shows, is an empty list through GetNorvexEvents. The flooding case is given 30 s so the
  // byte limit, not the timeout, ends it.
  const Case cases[] = {
      {"events", [&] { Tool(Doc(event + "," + EventWith("Id", "7")), 0, "a warning\n"); }, {},
       std::vector<int64_t>{41, 7}, ""},
      {"empty list", [&] { Tool(R"({"Result":[]})"); }, {}, std::vector<int64_t>{}, ""},
      {"empty object", [&] { Tool(" {}\n"); }, {}, std::nullopt,
       "[DEBUG] Get info Events: Empty results"},
      {"valid JSON, then exit status 2", [&] { Tool(Doc(event), 2, "controller busy\n"); }, {},
       std::nullopt, "[ERROR] Get info Events Failed: exit status 2"},
      {"exit status 0 and no output", [&] { Tool(""); }, {}, std::nullopt,
       "[ERROR] Get info Events Failed: invalid JSON: the output is empty"},
      {"broken JSON", [&] { Tool(R"({"Result": [{"Id": 1, "Epoch": )"); }, {}, std::nullopt,
       "[ERROR] Get info Events Failed: invalid JSON at line 1, column 32: unexpected end of "
       "input; expected a value"},
      {"wrong shape", [&] { Tool(Doc(event + "," + EventWithout("Severity"))); }, {}, std::nullopt,
       "[ERROR] Get info Events Failed: unexpected norvexctl output: Result[1] has no "
       "\"Severity\""},
      {"not found", [&] { fs::remove(dir_ / (OnWindows() ? "norvexctl.bat" : "norvexctl")); }, {},
       std::nullopt, "[ERROR] Get info Events Failed: exec: \"norvexctl\": " + notFound},
      {"hangs", [&] { Endless(false); }, small, std::nullopt,
       "[ERROR] Get info Events Failed: norvexctl timed out after 500ms and was killed"},
      {"floods", [&] { Endless(true); }, {30s, 4096}, std::nullopt,
       "[ERROR] Get info Events Failed: norvexctl wrote more than 4096 bytes to standard output "
       "and was killed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.install();
    LogCapture log;
    // An empty severity takes the default, so every case shares the same first log line.
    auto events = core::GetEventsBySeverity("", c.limits);
    ASSERT_EQ(events.has_value(), c.ids.has_value());
    if (events) {
      EXPECT_EQ(IdsOf(*events), *c.ids);
    }
    std::vector<std::string> want{
        "[DEBUG] Get Trevalon events with severity: set into default severity info"};
    if (!c.logged.empty()) want.push_back(c.logged);
    EXPECT_EQ(log.Lines(), want);
  }
}

TEST_F(Retrieval, FullRecordsAndTheConfiguredRoad) {
  Tool(Doc(std::string(kEvent)));
  // An empty configuration: the default severity.
  auto events = core::GetNorvexEvents(core::MailConfiguration());
  ASSERT_TRUE(events);
  EXPECT_EQ(*events,
            (std::vector<EventResult>{{12, 1700000000, "WARN", "PhysicalDisk", 3, "Predictive failure"}}));
  EXPECT_EQ(Calls(), std::vector<std::string>{"list event -s INFO --format json"});

  // The configured severity, in the configuration's own letter case.
  auto config = core::ParseConfiguration("[Event]\nSeverity = \"Warning\"\n");
  ASSERT_TRUE(config) << config.error().message;
  fs::remove(dir_ / "calls.txt");
  ASSERT_TRUE(core::GetNorvexEvents(*config));
  EXPECT_EQ(Calls(), std::vector<std::string>{"list event -s WARN --format json"});
}

// The poll's road: a failure comes back as the message of the line it
// logged; an empty answer ({}) is an empty list.
TEST_F(Retrieval, TheConfiguredRoadReturnsTheFailureItLogged) {
  // The section and key are written in lower case, and the assertion requires that this still
  // parses, so only the severity word is refused.
  auto critical = core::ParseConfiguration("[event]\nseverity = \"Critical\"\n");
  ASSERT_TRUE(critical) << critical.error().message;
  struct Case {
    const char* name;
    std::function<void()> install;
    core::MailConfiguration config;
    std::string error;  // "" when it succeeds with an empty list
  };
  const Case cases[] = {
      {"exit status 2", [&] { Tool(Doc(std::string(kEvent)), 2, "controller busy\n"); }, {},
       "Get info Events Failed: exit status 2"},
      {"unknown severity", [&] { Tool(R"({"Result":[]})"); }, *critical,
       "Invalid severity: critical, (please use INFO, WARN/WARNING, ERROR, case-insensitive)"},
      {"empty object", [&] { Tool(" {}\n"); }, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.install();
    LogCapture log;
    auto events = core::GetNorvexEvents(c.config);
    if (c.error.empty()) {
      ASSERT_TRUE(events) << events.error().message;
      EXPECT_TRUE(events->empty());
      continue;
    }
    ASSERT_FALSE(events);
    EXPECT_EQ(events.error().message, c.error);
    ASSERT_FALSE(log.Lines().empty());
    // The returned error must be the text of the last logged error line, after its "[ERROR] "
    // prefix.
    EXPECT_EQ(log.Lines().back(), "[ERROR] " + c.error);
  }
}

TEST_F(Retrieval, NorvexctlCmdReportsWhatTheToolSaid) {
  Tool("{}", 0, "note from the tool\n");
  std::string seen;
  // The reader gets the tool's standard output as a stream, while standard error is returned in
  // message.
  auto keep = [&](std::istream& out) -> norvex::Status {
    seen.assign(std::istreambuf_iterator<char>(out), {});
    return std::nullopt;
  };
  core::NorvexctlReply ok = core::NorvexctlCmd({"list"}, keep);
  EXPECT_FALSE(ok.error);
  EXPECT_EQ(seen, "{}");
  EXPECT_EQ(ok.message, "note from the tool\n");

  auto refuse = [](std::istream&) -> norvex::Status { return norvex::MakeError("bad"); };
  core::NorvexctlReply bad = core::NorvexctlCmd({"list"}, refuse);
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->message, "bad");
  // When the reader fails, its error is returned and message becomes the fixed "Unmarshal Error"
  // instead of the tool's standard error.
  EXPECT_EQ(bad.message, "Unmarshal Error");

  // A failed run wins over the reader, and keeps the tool's standard error.
  Tool("{}", 3, "controller busy\n");
  core::NorvexctlReply failed = core::NorvexctlCmd({"list"}, refuse);
  ASSERT_TRUE(failed.error);
  // With exit status 3 the run's failure is reported instead of the reader's error, and message
  // still starts with what the tool wrote to standard error.
  EXPECT_EQ(failed.error->message, "exit status 3");
  EXPECT_TRUE(failed.message.starts_with("controller busy"));
}

}  // namespace
