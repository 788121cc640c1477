#pragma once
// The size-rotating log file writer.
//
// Lines are appended to `path`. When a line would take the file past
// `max_size`, the file is renamed to "<stem>-<UTC time>.<ext>" in the same
// folder (e.g. norvex_mail_notification-2024-03-05T06-07-09.042.log) and a new
// file is begun. A background thread keeps the `max_backups` newest backups and
// deletes older ones; it never touches a name that is not exactly of the
// backup form.
//
// Thread-safe: one lock covers a whole Write, opening and rotation included.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/error.h"
#include "platform/clock.h"
#include "platform/fs.h"

namespace logger {

struct FileWriterOptions {
  std::string path;                 // the live log file
  uint64_t max_size = 104'857'600;  // bytes
  int max_backups = 7;              // backups that remain; 0 keeps every backup
  // Clock for backup names; platform::Now when empty.
  std::function<platform::SystemTime()> now;
};

class FileWriter {
 public:
  // Opens, creates and starts nothing: the file is opened at the first Write.
  explicit FileWriter(FileWriterOptions options);
  // Stops the cleanup thread, waiting for a cleanup in progress.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Appends one complete line, opening or rotating the file first when needed.
  // On failure the line is lost (a part of it may have reached the file) and
  // the next call tries again.
  [[nodiscard]] norvex::Status Write(std::string_view line);

  // Blocks until every cleanup requested before this call has run.
  void WaitForCleanup();
  // Blocks until no cleanup is left and the cleanup thread has ended.
  void FinishCleanup();

  // "<stem>-YYYY-MM-DDTHH-MM-SS.mmm<ext>" for the base name `base` at `t` (UTC).
  static std::string BackupName(std::string_view base, platform::SystemTime t);

 private:
  class Cleaner;
  [[nodiscard]] norvex::Status OpenExistingOrNew(size_t line_size);
  [[nodiscard]] norvex::Status Rotate();
  [[nodiscard]] norvex::Status OpenNew();

  const FileWriterOptions options_;
  const std::unique_ptr<Cleaner> cleaner_;
  std::mutex mu_;
  std::unique_ptr<platform::WritableFile> file_;  // guarded by mu_; none until the first line
  uint64_t size_ = 0;                             // guarded by mu_; bytes in file_
};

}  // namespace logger
