#pragma once
// The system calls through which fs_posix.cpp (and fs.cpp over it) opens,
// writes, syncs, closes, renames and removes files. Tests swap entries to fail
// a chosen call with a chosen error, which permission bits cannot do for root.

#include <sys/types.h>

#include <cstddef>

namespace platform {

struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
};

// The system's calls, unless a test has swapped some.
extern FileCalls fileCalls;

}  // namespace platform
