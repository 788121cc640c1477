/*
 * Implements the file-system calls of fs.h and fsSystem.h with the Win32 API, converting each path
 * with Widen before the call. Creating, writing, flushing, closing, replacing and deleting go
 * through the swappable fileCalls table so tests can fail them; Stat, ReadFile, listing, locking
 * and folder creation call the system directly. WindowsFile wraps a handle as a WritableFile.
 * POSIX permission bits map onto the read-only attribute in both directions.
 */
#include <windows.h>

#include <string>

#include "platform/fileCalls_windows.h"
#include "platform/fs.h"
#include "platform/fsSystem.h"
#include "platform/platform.h"
#include "platform/utf16_windows.h"

namespace platform {

FileCalls fileCalls = {
    .createFile = ::CreateFileW,
    .writeFile = ::WriteFile,
    .flushFileBuffers = ::FlushFileBuffers,
    .closeHandle = ::CloseHandle,
    .moveFileEx = ::MoveFileExW,
    .deleteFile = ::DeleteFileW,
};

namespace {

// The code is the Win32 error, which IsNotExist and IsAlreadyExists compare against.
norvex::Error OsError(std::string_view op, const std::string& path, DWORD err) {
  return norvex::MakeError(std::string(op) + " " + path + ": " + ErrorText(static_cast<int>(err)),
                           static_cast<int>(err));
}

int64_t UnixSeconds(FILETIME ft) {
  // The two 32-bit halves are joined into one count of 100 ns ticks since 1601.
  const int64_t ticks = (static_cast<int64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  const int64_t since = ticks - 116444736000000000LL;  // 100 ns ticks from 1601 to 1970
  // Negative values round down, not toward zero: 15,000,000 ticks after 1970 give 1 second, and
  // 5,000,000 ticks before 1970 give -1, not 0.
  return since >= 0 ? since / 10'000'000 : -((-since + 9'999'999) / 10'000'000);
}

class WindowsFile final : public WritableFile {
 public:
  WindowsFile(HANDLE h, std::string path) : h_(h), path_(std::move(path)) {}
  // A file that was not closed explicitly is closed here, and the result is ignored.
  ~WindowsFile() override {
    if (h_ != nullptr) fileCalls.closeHandle(h_);
  }
  WindowsFile(const WindowsFile&) = delete;
  WindowsFile& operator=(const WindowsFile&) = delete;
  using WritableFile::Write;
  norvex::Status Write(std::string_view data, size_t& written) override {
    written = 0;
    while (written < data.size()) {
      // WriteFile takes a DWORD size, so large buffers go in chunks of at most 1 GiB (1 << 30
      // bytes); a 3.5 GiB buffer takes four calls.
      DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - written, 1u << 30));
      DWORD n = 0;
      if (!fileCalls.writeFile(h_, data.data() + written, chunk, &n, nullptr))
        return OsError("write", path_, GetLastError());
      // n counts what this call wrote, so written still holds the partial total when a later call
      // fails.
      written += n;
    }
    return std::nullopt;
  }
  norvex::Status Sync() override {
    // FlushFileBuffers pushes the file's data to the disk, the counterpart of fsync.
    if (!fileCalls.flushFileBuffers(h_)) return OsError("sync", path_, GetLastError());
    return std::nullopt;
  }
  norvex::Status Close() override {
    // Nulling h_ first keeps the destructor from closing the handle again, even when this close
    // fails.
    HANDLE h = h_;
    h_ = nullptr;
    if (h != nullptr && !fileCalls.closeHandle(h)) return OsError("close", path_, GetLastError());
    return std::nullopt;
  }

 private:
  HANDLE h_;
  std::string path_;
};

norvex::Result<std::unique_ptr<WritableFile>> Open(const std::string& path, DWORD access,
                                                   DWORD disposition, DWORD attributes) {
  // Every open shares read, write and delete, so readers are not locked out and the file can still
  // be renamed or deleted while it is open.
  HANDLE h = fileCalls.createFile(Widen(path).c_str(), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         disposition, attributes, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not as a null handle.
  if (h == INVALID_HANDLE_VALUE) return std::unexpected(OsError("open", path, GetLastError()));
  return std::make_unique<WindowsFile>(h, path);
}

}  // namespace

norvex::Result<FileStatus> Stat(const std::string& path) {
  const std::wstring wpath = Widen(path);
  DWORD attributes;
  FILETIME written;
  uint64_t size;
  // Opening the path (with no access asked for) follows links to their target;
  // GetFileAttributesExW would describe the link itself. It still serves for
  // the few files that cannot be opened even so (a sharing violation).
  ScopedHandle h(CreateFileW(wpath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  // A folder opens only with FILE_FLAG_BACKUP_SEMANTICS, as passed above. The handle's information
  // gives the attributes, the last write time and the size, joined from two 32-bit halves.
  if (h.valid() && GetFileInformationByHandle(h.get(), &info)) {
    attributes = info.dwFileAttributes;
    written = info.ftLastWriteTime;
    size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  } else {
    DWORD err = GetLastError();
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // Only a sharing violation falls back to GetFileAttributesExW. Any other open failure, or a
    // failed fallback, reports the open's error, so a missing path still gives
    // ERROR_FILE_NOT_FOUND for IsNotExist.
    if (err != ERROR_SHARING_VIOLATION ||
        !GetFileAttributesExW(wpath.c_str(), GetFileExInfoStandard, &data))
      return std::unexpected(OsError("stat", path, err));
    attributes = data.dwFileAttributes;
    written = data.ftLastWriteTime;
    size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  FileStatus s;
  s.is_directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  s.size = size;
  s.mtime_seconds = UnixSeconds(written);
  // The read-only attribute is the only permission kept: it maps to 0444, otherwise 0666, and
  // folders add the execute bits, so a read-only folder gives 0555.
  s.permissions = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
  if (s.is_directory) s.permissions |= 0111;
  return s;
}

bool IsNotExist(const norvex::Error& err) {
  // A missing parent folder gives ERROR_PATH_NOT_FOUND rather than ERROR_FILE_NOT_FOUND, so both
  // codes count.
  return err.code == ERROR_FILE_NOT_FOUND || err.code == ERROR_PATH_NOT_FOUND;
}

norvex::Result<std::string> ReadFile(const std::string& path) {
  ScopedHandle h(CreateFileW(Widen(path).c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) return std::unexpected(OsError("open", path, GetLastError()));
  std::string data;
  char buf[65536];
  // Reads 64 KiB at a time until a read of 0 bytes marks the end of the file.
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(h.get(), buf, sizeof buf, &n, nullptr))
      return std::unexpected(OsError("read", path, GetLastError()));
    if (n == 0) break;
    data.append(buf, n);
  }
  return data;
}

norvex::Result<std::unique_ptr<WritableFile>> CreateNewFile(const std::string& path, uint32_t,
                                                            const std::string&) {
  // CREATE_NEW fails with ERROR_FILE_EXISTS on a taken name, which IsAlreadyExists detects.
  // permissions and model are ignored, and with no security attributes the file gets default
  // security.
  return Open(path, GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
}

bool IsAlreadyExists(const norvex::Error& err) { return err.code == ERROR_FILE_EXISTS; }

// Six tries with 200 ms between them make at most five pauses, one second in all, before the
// rename gives up.
constexpr int kReplaceAttempts = 6;
constexpr DWORD kReplaceRetryMs = 200;

norvex::Status RenameOver(const std::string& from, const std::string& to) {
  // Write-through: the rename is on disk when the call returns. A scanner or
  // a backup agent holding the old file open refuses the replacement for a
  // moment; a few tries within about a second get past it.
  for (int attempt = 1;; ++attempt) {
    if (fileCalls.moveFileEx(Widen(from).c_str(), Widen(to).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return std::nullopt;
    const DWORD e = GetLastError();
    // Access denied, sharing violation and lock violation are the errors treated as the target
    // being held open; those are retried, and any other error fails at once.
    const bool busy = e == ERROR_ACCESS_DENIED || e == ERROR_SHARING_VIOLATION ||
                      e == ERROR_LOCK_VIOLATION;
    if (busy && attempt < kReplaceAttempts) {
      Sleep(kReplaceRetryMs);
      continue;
    }
    // Reached after the sixth busy failure or after the first failure of any other kind.
    return norvex::MakeError("rename " + from + " " + to + ": " + ErrorText(static_cast<int>(e)),
                             static_cast<int>(e));
  }
}

uint64_t CurrentProcessId() { return GetCurrentProcessId(); }

norvex::Result<std::unique_ptr<WritableFile>> OpenAppend(const std::string& path) {
  // FILE_APPEND_DATA without plain write access sends every write to the end of the file;
  // OPEN_EXISTING fails on a missing file.
  return Open(path, FILE_APPEND_DATA, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
}

norvex::Result<std::unique_ptr<WritableFile>> CreateTruncate(const std::string& path,
                                                             uint32_t permissions) {
  // Only the owner-write bit 0200 counts: 0644 gives a normal file, 0444 a read-only one.
  // CREATE_ALWAYS truncates an existing file.
  DWORD attributes = (permissions & 0200) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
  return Open(path, FILE_APPEND_DATA, CREATE_ALWAYS, attributes);
}

norvex::Status MakeDirectories(const std::string& path, uint32_t permissions) {
  // Uses the same recursion as on POSIX; permissions is only passed down, and CreateDirectoryW
  // gets default security.
  DWORD attrs = GetFileAttributesW(Widen(path).c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES) {
    if (attrs & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
    // An existing file where a folder is wanted reports ERROR_DIRECTORY.
    return OsError("mkdir", path, ERROR_DIRECTORY);
  }
  std::string parent = DirName(path);
  // Stop at a drive root ("C:") or the root of the current drive ("").
  if (!parent.empty() && parent != path && !(parent.size() == 2 && parent[1] == ':')) {
    if (auto err = MakeDirectories(parent, permissions)) return err;
  }
  if (!CreateDirectoryW(Widen(path).c_str(), nullptr)) {
    DWORD err = GetLastError();
    // ERROR_ALREADY_EXISTS counts as success, which covers another process creating the same
    // folder meanwhile.
    if (err != ERROR_ALREADY_EXISTS) return OsError("mkdir", path, err);
  }
  return std::nullopt;
}

norvex::Status Rename(const std::string& from, const std::string& to) {
  // MOVEFILE_REPLACE_EXISTING lets the rename overwrite to, as rename does on POSIX; unlike
  // RenameOver, it neither writes through nor retries.
  if (!fileCalls.moveFileEx(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DWORD e = GetLastError();
    return norvex::MakeError("rename " + from + " " + to + ": " + ErrorText(static_cast<int>(e)),
                             static_cast<int>(e));
  }
  return std::nullopt;
}

norvex::Status Remove(const std::string& path) {
  const std::wstring wpath = Widen(path);
  if (fileCalls.deleteFile(wpath.c_str())) return std::nullopt;
  DWORD err = GetLastError();
  // As on POSIX, a read-only file can be removed: clear the attribute and retry.
  const DWORD attributes = GetFileAttributesW(wpath.c_str());
  // Clearing read-only from a value with no other attribute leaves 0, so FILE_ATTRIBUTE_NORMAL is
  // set instead.
  const DWORD writable = (attributes & ~FILE_ATTRIBUTE_READONLY) ? attributes & ~FILE_ATTRIBUTE_READONLY
                                                                  : FILE_ATTRIBUTE_NORMAL;
  // Only an access-denied failure on an existing read-only file that is not a folder takes the
  // second try.
  if (err == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
      SetFileAttributesW(wpath.c_str(), writable)) {
    if (fileCalls.deleteFile(wpath.c_str())) return std::nullopt;
    err = GetLastError();
    // The second delete failed too, so the read-only attribute is put back and that delete's error
    // is returned.
    SetFileAttributesW(wpath.c_str(), attributes);
  }
  return OsError("remove", path, err);
}

norvex::Result<std::vector<DirEntry>> ListDirectory(const std::string& path) {
  WIN32_FIND_DATAW data{};
  // The pattern path + "\\*" matches every entry, and FindFirstFileW fills data with the first
  // one.
  HANDLE h = FindFirstFileW(Widen(path + "\\*").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return std::unexpected(OsError("open", path, GetLastError()));
  std::vector<DirEntry> entries;
  do {
    std::string name = Narrow(data.cFileName);
    // continue in a do-while still evaluates the FindNextFileW condition, so skipping "." and ".."
    // moves on to the next entry.
    if (name == "." || name == "..") continue;
    entries.push_back({std::move(name), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(h, &data));
  FindClose(h);
  return entries;
}

namespace {

class WindowsFileLock final : public FileLock {
 public:
  explicit WindowsFileLock(HANDLE h) : h_(h) {}  // closing the handle releases the lock

 private:
  ScopedHandle h_;
};

}  // namespace

norvex::Result<std::unique_ptr<FileLock>> TryLockFile(const std::string& path) {
  // OPEN_ALWAYS creates the lock file when it is missing.
  ScopedHandle h(CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valid()) return std::unexpected(OsError("open", path, GetLastError()));
  OVERLAPPED whole{};
  // Locks the whole file, MAXDWORD in both halves of the length, from the offset 0 of the zeroed
  // OVERLAPPED. LOCKFILE_FAIL_IMMEDIATELY makes the call return instead of waiting.
  if (!LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                  MAXDWORD, &whole)) {
    const DWORD err = GetLastError();
    // ERROR_LOCK_VIOLATION or ERROR_IO_PENDING is read as the lock being held and gives nullptr;
    // other errors are returned.
    if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) return nullptr;
    return std::unexpected(OsError("lock", path, err));
  }
  // release hands the open handle over to the lock object, which owns it from here on.
  return std::make_unique<WindowsFileLock>(h.release());
}

std::string DirName(const std::string& path) {
  // Both separators count: "C:\\a/b" gives "C:\\a" and "C:\\a" gives "C:". A root separator is not
  // kept, so "\\a" gives "".
  size_t sep = path.find_last_of("\\/");
  if (sep == std::string::npos) return "";
  return path.substr(0, sep);
}

// No separator gives the whole path, as npos + 1 wraps to 0.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

}  // namespace platform
