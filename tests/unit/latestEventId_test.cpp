#include "core/latestEventId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "logCapture.h"
#include "core/configParser.h"

namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;

struct Decode {
  std::string json;
  int64_t md_event_id;
  int64_t event_id;
  const char* error;  // the reader's text, or "" for none
};

const char kString[] = "json: cannot unmarshal string into field LatestEventId.EventId of type int64";

TEST(LatestEventIdLoad, DecodeRules) {
  const Decode cases[] = {
      // accepted forms
      {R"({"MdEventId":-1,"EventId":57})", -1, 57, ""},
      {R"({"eventid":57})", -1, 57, ""},
      {"{\"EventId\":57}\n", -1, 57, ""},
      {" \t\r\n{ \"MdEventId\" : 3 ,\n \"EventId\" : 57 }\r\n", 3, 57, ""},
      {R"({"EVENTID":9223372036854775807,"mdeventid":-9223372036854775808})", INT64_MIN,
       INT64_MAX, ""},
      {R"({"EventId":-0})", -1, 0, ""},
      {R"({})", -1, -1, ""},
      {"null", -1, -1, ""},
      {" null\n", -1, -1, ""},
      // keys: exact match, else ASCII case-insensitive; later duplicates win
      {R"({"EventId":57,"EventId":58})", -1, 58, ""},
      {R"({"eventid":1,"EventId":2})", -1, 2, ""},
      {R"({"EventId":2,"eventid":1})", -1, 1, ""},
      {R"({"\u0045ventId":5})", -1, 5, ""},
      {R"({"Event Id":5,"EventId\u0000":6,"Other":7})", -1, -1, ""},
      {R"({"Other":{"deep":[1,{"a":[]},"}"]},"EventId":5})", -1, 5, ""},
      // null leaves a field alone
      {R"({"EventId":null,"MdEventId":3})", 3, -1, ""},
      {R"({"EventId":5,"EventId":null})", -1, 5, ""},
      // wrong type or range: the field stays, the other keys are still read
      {R"({"EventId":"57"})", -1, -1, kString},
      {R"({"EventId":57.0})", -1, -1,
       "json: cannot unmarshal number 57.0 into field LatestEventId.EventId of type int64"},
      {R"({"EventId":5e2})", -1, -1,
       "json: cannot unmarshal number 5e2 into field LatestEventId.EventId of type int64"},
      {R"({"EventId":9223372036854775808})", -1, -1,
       "json: cannot unmarshal number 9223372036854775808 into field LatestEventId.EventId of "
       "type int64"},
      {R"({"EventId":-9223372036854775809})", -1, -1,
       "json: cannot unmarshal number -9223372036854775809 into field LatestEventId.EventId of "
       "type int64"},
      {R"({"EventId":true})", -1, -1,
       "json: cannot unmarshal bool into field LatestEventId.EventId of type int64"},
      {R"({"EventId":[1]})", -1, -1,
       "json: cannot unmarshal array into field LatestEventId.EventId of type int64"},
      {R"({"EventId":{}})", -1, -1,
       "json: cannot unmarshal object into field LatestEventId.EventId of type int64"},
      {R"({"MdEventId":"x","EventId":57})", -1, 57,
       "json: cannot unmarshal string into field LatestEventId.MdEventId of type int64"},
      {R"({"EventId":1,"EventId":"x"})", -1, 1, kString},
      {R"({"EventId":"x","MdEventId":true})", -1, -1, kString},  // the first error is told
      // other top-level values
      {"[1,2]", -1, -1, "json: cannot unmarshal array into value of type LatestEventId"},
      {R"("57")", -1, -1, "json: cannot unmarshal string into value of type LatestEventId"},
      {"57", -1, -1, "json: cannot unmarshal number into value of type LatestEventId"},
      {"false", -1, -1, "json: cannot unmarshal bool into value of type LatestEventId"},
      // syntax errors leave the record untouched
      {"", -1, -1, "unexpected end of JSON input"},
      {" \n", -1, -1, "unexpected end of JSON input"},
      {R"({"EventId":57)", -1, -1, "unexpected end of JSON input"},
      {R"({"EventId":)", -1, -1, "unexpected end of JSON input"},
      {R"({"EventId":57} {"EventId":58})", -1, -1,
       "invalid character '{' after top-level value"},
      {R"({"EventId":57}x)", -1, -1, "invalid character 'x' after top-level value"},
      {"\xEF\xBB\xBF{\"EventId\":57}", -1, -1,
       "invalid character '\\xef' looking for beginning of value"},
      {R"({"EventId":57,})", -1, -1,
       "invalid character '}' looking for beginning of object key string"},
      {R"({EventId:57})", -1, -1,
       "invalid character 'E' looking for beginning of object key string"},
      {R"({"EventId" 57})", -1, -1, "invalid character '5' after object key"},
      {R"({"EventId":057})", -1, -1, "invalid character '5' after object key:value pair"},
      {R"({"EventId":-})", -1, -1, "invalid character '}' in numeric literal"},
      {R"({"EventId":+1})", -1, -1, "invalid character '+' looking for beginning of value"},
      {R"({"EventId":1.})", -1, -1,
       "invalid character '}' after decimal point in numeric literal"},
      {R"({"EventId":1e})", -1, -1, "invalid character '}' in exponent of numeric literal"},
      {R"({"EventId":tru})", -1, -1, "invalid character '}' in literal true (expecting 'e')"},
      {R"({"EventId":5,"x":[1,]})", -1, -1,
       "invalid character ']' looking for beginning of value"},
      {R"({"EventId":5,"x":[1 2]})", -1, -1, "invalid character '2' after array element"},
      {"{\"EventId\":5,\"x\":\"a\x01\"}", -1, -1, "invalid character '\\x01' in string literal"},
      {R"({"EventId":5,"x":"\q"})", -1, -1, "invalid character 'q' in string escape code"},
      {R"({"EventId":5,"x":"\u12G4"})", -1, -1,
       "invalid character 'G' in \\u hexadecimal character escape"},
      {R"({"EventId":5,"x":'a'})", -1, -1,
       "invalid character '\\'' looking for beginning of value"},
  };
  for (const Decode& c : cases) {
    SCOPED_TRACE(c.json);
    core::LatestEventId id;
    norvex::Status err = core::DecodeLatestEventId(c.json, id);
    EXPECT_EQ(id, (core::LatestEventId{c.md_event_id, c.event_id}));
    EXPECT_EQ(err ? err->message : "", c.error);
  }
}

TEST(LatestEventIdLoad, DeepNestingIsReadWithoutRecursion) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  core::LatestEventId id;
  EXPECT_FALSE(core::DecodeLatestEventId(R"({"x":)" + deep + R"(,"EventId":5})", id));
  EXPECT_EQ(id.EventId, 5);
}

TEST(LatestEventIdLoad, FileContentsAndTheirLogLines) {
  struct Case {
    std::string content;
    core::LatestEventId id;
    Texts lines;
  };
  const Case cases[] = {
      {R"({"MdEventId":-1,"EventId":57})", {-1, 57}, {}},
      {"{\"eventid\":57}\r\n", {-1, 57}, {}},
      {"null", {-1, -1}, {}},
      {"", {-1, -1}, {"[ERROR] Unmarshal Latest Event ID Failed: unexpected end of JSON input"}},
      {R"({"MdEventId":"x","EventId":57})",
       {-1, 57},
       {"[ERROR] Unmarshal Latest Event ID Failed: json: cannot unmarshal string into field "
        "LatestEventId.MdEventId of type int64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    TempFolder dir;
    LogCapture log;
    dir.Write("latest_event_id", c.content);
    EXPECT_EQ(core::LoadLatestEventId(dir.path()), c.id);
    EXPECT_EQ(log.Lines(), c.lines);
  }
}

TEST(LatestEventIdLoad, MissingFileOrFolder) {
  TempFolder dir;
  LogCapture log;
  const std::string in_missing_folder = platform::JoinPath(dir.Path("conf"), "latest_event_id");
  EXPECT_EQ(core::LoadLatestEventId(dir.path()), core::LatestEventId{});
  EXPECT_EQ(core::LoadLatestEventId(dir.Path("conf")), core::LatestEventId{});
  EXPECT_EQ(log.Lines(),
            (Texts{"[ERROR] Load Latest Event ID: File " + dir.Path("latest_event_id") +
                       " does not exist",
                   "[ERROR] Load Latest Event ID: File " + in_missing_folder + " does not exist"}));
}

TEST(LatestEventIdLoad, UnreadableFile) {
  TempFolder dir;
  LogCapture log;
  // A folder of that name has a status but cannot be read as a file.
  ASSERT_FALSE(platform::MakeDirectories(dir.Path("latest_event_id"), 0755));
  EXPECT_EQ(core::LoadLatestEventId(dir.path()), core::LatestEventId{});
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("[ERROR] Load Latest Event ID Failed: ")) << lines[0];
  EXPECT_NE(lines[0].find(dir.Path("latest_event_id") + ": "), std::string::npos) << lines[0];
}

// The time of the last mailed event is one more key; a file without it (an
// older release's) keeps it unknown, and an older release reading the new file
// skips the key it does not know.
TEST(LatestEventIdDecode, TheLastMailedTime) {
  const std::tuple<std::string, std::optional<int64_t>, std::string> cases[] = {
      {R"({"MdEventId":-1,"EventId":57})", std::nullopt, ""},
      {R"({"MdEventId":-1,"EventId":57,"Epoch":1678169109})", 1678169109, ""},
      {R"({"EventId":57,"epoch":-5})", -5, ""},
      {R"({"EventId":57,"Epoch":null})", std::nullopt, ""},
      {R"({"EventId":57,"Epoch":"1678169109"})", std::nullopt,
       "json: cannot unmarshal string into field LatestEventId.Epoch of type int64"},
  };
  for (const auto& [json, epoch, error] : cases) {
    SCOPED_TRACE(json);
    core::LatestEventId id;
    norvex::Status err = core::DecodeLatestEventId(json, id);
    EXPECT_EQ(id, (core::LatestEventId{-1, 57, epoch}));
    EXPECT_EQ(err ? err->message : "", error);
  }
}

TEST(LatestEventIdWrite, CompactFormReplacesTheOldContent) {
  const std::pair<core::LatestEventId, std::string> writes[] = {
      {{-1, 1234}, R"({"MdEventId":-1,"EventId":1234})"},
      {{-1, 7}, R"({"MdEventId":-1,"EventId":7})"},
      {{INT64_MIN, INT64_MAX},
       R"({"MdEventId":-9223372036854775808,"EventId":9223372036854775807})"},
      {{0, 0}, R"({"MdEventId":0,"EventId":0})"},
      {{-1, 1234, 1678169109}, R"({"MdEventId":-1,"EventId":1234,"Epoch":1678169109})"},
      {{-1, 5, -1}, R"({"MdEventId":-1,"EventId":5,"Epoch":-1})"},
  };
  TempFolder dir;
  LogCapture log;
  for (const auto& [id, content] : writes) {
    core::UpdateLatestEventId(id, dir.path());
    EXPECT_EQ(dir.Read("latest_event_id"), content);
    EXPECT_EQ(core::LoadLatestEventId(dir.path()), id);
    EXPECT_EQ(dir.Names(), Texts{"latest_event_id"});  // no temporary file left
  }
  core::UpdateLatestEventId({0, 0}, dir.path());
  EXPECT_EQ(dir.Read("latest_event_id").size(), 27u);
  core::UpdateLatestEventId({-1, 1234}, dir.path());
  EXPECT_EQ(dir.Read("latest_event_id").size(), 31u);
  EXPECT_EQ(log.Lines(), Texts{});
}

TEST(LatestEventIdWrite, MissingFolderIsLoggedAndNotCreated) {
  TempFolder dir;
  LogCapture log;
  const std::string folder = dir.Path("conf");
  for (int i = 0; i < 2; ++i) core::UpdateLatestEventId({-1, 5}, folder);
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("[ERROR] Write Latest Event ID Failed: ")) << line;
    EXPECT_NE(line.find(platform::JoinPath(folder, "latest_event_id")), std::string::npos) << line;
  }
  EXPECT_EQ(dir.Names(), Texts{});
}

TEST(LatestEventIdWrite, FailedRenameLeavesTheTargetAndNoTemporaryFile) {
  TempFolder dir;
  // A folder with content stands where the file should go: the rename fails.
  ASSERT_FALSE(platform::MakeDirectories(dir.Path("latest_event_id"), 0755));
  dir.Write(platform::JoinPath("latest_event_id", "x"), "x");
  LogCapture log;
  core::UpdateLatestEventId({-1, 5}, dir.path());
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("[ERROR] Write Latest Event ID Failed: rename ")) << lines[0];
  EXPECT_EQ(dir.Read(platform::JoinPath("latest_event_id", "x")), "x");
  EXPECT_EQ(dir.Names(), Texts{"latest_event_id"});
}

}  // namespace

namespace {

TEST(LatestEventIdWrite, StaleTemporaryFilesAreRemovedAndNothingElse) {
  TempFolder dir;
  const Texts stale = {"latest_event_id.tmp-4242-0", "latest_event_id.tmp-1-17"};
  const Texts kept = {"corvane.toml",          "latest_event_id",
                      "latest_event_id.tmp-",  "latest_event_id.tmp-12",
                      "latest_event_id.tmp-x-1", "latest_event_id.tmp-1-2.bak",
                      "other.tmp-1-2"};
  for (const std::string& name : stale) dir.Write(name, "{}");
  for (const std::string& name : kept) dir.Write(name, "{}");
  ASSERT_FALSE(platform::MakeDirectories(dir.Path("latest_event_id.tmp-9-9"), 0755));
  core::RemoveStaleLatestEventIdFiles(dir.path());
  Texts left = kept;
  left.push_back("latest_event_id.tmp-9-9");  // a folder is not ours to remove
  std::sort(left.begin(), left.end());
  EXPECT_EQ(dir.Names(), left);
}

}  // namespace
