#pragma once
// Files and folders. Error texts name the operation, the path and the reason,
// as in "open /opt/trevalon/conf/corvane.toml: No such file or directory".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace platform {

struct FileStatus {
  bool is_directory = false;
  uint64_t size = 0;
  int64_t mtime_seconds = 0;  // since 1970-01-01 UTC, fraction dropped
  uint32_t permissions = 0;   // POSIX bits; on Windows 0444 or 0666 (read-only or not)
};

// Status of `path`, following links.
[[nodiscard]] norvex::Result<FileStatus> Stat(const std::string& path);
// True when `err` came from a path that does not exist.
bool IsNotExist(const norvex::Error& err);

[[nodiscard]] norvex::Result<std::string> ReadFile(const std::string& path);

// Replaces `path` atomically with `data`: writes a temporary file
// "<path>.tmp-<pid>-<n>" in the same folder, flushes it to disk and renames it
// over `path`; on failure the temporary file is removed. On POSIX the new file
// keeps the access rights of the one it replaces, else gets `permissions`. The
// folder is not created. Errors name the failed step: "open", "chmod",
// "write", "sync", "close" or "rename", the path and the reason.
[[nodiscard]] norvex::Status WriteFileAtomic(const std::string& path, std::string_view data, uint32_t permissions);
// Removes the temporary files of WriteFileAtomic(path) that a process killed
// mid-write left behind. Failures are ignored.
// REQUIRES: no other process writes `path` meanwhile.
void RemoveStaleTemporaries(const std::string& path);

// An open file for writing. Move-only; closes on destruction.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all of `data`; `written` counts the bytes that reached the file,
  // a failure's partial write included.
  [[nodiscard]] virtual norvex::Status Write(std::string_view data, size_t& written) = 0;
  [[nodiscard]] norvex::Status Write(std::string_view data) {
    size_t written = 0;
    return Write(data, written);
  }
  [[nodiscard]] virtual norvex::Status Sync() = 0;
  [[nodiscard]] virtual norvex::Status Close() = 0;
};

// Opens an existing file for appending (no creation). Every write goes to
// the file's end, even with other writers (O_APPEND, FILE_APPEND_DATA).
[[nodiscard]] norvex::Result<std::unique_ptr<WritableFile>> OpenAppend(const std::string& path);
// Creates or truncates `path` and opens it for appending, as OpenAppend. On
// Windows only the owner-write bit of `permissions` matters: without it the
// file is created read-only.
[[nodiscard]] norvex::Result<std::unique_ptr<WritableFile>> CreateTruncate(const std::string& path,
                                                             uint32_t permissions);

// Creates `path` and every missing parent.
[[nodiscard]] norvex::Status MakeDirectories(const std::string& path, uint32_t permissions);
[[nodiscard]] norvex::Status Rename(const std::string& from, const std::string& to);
[[nodiscard]] norvex::Status Remove(const std::string& path);

struct DirEntry {
  std::string name;
  bool is_directory = false;
};
[[nodiscard]] norvex::Result<std::vector<DirEntry>> ListDirectory(const std::string& path);

// An exclusive lock on a file, held until destruction or the end of the
// process, whatever way it ends (flock on Linux, LockFileEx on Windows). Not
// inherited by processes started meanwhile.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// Takes the lock on `path`, creating the file when missing, without waiting.
// nullptr when another process (or another FileLock of this one) holds it.
[[nodiscard]] norvex::Result<std::unique_ptr<FileLock>> TryLockFile(const std::string& path);

// Folder part of `path` (up to the last separator), or "" when it has none.
std::string DirName(const std::string& path);
// Name part of `path` (after the last separator).
std::string BaseName(const std::string& path);

}  // namespace platform
