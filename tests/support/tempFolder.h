#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with its content (read-only files included) when the test ends; and the
// whole-file reads and writes the tests make in it. Header only: it checks
// with GoogleTest, which the helper programs do not link.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace testsupport {

// The bytes of the file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Replaces the file's content with `content`, byte for byte. false: it could
// not be written.
inline bool WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  return static_cast<bool>(out);
}

class TempFolder {
 public:
  // The folder's name is `prefix` and a random number; CTest runs tests in
  // parallel processes, so each one needs a folder of its own.
  explicit TempFolder(std::string_view prefix = "norvex-test-") {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    do {
      dir_ = base / (std::string(prefix) + std::to_string(random()));
    } while (!std::filesystem::create_directory(dir_));
  }
  ~TempFolder() {
    MakeWritable();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::string path() const { return dir_.string(); }
  // `name` inside the folder, joined with the product's separator.
  std::string Path(const std::string& name) const { return platform::JoinPath(path(), name); }

  // Writes `content` byte for byte and returns the file's path.
  std::string Write(const std::string& name, std::string_view content) const {
    EXPECT_TRUE(WriteFile(dir_ / name, content)) << "cannot write " << name;
    return Path(name);
  }
  std::string Read(const std::string& name) const { return ReadFile(dir_ / name); }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Sets the file's modification time, counted from 1970-01-01 UTC.
  void SetModified(const std::string& name, std::chrono::nanoseconds since_epoch) const {
    const std::chrono::sys_time<std::chrono::nanoseconds> t{since_epoch};
    std::filesystem::last_write_time(dir_ / name, std::chrono::file_clock::from_sys(t));
  }

  // Removes everything inside the folder and leaves it empty.
  void Clear() const {
    MakeWritable();
    std::error_code ignored;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ignored))
      std::filesystem::remove_all(e.path(), ignored);
  }

 private:
  // Windows does not delete a read-only file.
  void MakeWritable() const {
    std::error_code ec;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir_, ec))
      if (!e.is_symlink(ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
  }

  std::filesystem::path dir_;
};

}  // namespace testsupport
