// File-system failures made on purpose: the system calls of the file layer
// fail as a chosen call and error say, for root and administrators too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logCapture.h"
#include "core/latestEventId.h"
#include "failFileCalls.h"
#include "logger/fileWriter.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;
using FailCalls = testsupport::FailFileCalls;
const testsupport::FaultErrors& kErr = testsupport::kFaultErrors;

constexpr char kRecorded[] = R"({"MdEventId":-1,"EventId":1})";

// Every step of the progress write that fails leaves the recorded progress
// whole and no temporary file, and says which step failed.
TEST(ProgressWriteFaults, EachFailedStepKeepsTheRecordAndLogsIt) {
  const struct {
    const char* call;
    int error;
    const char* logged;  // the failure's text, after the action
  } cases[] = {
      {"open", kErr.tooManyFiles, "open "}, {"write", kErr.diskFull, "write "},
      {"sync", kErr.io, "sync "},           {"close", kErr.io, "close "},
      {"rename", kErr.io, "rename "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    TempFolder dir;
    dir.Write("latest_event_id", kRecorded);
    LogCapture log;
    {
      FailCalls fail(c.call, c.error, "latest_event_id");
      core::UpdateLatestEventId({-1, 9}, dir.path());
      EXPECT_GE(fail.failed(), 1);
    }
    const Texts lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(std::string("[ERROR] Write Latest Event ID Failed: ") + c.logged))
        << lines[0];
    EXPECT_NE(lines[0].find(platform::ErrorText(c.error)), std::string::npos) << lines[0];
    EXPECT_EQ(dir.Read("latest_event_id"), kRecorded);
    EXPECT_EQ(dir.Names(), Texts{"latest_event_id"});
    // The next write, with the system well again, goes through.
    core::UpdateLatestEventId({-1, 9}, dir.path());
    EXPECT_EQ(dir.Read("latest_event_id"), R"({"MdEventId":-1,"EventId":9})");
  }
}

// The log writer: a failed open, write or rotation rename loses the line and
// says why; the next line, with the system well again, is written.
TEST(LogWriterFaults, EachFailedStepLosesTheLineOnly) {
  const struct {
    const char* call;
    int error;
    const char* text;  // the start of the error
    bool existing;     // a full log file is there already (so the line rotates)
  } cases[] = {
      {"open", kErr.diskFull, "can't open new logfile: open ", false},
      {"write", kErr.diskFull, "write ", false},
      {"rename", kErr.io, "can't rename log file: rename ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    TempFolder dir;
    const std::string path = dir.Path("notifier.log");
    if (c.existing) dir.Write("notifier.log", std::string(90, 'x') + "\n");
    logger::FileWriter writer({.path = path, .max_size = 100, .max_backups = 0, .now = {}});
    {
      FailCalls fail(c.call, c.error, "notifier.log");
      const norvex::Status err = writer.Write("lost line\n");
      ASSERT_TRUE(err);
      EXPECT_TRUE(err->message.starts_with(c.text)) << err->message;
      EXPECT_EQ(err->code, c.error);
    }
    ASSERT_FALSE(writer.Write("next line\n"));
    EXPECT_EQ(dir.Read("notifier.log"), "next line\n");
  }
}

// A backup that cannot be deleted stays; the writer goes on.
TEST(LogWriterFaults, FailedCleanupKeepsTheBackupAndWriting) {
  TempFolder dir;
  const std::string path = dir.Path("notifier.log");
  int64_t tick = 0;  // backup names a second apart
  logger::FileWriter writer({.path = path, .max_size = 12, .max_backups = 1, .now = [&] {
                               return platform::FromUnixSeconds(1700000000 + tick++);
                             }});
  FailCalls fail("remove", kErr.io, "notifier-");
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(writer.Write("line " + std::to_string(i) + "\n"));
    writer.WaitForCleanup();
  }
  EXPECT_EQ(dir.Read("notifier.log"), "line 2\n");
  EXPECT_EQ(dir.Names().size(), 3u);  // both backups kept
  EXPECT_GE(fail.failed(), 1);
}

}  // namespace
