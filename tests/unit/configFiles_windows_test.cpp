// Faults of the configuration and progress files as Windows stages them: a
// file held open by another program without the sharing the notifier needs.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "logCapture.h"
#include "core/configParser.h"
#include "core/latestEventId.h"

namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;

// Holds `path` open with the given sharing, as an editor or a backup tool might.
class HeldOpen {
 public:
  HeldOpen(const std::string& path, DWORD access, DWORD share) {
    const std::wstring wide(path.begin(), path.end());  // the test folders are ASCII
    h_ = CreateFileW(wide.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
    EXPECT_NE(h_, INVALID_HANDLE_VALUE) << path;
  }
  ~HeldOpen() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

 private:
  HANDLE h_;
};

TEST(AtomicReplaceWindows, FailedRenameKeepsTheOldFile) {
  TempFolder dir;
  const std::string old_content = R"({"MdEventId":-1,"EventId":41})";
  dir.Write("latest_event_id", old_content);
  LogCapture log;
  {
    // Without FILE_SHARE_DELETE nobody may replace the file while it is open.
    HeldOpen reader(dir.Path("latest_event_id"), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    core::UpdateLatestEventId({-1, 1234}, dir.path());
  }
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("[ERROR] Write Latest Event ID Failed: rename ")) << lines[0];
  EXPECT_EQ(dir.Read("latest_event_id"), old_content);
  EXPECT_EQ(dir.Names(), Texts{"latest_event_id"});

  core::UpdateLatestEventId({-1, 1234}, dir.path());
  EXPECT_EQ(dir.Read("latest_event_id"), R"({"MdEventId":-1,"EventId":1234})");
}

// A scanner that lets go of the old file within a moment does not cost the
// progress write.
TEST(AtomicReplaceWindows, ABriefHoldIsWaitedOut) {
  TempFolder dir;
  dir.Write("latest_event_id", R"({"MdEventId":-1,"EventId":41})");
  LogCapture log;
  auto reader = std::make_unique<HeldOpen>(dir.Path("latest_event_id"), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE);
  std::thread release([&] {
    Sleep(300);
    reader.reset();
  });
  core::UpdateLatestEventId({-1, 1234}, dir.path());
  release.join();
  EXPECT_EQ(log.Lines(), Texts{});
  EXPECT_EQ(dir.Read("latest_event_id"), R"({"MdEventId":-1,"EventId":1234})");
  EXPECT_EQ(dir.Names(), Texts{"latest_event_id"});
}

TEST(LoadConfigurationWindows, LockedFileGivesThePlatformText) {
  TempFolder dir;
  dir.Write("corvane.toml", "[smtp.settings]\nport = 587\n");
  LogCapture log;
  {
    HeldOpen locker(dir.Path("corvane.toml"), GENERIC_READ | GENERIC_WRITE, 0);
    EXPECT_EQ(core::LoadConfiguration(dir.path()).value_or(core::MailConfiguration()).GetInteger(
                  "smtp.settings.port"),
              0);
    // Its status can still be read, so a change would still be seen.
    EXPECT_TRUE(core::CheckConfigModified(dir.path()).first);
  }
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[INFO ] Load Mail Config");
  EXPECT_TRUE(lines[1].starts_with("[ERROR] Load Mail Config Failed: open " +
                                   dir.Path("corvane.toml") + ": "))
      << lines[1];
  EXPECT_EQ(core::LoadConfiguration(dir.path()).value_or(core::MailConfiguration()).GetInteger(
                "smtp.settings.port"),
            587);
}

}  // namespace
