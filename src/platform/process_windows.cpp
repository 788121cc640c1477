// The process runner's system calls on Windows: CreateProcessW in a job
// object, overlapped pipe reads, waits and TerminateJobObject.
#include <windows.h>

#include <atomic>

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/process.h"
#include "platform/processSystem.h"
#include "platform/utf16_windows.h"
#include "platform/windowsCommandLine.h"

namespace platform {

namespace {

// Take `code` from GetLastError() before building `what`: building text can
// change it.
norvex::Error OsError(std::string_view what, DWORD code) {
  return SystemError(what, static_cast<int>(code));
}

bool IsFile(const std::string& path) {
  DWORD attrs = GetFileAttributesW(Widen(path).c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

bool SameFile(const std::string& a, const std::string& b) {
  auto id = [](const std::string& path) -> std::optional<BY_HANDLE_FILE_INFORMATION> {
    ScopedHandle h(CreateFileW(Widen(path).c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!h.valid() || !GetFileInformationByHandle(h.get(), &info)) return std::nullopt;
    return info;
  };
  auto x = id(a), y = id(b);
  return x && y && x->dwVolumeSerialNumber == y->dwVolumeSerialNumber &&
         x->nFileIndexHigh == y->nFileIndexHigh && x->nFileIndexLow == y->nFileIndexLow;
}

// A wait of at most `timeout`, in the form the wait calls take.
DWORD WaitTime(std::chrono::milliseconds timeout) {
  return timeout.count() >= INFINITE ? INFINITE - 1 : static_cast<DWORD>(timeout.count());
}

// The reading end of one of the tool's output pipes: a named pipe opened for
// overlapped reads, so one thread waits on both streams and the time limit.
struct Stream {
  ScopedHandle pipe;
  ScopedHandle event{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  OVERLAPPED ov{};
  bool pending = false;
  DWORD failed = 0;  // a read that could not start, for Read() to report
  char buf[65536];

  bool open() const { return pipe.valid(); }

  // Stops a read in flight before the buffer can go away.
  void Close() {
    if (!open()) return;
    if (pending) {
      DWORD n;
      CancelIoEx(pipe.get(), &ov);
      GetOverlappedResult(pipe.get(), &ov, &n, TRUE);
      pending = false;
    }
    pipe.reset();
  }
  ~Stream() { Close(); }
};

// A pipe whose server end (ours) reads overlapped and whose client end is
// inheritable, for the child.
norvex::Status MakePipe(Stream& stream, ScopedHandle& child) {
  static std::atomic<unsigned> serial{0};
  const std::wstring name = Widen(fmt::format("\\\\.\\pipe\\norvex-{}-{}-{}", GetCurrentProcessId(),
                                              serial++, GetTickCount64()));
  stream.pipe.reset(CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, 65536, 0,
      nullptr));
  if (!stream.pipe.valid()) return OsError("CreateNamedPipeW", GetLastError());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  child.reset(CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherit, OPEN_EXISTING, 0, nullptr));
  if (!child.valid()) {
    DWORD err = GetLastError();
    return OsError("CreateFileW " + Narrow(name), err);
  }
  if (!stream.event.valid()) return OsError("CreateEventW", GetLastError());
  stream.ov.hEvent = stream.event.get();
  return std::nullopt;
}

class WindowsChild final : public Child {
 public:
  ~WindowsChild() override {
    if (process_.valid() && !exited_) {
      Kill();
      WaitForSingleObject(process_.get(), INFINITE);
    }
  }

  // `path` is the program found; `app` what really starts (cmd.exe for a
  // batch file).
  norvex::Status Launch(const std::string& path, const std::wstring& app, std::wstring line,
                        const std::wstring& working_dir) {
    ScopedHandle out_child, err_child;
    if (auto e = MakePipe(streams_[kStdout], out_child)) return e;
    if (auto e = MakePipe(streams_[kStderr], err_child)) return e;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    ScopedHandle nul(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr));
    if (!nul.valid()) return OsError("open NUL", GetLastError());

    // Only these three handles reach the child, even while another thread
    // starts a process of its own.
    HANDLE handles[] = {nul.get(), out_child.get(), err_child.get()};
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> storage(size);
    auto* attrs = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!InitializeProcThreadAttributeList(attrs, 1, 0, &size))
      return OsError("InitializeProcThreadAttributeList", GetLastError());
    struct Cleanup {
      LPPROC_THREAD_ATTRIBUTE_LIST a;
      ~Cleanup() { DeleteProcThreadAttributeList(a); }
    } cleanup{attrs};
    if (!UpdateProcThreadAttribute(attrs, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                   sizeof handles, nullptr, nullptr))
      return OsError("UpdateProcThreadAttribute", GetLastError());

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = nul.get();
    si.StartupInfo.hStdOutput = out_child.get();
    si.StartupInfo.hStdError = err_child.get();
    si.lpAttributeList = attrs;
    PROCESS_INFORMATION pi{};
    // Suspended until it sits in its job, so nothing it starts escapes a kill.
    if (!CreateProcessW(app.c_str(), line.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                            EXTENDED_STARTUPINFO_PRESENT,
                        nullptr, working_dir.empty() ? nullptr : working_dir.c_str(),
                        &si.StartupInfo, &pi)) {
      DWORD err = GetLastError();
      return OsError("fork/exec " + path, err);
    }
    process_.reset(pi.hProcess);
    ScopedHandle thread(pi.hThread);
    job_.reset(CreateJobObjectW(nullptr, nullptr));
    // The tool and its children end when the job's last handle closes, so
    // they never outlive this process, whatever way it ends.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job_.valid() && !SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation,
                                                 &limits, sizeof limits))
      job_.reset();
    // Without a job (nested jobs refused) a kill reaches the tool alone.
    if (job_.valid() && !AssignProcessToJobObject(job_.get(), process_.get())) job_.reset();
    ResumeThread(thread.get());
    return std::nullopt;
  }

  bool IsOpen(Pipe pipe) const override { return streams_[pipe].open(); }

  norvex::Result<Ready> AwaitPipes(std::chrono::milliseconds timeout) override {
    Ready ready;
    StartRead(streams_[kStdout]);
    StartRead(streams_[kStderr]);
    ready.out = streams_[kStdout].failed != 0;
    ready.err = streams_[kStderr].failed != 0;
    if (ready.out || ready.err) return ready;
    HANDLE events[2];
    DWORD n = 0;
    for (const Stream& s : streams_)
      if (s.open()) events[n++] = s.event.get();
    if (n == 0) return ready;
    DWORD r = WaitForMultipleObjects(n, events, FALSE, WaitTime(timeout));
    if (r == WAIT_TIMEOUT) return ready;
    if (r >= WAIT_OBJECT_0 + n) return std::unexpected(OsError("WaitForMultipleObjects", GetLastError()));
    ready.out = Signalled(streams_[kStdout]);
    ready.err = Signalled(streams_[kStderr]);
    return ready;
  }

  norvex::Result<std::string_view> Read(Pipe pipe) override {
    Stream& s = streams_[pipe];
    DWORD err = s.failed;
    if (err == 0) {
      DWORD n = 0;
      if (GetOverlappedResult(s.pipe.get(), &s.ov, &n, FALSE)) {
        s.pending = false;
        return std::string_view(s.buf, n);
      }
      err = GetLastError();
      if (err == ERROR_IO_INCOMPLETE) return std::string_view();
      s.pending = false;
      if (err == ERROR_BROKEN_PIPE) {
        s.Close();
        return std::string_view();
      }
    }
    return norvex::Fail(ErrorText(static_cast<int>(err)), static_cast<int>(err));
  }

  norvex::Result<bool> AwaitExit(std::chrono::milliseconds timeout) override {
    DWORD r = WaitForSingleObject(process_.get(), WaitTime(timeout));
    if (r == WAIT_OBJECT_0) return exited_ = true;
    if (r == WAIT_TIMEOUT) return false;
    return std::unexpected(OsError("WaitForSingleObject", GetLastError()));
  }

  // The job takes the tool's own children with it.
  void Kill() override {
    if (killed_ || exited_ || !process_.valid()) return;
    killed_ = true;
    if (!job_.valid() || !TerminateJobObject(job_.get(), 1)) TerminateProcess(process_.get(), 1);
  }

  void ClosePipes() override {
    for (Stream& s : streams_) s.Close();
  }

  norvex::Result<Exit> Reap() override {
    if (!exited_) {
      WaitForSingleObject(process_.get(), INFINITE);
      exited_ = true;
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.get(), &code))
      return std::unexpected(OsError("GetExitCodeProcess", GetLastError()));
    return Exit{code, {}};
  }

 private:
  // Starts a read on `s` unless one is in flight or it has ended.
  static void StartRead(Stream& s) {
    if (s.pending || s.failed != 0 || !s.open()) return;
    if (ReadFile(s.pipe.get(), s.buf, sizeof s.buf, nullptr, &s.ov) ||
        GetLastError() == ERROR_IO_PENDING) {
      s.pending = true;  // done or not, the event tells
      return;
    }
    DWORD err = GetLastError();
    if (err == ERROR_BROKEN_PIPE) return s.Close();
    s.failed = err;
  }

  static bool Signalled(const Stream& s) {
    return s.open() && WaitForSingleObject(s.event.get(), 0) == WAIT_OBJECT_0;
  }

  Stream streams_[2];
  ScopedHandle process_, job_;
  bool killed_ = false;
  bool exited_ = false;
};

// The machine's PATH as the registry holds it now, its %NAMES% expanded.
std::optional<std::string> StoredMachinePath() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                    L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0, size = 0;
  std::wstring value;
  LSTATUS rc = RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &size);
  if (rc == ERROR_SUCCESS) {
    value.resize(size / sizeof(wchar_t) + 1);
    rc = RegQueryValueExW(key, L"Path", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
  }
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  value.resize(wcsnlen(value.c_str(), value.size()));
  if (type == REG_EXPAND_SZ) {
    const DWORD n = ExpandEnvironmentStringsW(value.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring expanded(n, L'\0');
    if (ExpandEnvironmentStringsW(value.c_str(), expanded.data(), n) != n) return std::nullopt;
    expanded.resize(n - 1);
    value = std::move(expanded);
  }
  return Narrow(value);
}

}  // namespace

norvex::Result<std::string> LookPath(std::string_view name) {
  return wincmd::LookPath(name, {.path = GetEnv("PATH").value_or(""),
                                 .pathext = GetEnv("PATHEXT").value_or(""),
                                 .current_dir = !GetEnv("NoDefaultCurrentDirectoryInExePath"),
                                 .is_file = IsFile,
                                 .same_file = SameFile,
                                 .stored_path = StoredMachinePath});
}

norvex::Result<std::unique_ptr<Child>> StartChild(const std::string& path, std::string_view,
                                                  const std::vector<std::string>& args,
                                                  const std::string& working_dir) {
  // No "cmd /c" but for a batch file: the program itself, its arguments
  // quoted for its C runtime.
  std::string app = path;
  std::string line;
  if (wincmd::IsBatch(path)) {
    wchar_t system[MAX_PATH];
    UINT n = GetSystemDirectoryW(system, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
      return std::unexpected(OsError("GetSystemDirectoryW", GetLastError()));
    app = Narrow(std::wstring_view(system, n)) + "\\cmd.exe";
    auto batch = wincmd::BatchCommandLine(app, path, args);
    if (!batch) return std::unexpected(batch.error());
    line = std::move(*batch);
  } else {
    line = wincmd::CommandLine(path, args);
  }
  auto child = std::make_unique<WindowsChild>();
  if (auto e = child->Launch(path, Widen(app), Widen(line), Widen(working_dir)))
    return std::unexpected(*e);
  return child;
}

}  // namespace platform
