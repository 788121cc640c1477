// Texts of Windows error codes, and the install folders.

#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "envGuard.h"
#include "platform/eventLog.h"
#include "platform/platform.h"
#include "platform/platformTestSeams.h"
#include "platform/utf16_windows.h"

namespace {

TEST(WindowsErrorText, SystemTextOrTheCodeInHex) {
  // Wording differs between Windows and Wine; either way it is the system's.
  EXPECT_THAT(platform::ErrorText(2), ::testing::Not(::testing::StartsWith("Windows error")));
  // A code the system has no text for, with the high bit set as in HRESULTs
  // and SECURITY_STATUS values: hex, never a negative number.
  EXPECT_EQ(platform::ErrorText(static_cast<int>(0xA0F01234u)), "Windows error 0xA0F01234");
}

struct InstallPaths {
  std::string config, logs, logFile;
  bool operator==(const InstallPaths&) const = default;
};

InstallPaths Current() {
  return {platform::ConfigDir(), platform::LogsDir(), platform::LogFilePath()};
}

InstallPaths Under(const std::string& programFiles) {
  const std::string root = programFiles + "\\Trevalon";
  return {root + "\\conf", root + "\\logs", root + "\\logs\\norvex_mail_notification.log"};
}

std::string KnownProgramFiles() {
  PWSTR path = nullptr;
  std::string dir;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, KF_FLAG_DONT_VERIFY, nullptr, &path)))
    dir = platform::Narrow(path);
  CoTaskMemFree(path);
  return dir;
}

// Configuration, logs and log file share one root: the folder the system
// reports, which the installer installs into.
TEST(WindowsInstallPaths, AllStartAtTheSystemsProgramFilesFolder) {
  const std::string known = KnownProgramFiles();
  ASSERT_FALSE(known.empty());
  EXPECT_EQ(Current(), Under(known));
}

// Where that folder is the usual one, so are the texts.
TEST(WindowsInstallPaths, TheUsualFolderGivesTheUsualTexts) {
  if (KnownProgramFiles() != "C:\\Program Files") GTEST_SKIP() << "Program Files is elsewhere here";
  EXPECT_EQ(Current(), (InstallPaths{"C:\\Program Files\\Trevalon\\conf",
                                     "C:\\Program Files\\Trevalon\\logs",
                                     "C:\\Program Files\\Trevalon\\logs\\norvex_mail_notification.log"}));
}

// The ProgramFiles variable of the process moves nothing, whatever it holds.
TEST(WindowsInstallPaths, TheProgramFilesVariableMovesNothing) {
  const InstallPaths before = Current();
  const testsupport::EnvGuard saved("ProgramFiles");
  for (const std::optional<std::string>& value :
       {std::optional<std::string>("D:\\Elsewhere"), std::optional<std::string>(""),
        std::optional<std::string>()}) {
    if (value) ASSERT_FALSE(platform::SetEnv("ProgramFiles", *value));
    else ASSERT_FALSE(platform::UnsetEnv("ProgramFiles"));
    EXPECT_EQ(Current(), before) << "ProgramFiles=" << value.value_or("(unset)");
  }
}

// The tests' stand-in moves all three together, and goes again.
TEST(WindowsInstallPaths, TheTestsStandInMovesAllThree) {
  const InstallPaths before = Current();
  platform::SetProgramFilesForTesting("D:\\Test Files");
  EXPECT_EQ(Current(), Under("D:\\Test Files"));
  platform::SetProgramFilesForTesting(std::nullopt);
  EXPECT_EQ(Current(), before);
}

}  // namespace

namespace {

// The entries themselves show only in a real Event Viewer; here the calls
// must succeed, each entry text passed as one insertion string.
TEST(EventLogWindows, TheSourceOpensAndTakesEntries) {
  EXPECT_FALSE(platform::WriteEvent(platform::EventType::kInformation,
                                    platform::kEventServiceStarted, "before opening: nothing"));
  ASSERT_FALSE(platform::OpenEventSource());
  ASSERT_FALSE(platform::OpenEventSource());  // once is enough; twice does no harm
  for (auto [type, id] : {std::pair{platform::EventType::kInformation, platform::kEventServiceStarted},
                          std::pair{platform::EventType::kWarning, platform::kEventLogFileFailed},
                          std::pair{platform::EventType::kError, platform::kEventPollsFailing}}) {
    EXPECT_FALSE(platform::WriteEvent(type, id, "Polls are failing (tool failed): Ü 100% %1"));
  }
}

}  // namespace
