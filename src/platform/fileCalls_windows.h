#pragma once
// The system calls through which fs_windows.cpp (and fs.cpp over it) creates,
// writes, flushes, closes, replaces and deletes files. Tests swap entries to
// fail a chosen call with a chosen error, which access rights cannot do for an
// administrator.

#include <windows.h>

namespace platform {

struct FileCalls {
  HANDLE(WINAPI* createFile)(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                             DWORD disposition, DWORD attributes, HANDLE model);
  BOOL(WINAPI* writeFile)(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
  BOOL(WINAPI* flushFileBuffers)(HANDLE file);
  BOOL(WINAPI* closeHandle)(HANDLE handle);
  BOOL(WINAPI* moveFileEx)(LPCWSTR from, LPCWSTR to, DWORD flags);
  BOOL(WINAPI* deleteFile)(LPCWSTR path);
};

// The system's calls, unless a test has swapped some.
extern FileCalls fileCalls;

}  // namespace platform
