#pragma once
// Shared by the configuration and progress-file tests: a temporary folder,
// and the lines the log file gains while a test runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "env.h"
#include "logger/logger.h"
#include "platform/fs.h"
#include "platform/platform.h"
#include "platform/platformTestSeams.h"
#include "platform/process.h"

namespace configtest {

// A fresh folder under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
      path_ = base / ("norvex-config-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path() const { return path_.string(); }
  std::string Path(const std::string& name) const { return platform::JoinPath(path(), name); }

  // Writes `content` byte for byte and returns the file's path.
  std::string Write(const std::string& name, std::string_view content) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    EXPECT_TRUE(out) << "cannot write " << name;
    return Path(name);
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Sets the file's modification time, counted from 1970-01-01 UTC.
  void SetModified(const std::string& name, std::chrono::nanoseconds since_epoch) const {
    const std::chrono::sys_time<std::chrono::nanoseconds> t{since_epoch};
    std::filesystem::last_write_time(path_ / name, std::chrono::file_clock::from_sys(t));
  }

 private:
  std::filesystem::path path_;
};

// Points the log file at a folder of its own (on Linux through TREVALON_HOME;
// on Windows it stays under the Program Files folder) and hands out the lines
// written from then on, without their time stamps: "[ERROR] Load Mail Config
// Failed: ...".
class LogCapture {
 public:
  LogCapture() {
    if (const char* old = std::getenv("TREVALON_HOME")) old_home_ = old;
    SetHome(home_.path(), /*capturing=*/true);
    path_ = platform::LogFilePath();
    EXPECT_FALSE(platform::MakeDirectories(platform::DirName(path_), 0755));
    start_ = ReadAll().size();
  }
  ~LogCapture() { SetHome(old_home_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadAll().substr(start_));
    // "[2024-03-05 14:07:09.042] " comes first on every line.
    constexpr size_t kStamp = 26;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.size() >= kStamp ? line.substr(kStamp) : line);
    return lines;
  }

 private:
  // The log file moves with it: TREVALON_HOME on Linux, the Program Files
  // stand-in on Windows (given back to the system's folder afterwards), so no
  // other process's lines can reach it.
  static void SetHome(const std::string& home, bool capturing = false) {
    (void)platform::SetEnv("TREVALON_HOME", home);
    platform::SetProgramFilesForTesting(capturing ? std::optional(home) : std::nullopt);
    logger::New();
  }

  std::string ReadAll() const {
    std::ifstream in(std::filesystem::path(path_), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  TempDir home_;
  std::string old_home_;
  std::string path_;
  size_t start_ = 0;
};

}  // namespace configtest
