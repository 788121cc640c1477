#pragma once
// Fixtures shared by the log-file writer tests.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace fileWriterTest {

using namespace std::chrono_literals;

inline const std::string kLogName = "norvex_mail_notification.log";
// 2024-03-05 06:07:09.042 UTC: the time every test rotation happens at.
inline const platform::SystemTime kRotationTime = platform::FromUnixSeconds(1709618829) + 42ms;
inline const std::string kFirstBackup = "norvex_mail_notification-2024-03-05T06-07-09.042.log";

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::filesystem::path& p, std::string_view data) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << data;
}

}  // namespace fileWriterTest
