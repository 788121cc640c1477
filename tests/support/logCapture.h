#pragma once
// The log file of a test's own: pointed at a fresh folder (through
// TREVALON_HOME on Linux, the Program Files stand-in on Windows, so that no
// other process, not even a Wine test in the same prefix, can add lines to
// it) and read back. Everything is given back when the capture ends. Header
// only, like tempFolder.h.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "envGuard.h"
#include "logger/logger.h"
#include "platform/fs.h"
#include "platform/platform.h"
#include "platform/platformTestSeams.h"
#include "tempFolder.h"

namespace testsupport {

// Every file line starts with its time, "[2024-03-05 14:07:09.042] ".
inline constexpr size_t kLogTimeSize = 26;

// The line without its time: "[ERROR] Load Mail Config Failed: ...". A line
// that does not start with a time (the second line of a message) stays whole.
inline std::string WithoutLogTime(std::string_view line) {
  const bool timed = line.size() >= kLogTimeSize && line[0] == '[' &&
                     line.substr(kLogTimeSize - 2, 2) == "] ";
  return std::string(timed ? line.substr(kLogTimeSize) : line);
}

// The message alone, without the time and the level tag that follows it:
// "Load Mail Config Failed: ...". A line without them stays whole.
inline std::string LogMessage(std::string_view line) {
  std::string rest = WithoutLogTime(line);
  if (rest.size() == line.size()) return rest;
  const size_t tag_end = rest.find("] ");
  return rest.starts_with('[') && tag_end != std::string::npos ? rest.substr(tag_end + 2) : rest;
}

// The text's lines, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LogCapture {
 public:
  enum class Level { kInfo, kDebug };

  explicit LogCapture(Level level = Level::kInfo) {
    home_env_.emplace("TREVALON_HOME", home_.path());
    platform::SetProgramFilesForTesting(home_.path());
    path_ = platform::LogFilePath();
    EXPECT_FALSE(platform::MakeDirectories(platform::DirName(path_), 0755));
    logger::New();
    if (level == Level::kDebug) logger::FileLogLvl = logger::DebugLevel;
    start_ = ReadFile(path_).size();
  }
  ~LogCapture() {
    platform::SetProgramFilesForTesting(std::nullopt);
    // With TREVALON_HOME given back, the logger writes where it did before
    // and lets go of this file, so that the folder can be removed.
    home_env_.reset();
    logger::New();
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines written since the capture began, without their times.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& line : SplitLines(Raw())) lines.push_back(WithoutLogTime(line));
    return lines;
  }
  // The same lines as messages alone, without their level tags.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : SplitLines(Raw())) messages.push_back(LogMessage(line));
    return messages;
  }
  // The bytes written since the capture began.
  std::string Raw() const { return ReadFile(path_).substr(start_); }
  const std::string& path() const { return path_; }

 private:
  TempFolder home_{"norvex-log-test-"};
  std::optional<EnvGuard> home_env_;
  std::string path_;
  size_t start_ = 0;
};

}  // namespace testsupport
