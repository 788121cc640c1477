/*
 * Installs the Windows hooks over platform::fileCalls as on POSIX, routing file creation, writes,
 * flushes, closes, moves and deletes through FailFileCalls, with open handles keyed by their
 * pointer value.
 */
#include <windows.h>

#include "failFileCalls.h"
#include "platform/fileCalls_windows.h"
#include "platform/utf16_windows.h"

namespace testsupport {

const FaultErrors kFaultErrors = {
    .tooManyFiles = ERROR_TOO_MANY_OPEN_FILES, .diskFull = ERROR_DISK_FULL, .io = ERROR_WRITE_FAULT};

namespace {

platform::FileCalls saved;

// Sets the planned error as the thread's last error and returns FALSE, the failure result of the
// BOOL calls.
BOOL Failed() {
  SetLastError(static_cast<DWORD>(FailFileCalls::error()));
  return FALSE;
}

uintptr_t Key(HANDLE h) { return reinterpret_cast<uintptr_t>(h); }

}  // namespace

void FailFileCalls::Install() {
  saved = platform::fileCalls;
  platform::FileCalls& c = platform::fileCalls;
  c.createFile = [](LPCWSTR p, DWORD a, DWORD s, LPSECURITY_ATTRIBUTES sa, DWORD d, DWORD f,
                    HANDLE m) -> HANDLE {
    // Narrowed so the part is searched as on POSIX.
    const std::string path = platform::Narrow(p);
    if (Fails("open", path)) {
      // CreateFile fails with INVALID_HANDLE_VALUE, so Failed is used only to set the last error.
      Failed();
      return INVALID_HANDLE_VALUE;
    }
    HANDLE h = saved.createFile(p, a, s, sa, d, f, m);
    if (h != INVALID_HANDLE_VALUE) Opened(path, Key(h));
    return h;
  };
  c.writeFile = [](HANDLE h, LPCVOID d, DWORD n, LPDWORD w, LPOVERLAPPED o) {
    return Fails("write", Key(h)) ? Failed() : saved.writeFile(h, d, n, w, o);
  };
  c.flushFileBuffers = [](HANDLE h) { return Fails("sync", Key(h)) ? Failed() : saved.flushFileBuffers(h); };
  c.closeHandle = [](HANDLE h) {
    // As on POSIX: the decision comes before the handle is forgotten, and the real CloseHandle
    // runs anyway.
    const bool fail = Fails("close", Key(h));
    Closed(Key(h));
    const BOOL r = saved.closeHandle(h);
    return fail ? Failed() : r;
  };
  c.moveFileEx = [](LPCWSTR a, LPCWSTR b, DWORD f) {
    return Fails("rename", platform::Narrow(a)) ? Failed() : saved.moveFileEx(a, b, f);
  };
  c.deleteFile = [](LPCWSTR p) { return Fails("remove", platform::Narrow(p)) ? Failed() : saved.deleteFile(p); };
}

void FailFileCalls::Restore() { platform::fileCalls = saved; }

}  // namespace testsupport
