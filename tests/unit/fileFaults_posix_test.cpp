// File-system failures made on purpose: the system calls of the POSIX file
// layer fail as a chosen call and error say, for root as for anyone.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "configTestSupport.h"
#include "core/configParser.h"
#include "core/latestEventId.h"
#include "logger/fileWriter.h"
#include "platform/fileCalls_posix.h"
#include "platform/clock.h"
#include "platform/fs.h"

namespace {

using configtest::LogCapture;
using configtest::TempDir;
using Texts = std::vector<std::string>;

// Fails every call of one kind on the files whose path holds `part` (a
// descriptor counts from its open on), with `error`. Other files, the log
// that tells of the failure among them, are left alone.
class FailCalls {
 public:
  FailCalls(const char* call, int error, std::string part) : saved_(platform::fileCalls) {
    std::lock_guard lock(mu_);
    state_ = {call, error, std::move(part), {}, 0};
    instance_ = this;
    platform::FileCalls& c = platform::fileCalls;
    c.open = [](const char* p, int f, mode_t m) {
      if (Fails("open", p)) return -1;
      const int fd = saved().open(p, f, m);
      std::lock_guard lock(mu_);
      if (fd >= 0 && std::string_view(p).find(state_.part) != std::string_view::npos)
        state_.fds.insert(fd);
      return fd;
    };
    c.write = [](int fd, const void* d, size_t n) -> ssize_t {
      return Fails("write", fd) ? -1 : saved().write(fd, d, n);
    };
    c.fsync = [](int fd) { return Fails("fsync", fd) ? -1 : saved().fsync(fd); };
    c.close = [](int fd) {
      const bool fail = Fails("close", fd);
      {
        std::lock_guard lock(mu_);
        state_.fds.erase(fd);
      }
      const int r = saved().close(fd);  // Linux frees the descriptor even when close fails
      return fail ? -1 : r;
    };
    c.rename = [](const char* a, const char* b) { return Fails("rename", a) ? -1 : saved().rename(a, b); };
    c.unlink = [](const char* p) { return Fails("unlink", p) ? -1 : saved().unlink(p); };
  }
  ~FailCalls() {
    platform::fileCalls = saved_;
    std::lock_guard lock(mu_);
    instance_ = nullptr;
  }
  FailCalls(const FailCalls&) = delete;
  FailCalls& operator=(const FailCalls&) = delete;

  int failed() const {
    std::lock_guard lock(mu_);
    return state_.failed;
  }

 private:
  struct State {
    const char* call;
    int error;
    std::string part;
    std::set<int> fds;  // open descriptors of matching files
    int failed;
  };
  static const platform::FileCalls& saved() { return instance_->saved_; }
  static bool Fails(const char* call, const char* path) {
    std::lock_guard lock(mu_);
    return std::string_view(path).find(state_.part) != std::string_view::npos && Count(call);
  }
  static bool Fails(const char* call, int fd) {
    std::lock_guard lock(mu_);
    return state_.fds.contains(fd) && Count(call);
  }
  static bool Count(const char* call) {
    if (std::strcmp(call, state_.call) != 0) return false;
    ++state_.failed;
    errno = state_.error;
    return true;
  }

  const platform::FileCalls saved_;
  static inline std::mutex mu_;
  static inline State state_;
  static inline FailCalls* instance_ = nullptr;
};

constexpr char kRecorded[] = R"({"MdEventId":-1,"EventId":1})";

// Every step of the progress write that fails leaves the recorded progress
// whole and no temporary file, and says which step failed.
TEST(ProgressWriteFaults, EachFailedStepKeepsTheRecordAndLogsIt) {
  const struct {
    const char* call;
    int error;
    const char* logged;  // the failure's text, after the action
  } cases[] = {
      {"open", EMFILE, "open "},  {"write", ENOSPC, "write "}, {"fsync", EIO, "sync "},
      {"close", EIO, "close "},   {"rename", EIO, "rename "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    TempDir dir;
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
      {"open", ENOSPC, "can't open new logfile: open ", false},
      {"write", ENOSPC, "write ", false},
      {"rename", EIO, "can't rename log file: rename ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    TempDir dir;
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
  TempDir dir;
  const std::string path = dir.Path("notifier.log");
  int64_t tick = 0;  // backup names a second apart
  logger::FileWriter writer({.path = path, .max_size = 12, .max_backups = 1, .now = [&] {
                               return platform::FromUnixSeconds(1700000000 + tick++);
                             }});
  FailCalls fail("unlink", EIO, "notifier-");
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(writer.Write("line " + std::to_string(i) + "\n"));
    writer.WaitForCleanup();
  }
  EXPECT_EQ(dir.Read("notifier.log"), "line 2\n");
  EXPECT_EQ(dir.Names().size(), 3u);  // both backups kept
  EXPECT_GE(fail.failed(), 1);
}

}  // namespace
