/*
 * Implements the file-system calls of fs.h and fsSystem.h with POSIX system calls. Opening,
 * writing, syncing, closing, renaming and removing go through the swappable fileCalls table, so a
 * test can fail any of them; Stat, ReadFile, listing, locking and folder creation call the system
 * directly. PosixFile wraps a descriptor as a WritableFile that retries interrupted writes and
 * closes its descriptor at most once. CreateNewFile and RenameOver give WriteFileAtomic an
 * exclusive create that copies the old file's mode, and a rename made durable by syncing the
 * folder.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/fileCalls_posix.h"
#include "platform/fs.h"
#include "platform/fsSystem.h"
#include "platform/platform.h"

namespace platform {

// Defaults to the real system calls; open is wrapped in a lambda because ::open is variadic and
// cannot be stored as a three-argument function pointer.
FileCalls fileCalls = {
    .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    .write = ::write,
    .fsync = ::fsync,
    .close = ::close,
    .rename = ::rename,
    .unlink = ::unlink,
};

namespace {

// Builds "<op> <path>: <reason>" and keeps errno as the code, which IsNotExist and IsAlreadyExists
// compare against.
norvex::Error OsError(std::string_view op, const std::string& path, int err) {
  return norvex::MakeError(std::string(op) + " " + path + ": " + ErrorText(err), err);
}

// Don't retry close on EINTR: the descriptor is gone either way on Linux.
class PosixFile final : public WritableFile {
 public:
  PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // A file that was not closed explicitly is closed here, and the result is ignored.
  ~PosixFile() override {
    if (fd_ >= 0) fileCalls.close(fd_);
  }
  using WritableFile::Write;
  norvex::Status Write(std::string_view data, size_t& written) override {
    // Short writes loop until every byte lands, so written keeps the partial count when a later
    // call fails: 4096 of 10000 bytes accepted before an ENOSPC leaves written at 4096.
    written = 0;
    while (written < data.size()) {
      ssize_t n = fileCalls.write(fd_, data.data() + written, data.size() - written);
      if (n < 0) {
        // An interrupted call is retried without advancing.
        if (errno == EINTR) continue;
        return OsError("write", path_, errno);
      }
      written += static_cast<size_t>(n);
    }
    return std::nullopt;
  }
  norvex::Status Sync() override {
    if (fileCalls.fsync(fd_) != 0) return OsError("sync", path_, errno);
    return std::nullopt;
  }
  norvex::Status Close() override {
    // Clearing fd_ first means the destructor never closes the descriptor a second time, even when
    // this close fails.
    int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && fileCalls.close(fd) != 0) return OsError("close", path_, errno);
    return std::nullopt;
  }

 private:
  int fd_;
  std::string path_;
};

norvex::Result<std::unique_ptr<WritableFile>> Open(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    // O_CLOEXEC keeps the descriptor from leaking into programs this process starts.
    fd = fileCalls.open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(OsError("open", path, errno));
  return std::make_unique<PosixFile>(fd, path);
}

}  // namespace

norvex::Result<FileStatus> Stat(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::unexpected(OsError("stat", path, errno));
  FileStatus s;
  s.is_directory = S_ISDIR(st.st_mode);
  s.size = static_cast<uint64_t>(st.st_size);
  s.mtime_seconds = static_cast<int64_t>(st.st_mtim.tv_sec);
  // Keeps the permission bits together with setuid, setgid and sticky, and drops the file type.
  s.permissions = st.st_mode & 07777;
  return s;
}

bool IsNotExist(const norvex::Error& err) { return err.code == ENOENT; }

norvex::Result<std::string> ReadFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(OsError("open", path, errno));
  std::string data;
  char buf[65536];
  // Reads in 64 KiB chunks until read returns 0; EINTR repeats the read.
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved first because close may overwrite it.
      int err = errno;
      ::close(fd);
      return std::unexpected(OsError("read", path, err));
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

norvex::Result<std::unique_ptr<WritableFile>> CreateNewFile(const std::string& path,
                                                            uint32_t permissions,
                                                            const std::string& model) {
  // O_EXCL makes the create fail with EEXIST when the name is taken, which WriteFileAtomic retries
  // under a new name; the mode given here is reduced by the umask.
  auto created = Open(path, O_WRONLY | O_CREAT | O_EXCL, permissions);
  if (!created) return created;
  // The replacement keeps the access rights of the file it replaces.
  struct stat old {};
  // When model is a regular file, its mode replaces the new file's; a missing model or a folder
  // keeps permissions. chmod ignores the umask, so a model with mode 0640 gives exactly 0640.
  if (::stat(model.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::chmod(path.c_str(), old.st_mode & 07777) != 0) {
    // The error is built before Close and unlink, either of which could change errno.
    const norvex::Error err = OsError("chmod", path, errno);
    (void)(*created)->Close();
    fileCalls.unlink(path.c_str());
    return std::unexpected(err);
  }
  return created;
}

bool IsAlreadyExists(const norvex::Error& err) { return err.code == EEXIST; }

norvex::Status RenameOver(const std::string& from, const std::string& to) {
  // rename replaces to in one step. The folder is synced afterwards so the new entry survives a
  // crash, but failures to open or sync the folder are ignored, so success only means the rename
  // itself worked.
  if (auto err = Rename(from, to)) return err;
  // Make the rename itself durable.
  std::string dir = DirName(to);
  // A bare file name has no folder part, so the current folder is synced.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return std::nullopt;
}

uint64_t CurrentProcessId() { return static_cast<uint64_t>(::getpid()); }

norvex::Result<std::unique_ptr<WritableFile>> OpenAppend(const std::string& path) {
  // Without O_CREAT a missing file fails with ENOENT.
  return Open(path, O_WRONLY | O_APPEND, 0);
}

norvex::Result<std::unique_ptr<WritableFile>> CreateTruncate(const std::string& path,
                                                             uint32_t permissions) {
  return Open(path, O_WRONLY | O_APPEND | O_CREAT | O_TRUNC, permissions);
}

// Recurses up to the first existing ancestor, then creates each level on the way back down: for
// "/a/b" it checks "/a", then "/", which exists. An existing non-folder fails with ENOTDIR, and
// EEXIST from mkdir counts as success, so another process creating the same folder at once is not
// an error.
norvex::Status MakeDirectories(const std::string& path, uint32_t permissions) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    return OsError("mkdir", path, ENOTDIR);
  }
  std::string parent = DirName(path);
  // parent != path ends the recursion at "/", whose DirName is itself.
  if (!parent.empty() && parent != path) {
    if (auto err = MakeDirectories(parent, permissions)) return err;
  }
  if (::mkdir(path.c_str(), permissions) != 0 && errno != EEXIST) return OsError("mkdir", path, errno);
  return std::nullopt;
}

norvex::Status Rename(const std::string& from, const std::string& to) {
  if (fileCalls.rename(from.c_str(), to.c_str()) != 0)
    return norvex::MakeError("rename " + from + " " + to + ": " + ErrorText(errno), errno);
  return std::nullopt;
}

norvex::Status Remove(const std::string& path) {
  if (fileCalls.unlink(path.c_str()) != 0) return OsError("remove", path, errno);
  return std::nullopt;
}

norvex::Result<std::vector<DirEntry>> ListDirectory(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return std::unexpected(OsError("open", path, errno));
  std::vector<DirEntry> entries;
  while (struct dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // d_type saves a stat per entry. File systems that report DT_UNKNOWN fall back to lstat, which
    // does not follow links, so a link to a folder is not marked as a folder, and a failed lstat
    // counts as a file.
    bool is_dir = e->d_type == DT_DIR;
    if (e->d_type == DT_UNKNOWN) {
      struct stat st {};
      is_dir = ::lstat((path + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back({std::move(name), is_dir});
  }
  ::closedir(dir);
  return entries;
}

namespace {

class PosixFileLock final : public FileLock {
 public:
  explicit PosixFileLock(int fd) : fd_(fd) {}
  ~PosixFileLock() override { ::close(fd_); }  // releases the lock

 private:
  int fd_;
};

}  // namespace

norvex::Result<std::unique_ptr<FileLock>> TryLockFile(const std::string& path) {
  // The lock file is created with mode 0644 when missing and stays open for as long as the lock is
  // held; the lock belongs to this descriptor.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::unexpected(OsError("open", path, errno));
  int rc;
  do {
    // LOCK_NB makes flock fail with EWOULDBLOCK instead of waiting; that case returns nullptr, and
    // any other failure returns an error.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return nullptr;
    return std::unexpected(OsError("lock", path, err));
  }
  return std::make_unique<PosixFileLock>(fd);
}

// "a/b/c" gives "a/b", "/c" gives "/", "c" gives "" and "a/b/" gives "a/b".
std::string DirName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// With no slash, npos + 1 wraps to 0 and the whole path is returned; a trailing slash gives "".
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace platform
