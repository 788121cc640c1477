#pragma once
// Fixtures shared by the log-file writer tests.

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tempFolder.h"

namespace fileWriterTest {

using namespace std::chrono_literals;

inline const std::string kLogName = "norvex_mail_notification.log";
// 2024-03-05 06:07:09.042 UTC: the time every test rotation happens at.
inline const platform::SystemTime kRotationTime = platform::FromUnixSeconds(1709618829) + 42ms;
inline const std::string kFirstBackup = "norvex_mail_notification-2024-03-05T06-07-09.042.log";

using testsupport::ReadFile;
using testsupport::WriteFile;

// The names in the folder, as a set to compare with.
inline std::set<std::string> NamesIn(const testsupport::TempFolder& folder) {
  const std::vector<std::string> names = folder.Names();
  return {names.begin(), names.end()};
}

}  // namespace fileWriterTest
