// Faults of the configuration and progress files that only POSIX systems can
// stage without special rights: a write cut short, a file that cannot be read.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "logCapture.h"
#include "core/configParser.h"
#include "core/latestEventId.h"

namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;

// Files may grow to `bytes` only while it lives; a write beyond fails with
// EFBIG, as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // Only the soft limit rlim_cur is lowered and rlim_max is left as it was. The destructor can
  // therefore raise the limit back without special rights.
  explicit FileSizeLimit(rlim_t bytes) {
    old_signal_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  // Undoes the constructor in reverse order: the size limit goes back first, then the SIGXFSZ
  // handler.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_signal_);
  }

 private:
  rlimit old_{};
  sighandler_t old_signal_;
};

// The umask can only be read by setting it, so it is set to 0 and the old mask is put straight
// back.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The new content is longer than the 10-byte limit, so the write into the temporary file fails.
// The error names that temporary path, the old file is left as it was, and no temporary file
// remains.
TEST(AtomicReplacePosix, WriteCutShortKeepsTheOldFile) {
  TempFolder dir;
  const std::string old_content = R"({"MdEventId":-1,"EventId":41})";
  dir.Write("latest_event_id", old_content);
  norvex::Status err;
  {
    // The inner scope ends before the checks, so the size limit is lifted before TempFolder reads
    // or removes anything.
    FileSizeLimit limit(10);
    err = platform::WriteFileAtomic(dir.Path("latest_event_id"),
                                    R"({"MdEventId":-1,"EventId":1234})", 0644);
  }
  ASSERT_TRUE(err);
  EXPECT_TRUE(err->message.starts_with("write " + dir.Path("latest_event_id.tmp-"))) << err->message;
  EXPECT_EQ(dir.Read("latest_event_id"), old_content);
  EXPECT_EQ(dir.Names(), Texts{"latest_event_id"});
}

// The first write gets 0644 minus the umask: umask 022 leaves 0644, and umask 077 leaves 0600.
TEST(AtomicReplacePosix, ReplacementKeepsTheAccessRights) {
  TempFolder dir;
  core::UpdateLatestEventId({-1, 1}, dir.path());
  struct stat st {};
  ASSERT_EQ(::stat(dir.Path("latest_event_id").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644 & ~CurrentUmask());

  // After a chmod to 0600, a replacement must keep 0600 instead of applying 0644 and the umask
  // again.
  ASSERT_EQ(::chmod(dir.Path("latest_event_id").c_str(), 0600), 0);
  core::UpdateLatestEventId({-1, 2}, dir.path());
  ASSERT_EQ(::stat(dir.Path("latest_event_id").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(dir.Read("latest_event_id"), R"({"MdEventId":-1,"EventId":2})");
}

// The link opens and stats like a file, but reading from its start fails with EIO. The log line
// carries the system's text for that error.
TEST(LoadConfigurationPosix, UnreadableFileGivesThePlatformText) {
  TempFolder dir;
  LogCapture log;
  // Found like any file, but every read of it fails.
  ASSERT_EQ(::symlink("/proc/self/mem", dir.Path("corvane.toml").c_str()), 0);
  // On failure value_or gives an empty configuration, so the host lookup falls back to "".
  core::MailConfiguration config =
      core::LoadConfiguration(dir.path()).value_or(core::MailConfiguration());
  EXPECT_EQ(config.GetText("smtp.settings.host"), "");
  EXPECT_EQ(log.Lines(), (Texts{"[INFO ] Load Mail Config",
                                "[ERROR] Load Mail Config Failed: read " +
                                    dir.Path("corvane.toml") + ": Input/output error"}));
}

// The failed read logs one ERROR line with no INFO line before it, and LoadLatestEventId returns a
// default LatestEventId.
TEST(LatestEventIdPosix, UnreadableFileGivesThePlatformText) {
  TempFolder dir;
  LogCapture log;
  ASSERT_EQ(::symlink("/proc/self/mem", dir.Path("latest_event_id").c_str()), 0);
  EXPECT_EQ(core::LoadLatestEventId(dir.path()), core::LatestEventId{});
  EXPECT_EQ(log.Lines(), Texts{"[ERROR] Load Latest Event ID Failed: read " +
                               dir.Path("latest_event_id") + ": Input/output error"});
}

TEST(ConfigFolderPosix, DefaultsUseTheConfigurationFolder) {
  LogCapture log;  // points TREVALON_HOME at a folder of its own
  // Without a folder argument, both files resolve inside ConfigDir. MakeDirectories returns an
  // empty status on success.
  const std::string conf = platform::ConfigDir();
  ASSERT_FALSE(platform::MakeDirectories(conf, 0755));
  std::ofstream(platform::JoinPath(conf, "corvane.toml")) << "[smtp.settings]\nport = 25\n";

  // modifiedtime is shared by all tests. It is zeroed so the first check reports a change, and
  // zeroed again at the end so later tests start clean.
  core::modifiedtime = 0;
  EXPECT_EQ(core::LoadConfiguration().value_or(core::MailConfiguration()).GetInteger(
                "smtp.settings.port"),
            25);
  auto [changed, mtime] = core::CheckConfigModified();
  EXPECT_TRUE(changed);
  core::UpdateLastModified(mtime);
  // Once UpdateLastModified has stored mtime, a check against the same time reports no change.
  EXPECT_FALSE(core::CheckConfigModified().first);
  core::modifiedtime = 0;

  // No progress file exists yet, so this load returns the default and logs an ERROR. The update
  // and reload after it then round-trip {-1, 9}.
  EXPECT_EQ(core::LoadLatestEventId(), core::LatestEventId{});
  core::UpdateLatestEventId({-1, 9});
  EXPECT_EQ(core::LoadLatestEventId(), (core::LatestEventId{-1, 9}));

  const std::string progress = platform::JoinPath(conf, "latest_event_id");
  // The successful update and the second load add no log lines, so exactly three lines are
  // expected.
  EXPECT_EQ(log.Lines(),
            (Texts{"[INFO ] Load Mail Config",
                   "[INFO ] Update last modified time of " + platform::JoinPath(conf, "corvane.toml") +
                       ": " + std::to_string(mtime),
                   "[ERROR] Load Latest Event ID: File " + progress + " does not exist"}));
}

}  // namespace
