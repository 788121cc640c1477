#pragma once
// The size-rotating log file writer. Thread-safe: one lock covers a whole
// write, opening and rotation included.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"

namespace logger {

struct FileWriterOptions {
  std::string path;                     // the live log file
  uint64_t max_size = 104'857'600;      // bytes
  int max_backups = 7;                  // backups that remain
};

class FileWriter {
 public:
  explicit FileWriter(FileWriterOptions options);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Appends one complete line. The file is opened lazily, at the first line.
  norvex::Status Write(std::string_view line);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace logger
