/*
 * Installs the POSIX hooks: each entry of platform::fileCalls becomes a lambda that asks
 * FailFileCalls whether to fail and otherwise forwards to the table saved before; Restore puts
 * that table back.
 */
#include <cerrno>

#include "failFileCalls.h"
#include "platform/fileCalls_posix.h"

namespace testsupport {

const FaultErrors kFaultErrors = {.tooManyFiles = EMFILE, .diskFull = ENOSPC, .io = EIO};

namespace {

platform::FileCalls saved;

// Mimics a failing system call: errno is set to the planned error and the result is -1.
int Failed() {
  errno = FailFileCalls::error();
  return -1;
}

}  // namespace

void FailFileCalls::Install() {
  saved = platform::fileCalls;
  platform::FileCalls& c = platform::fileCalls;
  c.open = [](const char* p, int f, mode_t m) {
    if (Fails("open", p)) return Failed();
    const int fd = saved.open(p, f, m);
    // Only a successful open registers the descriptor, so later calls on it match by number.
    if (fd >= 0) Opened(p, static_cast<uintptr_t>(fd));
    return fd;
  };
  c.write = [](int fd, const void* d, size_t n) -> ssize_t {
    return Fails("write", static_cast<uintptr_t>(fd)) ? Failed() : saved.write(fd, d, n);
  };
  c.fsync = [](int fd) { return Fails("sync", static_cast<uintptr_t>(fd)) ? Failed() : saved.fsync(fd); };
  c.close = [](int fd) {
    // The decision is taken before Closed forgets the descriptor; the real close runs either way.
    const bool fail = Fails("close", static_cast<uintptr_t>(fd));
    Closed(static_cast<uintptr_t>(fd));
    const int r = saved.close(fd);  // Linux frees the descriptor even when close fails
    return fail ? Failed() : r;
  };
  c.rename = [](const char* a, const char* b) { return Fails("rename", a) ? Failed() : saved.rename(a, b); };
  c.unlink = [](const char* p) { return Fails("remove", p) ? Failed() : saved.unlink(p); };
}

void FailFileCalls::Restore() { platform::fileCalls = saved; }

}  // namespace testsupport
