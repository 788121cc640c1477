// Writer cases that need Windows file attributes and sharing modes.
#include <windows.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "logger/fileWriter.h"
#include "fileWriterTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using namespace fileWriterTest;

bool ReadOnly(const fs::path& p) {
  const DWORD attributes = GetFileAttributesW(p.wstring().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void MakeReadOnly(const fs::path& p) {
  ASSERT_TRUE(SetFileAttributesW(p.wstring().c_str(), FILE_ATTRIBUTE_READONLY)) << p;
}

class FileWriterWindowsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir_, ec))
      SetFileAttributesW(e.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  logger::FileWriterOptions Options() {
    logger::FileWriterOptions options;
    options.path = log_.string();
    options.max_size = 1000;
    options.now = [] { return kRotationTime; };
    return options;
  }
  std::set<std::string> Names() const { return NamesIn(folder_); }

  testsupport::TempFolder folder_{"norvex_fww_"};
  fs::path dir_ = folder_.dir(), log_ = dir_ / kLogName;
};

// The read-only attribute alone stops the append where Windows enforces it;
// another program holding the file against writers (a viewer, say) does so
// everywhere, Wine included.
TEST_F(FileWriterWindowsTest, ReadOnlyLogFileIsMovedAside) {
  WriteFile(log_, "old\n");
  MakeReadOnly(log_);
  HANDLE viewer = CreateFileW(log_.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
  {
    logger::FileWriter writer(Options());
    EXPECT_EQ(writer.Write("new\n"), std::nullopt);
    EXPECT_EQ(writer.Write("more\n"), std::nullopt);
  }
  CloseHandle(viewer);
  EXPECT_EQ(Names(), (std::set<std::string>{kLogName, kFirstBackup}));
  EXPECT_EQ(ReadFile(dir_ / kFirstBackup), "old\n");
  EXPECT_EQ(ReadFile(log_), "new\nmore\n");
  EXPECT_TRUE(ReadOnly(log_));  // the bits carry over
}

TEST_F(FileWriterWindowsTest, ReadOnlyBackupsAreCleanedUpToo) {
  std::set<std::string> kept = {kLogName};
  for (int day = 1; day <= 10; ++day) {
    const std::string name = fmt::format("norvex_mail_notification-2024-01-{:02}T12-00-00.000.log", day);
    WriteFile(dir_ / name, "x");
    MakeReadOnly(dir_ / name);
    if (day > 3) kept.insert(name);
  }
  logger::FileWriter writer(Options());
  ASSERT_EQ(writer.Write("line\n"), std::nullopt);
  writer.WaitForCleanup();
  EXPECT_EQ(Names(), kept);
}

}  // namespace
