#include <windows.h>

#include <atomic>
#include <cctype>
#include <tuple>

#include <fmt/format.h>

#include "base/stopDeadline.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/utf16_windows.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

std::string Quoted(std::string_view s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

norvex::Error ExecError(std::string_view name, std::string_view what) {
  return norvex::MakeError(fmt::format("exec: {}: {}", Quoted(name), what));
}

// Take `code` from GetLastError() before building `what`: building text can
// change it.
norvex::Error OsError(std::string_view what, DWORD code) {
  return norvex::MakeError(fmt::format("{}: {}", what, ErrorText(static_cast<int>(code))),
                           static_cast<int>(code));
}

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool IsSlash(char c) { return c == '\\' || c == '/'; }

// "C:\x" and "\\server\share\x" are absolute; "x", ".\x", "\x" and "C:x" are not.
bool IsAbs(std::string_view p) {
  if (p.size() >= 2 && IsSlash(p[0]) && IsSlash(p[1])) return true;
  return p.size() >= 3 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' &&
         IsSlash(p[2]);
}

std::string Join(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && !IsSlash(path.back())) path += '\\';
  return path + std::string(name);
}

// PATH's folders; a ';' inside double quotes belongs to the folder name.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> dirs;
  if (list.empty()) return dirs;
  std::string dir;
  bool quoted = false;
  for (char c : list) {
    if (c == '"') quoted = !quoted;
    else if (c == ';' && !quoted) dirs.push_back(std::exchange(dir, {}));
    else dir += c;
  }
  dirs.push_back(dir);
  return dirs;
}

// The executable extensions, lower-cased and with their dots.
std::vector<std::string> PathExt() {
  const std::string list = GetEnv("PATHEXT").value_or("");
  if (list.empty()) return {".com", ".exe", ".bat", ".cmd"};
  std::vector<std::string> exts;
  size_t start = 0;
  for (;;) {
    size_t end = list.find(';', start);
    std::string ext = AsciiLower(list.substr(start, end - start));
    if (!ext.empty()) exts.push_back(ext.front() == '.' ? ext : "." + ext);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return exts;
}

bool IsFile(const std::string& path) {
  DWORD attrs = GetFileAttributesW(Widen(path).c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

// The first of `base` + extension that is a file.
std::optional<std::string> FindExecutable(const std::string& base,
                                          const std::vector<std::string>& exts) {
  for (const std::string& ext : exts)
    if (IsFile(base + ext)) return base + ext;
  return std::nullopt;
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

// One argument as CommandLineToArgvW and the C runtime read it back.
void AppendQuoted(std::wstring& line, std::wstring_view arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == arg.npos) {
    line += arg;
    return;
  }
  line += L'"';
  size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    // Backslashes double only where a quote follows them.
    line.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
    slashes = 0;
    line += c;
  }
  line.append(2 * slashes, L'\\');
  line += L'"';
}

bool IsBatch(const std::string& path) {
  std::string lower = AsciiLower(path);
  return lower.ends_with(".bat") || lower.ends_with(".cmd");
}

// A batch file runs in cmd.exe, which reads the whole line with its own rules:
// started the documented way ("cmd.exe /c"), with no AutoRun commands and no
// delayed expansion, and with every argument that is not a plain word quoted.
// '"' and '%' cannot be passed safely at all (cmd expands %...% even inside
// quotes), so they are refused rather than risk running a command.
norvex::Result<std::pair<std::wstring, std::wstring>> BatchCommand(
    const std::string& path, const std::vector<std::string>& args) {
  auto unsafe = [](std::string_view s) { return s.find_first_of("\"%\r\n") != s.npos; };
  if (unsafe(path)) return norvex::Fail("fork/exec " + path + ": batch file path holds '\"' or '%'");
  std::wstring line = L"\"" + Widen(path) + L"\"";
  for (const std::string& arg : args) {
    if (unsafe(arg) || arg.find('\0') != arg.npos)
      return norvex::Fail("fork/exec " + path + ": argument " + Quoted(arg) +
                          " cannot be passed to a batch file safely");
    bool plain = !arg.empty();
    for (char c : arg)
      plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c < 0 ||
                        std::string_view("-_.:/\\+@").find(c) != std::string_view::npos);
    line += plain ? L" " + Widen(arg) : L" \"" + Widen(arg) + L"\"";
  }
  wchar_t system[MAX_PATH];
  UINT n = GetSystemDirectoryW(system, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::unexpected(OsError("GetSystemDirectoryW", GetLastError()));
  std::wstring cmd = std::wstring(system, n) + L"\\cmd.exe";
  // /s: strip exactly the outer quotes and keep the rest as it stands.
  return std::pair{cmd, L"\"" + cmd + L"\" /d /e:ON /v:OFF /s /c \"" + line + L"\""};
}

// The reading end of one of the tool's output pipes: a named pipe opened for
// overlapped reads, so one thread waits on both streams and the time limit.
struct Stream {
  ScopedHandle pipe;
  ScopedHandle event{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  OVERLAPPED ov{};
  bool pending = false;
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

std::string DurationText(std::chrono::milliseconds d) {
  if (d.count() % 1000 == 0) return fmt::format("{}s", d.count() / 1000);
  return fmt::format("{}ms", d.count());
}

class WindowsProcess final : public Process {
 public:
  WindowsProcess(std::string name, const RunLimits& limits)
      : name_(std::move(name)), limits_(limits), deadline_(Clock::now() + limits.timeout) {}

  ~WindowsProcess() override {
    if (process_.valid() && !exited_) {
      Kill();
      WaitForSingleObject(process_.get(), INFINITE);
    }
  }

  // `path` is the program found; `app` what really starts (cmd.exe for a
  // batch file).
  norvex::Status Launch(const std::string& path, const std::wstring& app, std::wstring line) {
    if (auto e = MakePipe(out_, out_child_)) return e;
    if (auto e = MakePipe(err_, err_child_)) return e;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    ScopedHandle nul(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr));
    if (!nul.valid()) return OsError("open NUL", GetLastError());

    // Only these three handles reach the child, even while another thread
    // starts a process of its own.
    HANDLE handles[] = {nul.get(), out_child_.get(), err_child_.get()};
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
    si.StartupInfo.hStdOutput = out_child_.get();
    si.StartupInfo.hStdError = err_child_.get();
    si.lpAttributeList = attrs;
    PROCESS_INFORMATION pi{};
    // Suspended until it sits in its job, so nothing it starts escapes a kill.
    if (!CreateProcessW(app.c_str(), line.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                            EXTENDED_STARTUPINFO_PRESENT,
                        nullptr, nullptr, &si.StartupInfo, &pi)) {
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
    out_child_.reset();
    err_child_.reset();
    return std::nullopt;
  }

  std::string_view ReadStdout() override {
    while (out_.open() && !failure_) {
      size_t n = Pump();
      if (n > 0) return {out_.buf, n};
    }
    return {};
  }

  norvex::Status Wait() override {
    while ((out_.open() || err_.open()) && !failure_) Pump();
    while (!failure_ && !exited_) {
      DWORD r = WaitForSingleObject(process_.get(), Remaining());
      if (r == WAIT_OBJECT_0) exited_ = true;
      else if (r == WAIT_TIMEOUT) FailIfTimeUp();
      else Fail(OsError("WaitForSingleObject", GetLastError()));
    }
    if (failure_) {
      out_.Close();
      err_.Close();
      if (!exited_) {
        WaitForSingleObject(process_.get(), INFINITE);
        exited_ = true;
      }
      return failure_;
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.get(), &code))
      return OsError("GetExitCodeProcess", GetLastError());
    if (code == 0) return std::nullopt;
    return norvex::MakeError(ExitStatusText(code));
  }

  const std::string& Stderr() const override { return stderr_; }

 private:
  // Milliseconds to wait before looking at the time limit again (the tool's
  // own, or what a stop request leaves), rounded up; 0 once it has passed.
  DWORD Remaining() const {
    const Clock::time_point now = Clock::now();
    if (now >= norvex::CapByStop(deadline_)) return 0;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(norvex::NextStopCheck(deadline_) - now).count();
    if (left <= 0) return 0;
    return left >= INFINITE ? INFINITE - 1 : static_cast<DWORD>(left);
  }

  void Fail(norvex::Error e) {
    if (!failure_) failure_ = std::move(e);
    Kill();
  }
  // After a wait of Remaining() ran out.
  void FailIfTimeUp() {
    if (Clock::now() < norvex::CapByStop(deadline_)) return;
    if (norvex::CutByStop(deadline_))
      return Fail(norvex::MakeError(StoppedText(name_)));
    Fail(norvex::MakeError(
        fmt::format("{} timed out after {} and was killed", name_, DurationText(limits_.timeout))));
  }

  // The job takes the tool's own children with it.
  void Kill() {
    if (killed_ || exited_ || !process_.valid()) return;
    killed_ = true;
    if (!job_.valid() || !TerminateJobObject(job_.get(), 1)) TerminateProcess(process_.get(), 1);
  }

  // Starts a read on `s` unless one is in flight; false at the end of it.
  void StartRead(Stream& s) {
    if (s.pending || !s.open()) return;
    if (ReadFile(s.pipe.get(), s.buf, sizeof s.buf, nullptr, &s.ov) ||
        GetLastError() == ERROR_IO_PENDING) {
      s.pending = true;  // done or not, the event tells
      return;
    }
    DWORD err = GetLastError();
    if (err == ERROR_BROKEN_PIPE) return s.Close();
    Fail(OsError("read " + name_ + "'s output", err));
  }

  // Bytes now in s.buf, once its read has completed.
  size_t Finish(Stream& s) {
    DWORD n = 0;
    if (GetOverlappedResult(s.pipe.get(), &s.ov, &n, FALSE)) {
      s.pending = false;
      return n;
    }
    DWORD err = GetLastError();
    if (err == ERROR_IO_INCOMPLETE) return 0;
    s.pending = false;
    if (err == ERROR_BROKEN_PIPE) s.Close();
    else Fail(OsError("read " + name_ + "'s output", err));
    return 0;
  }

  // One wait for either stream; returns the standard-output bytes in out_.buf.
  size_t Pump() {
    StartRead(out_);
    StartRead(err_);
    if (failure_) return 0;
    HANDLE events[2];
    DWORD n = 0;
    if (out_.open()) events[n++] = out_.event.get();
    if (err_.open()) events[n++] = err_.event.get();
    if (n == 0) return 0;
    DWORD r = WaitForMultipleObjects(n, events, FALSE, Remaining());
    if (r == WAIT_TIMEOUT) {
      FailIfTimeUp();
      return 0;
    }
    if (r >= WAIT_OBJECT_0 + n) {
      Fail(OsError("WaitForMultipleObjects", GetLastError()));
      return 0;
    }
    size_t got = 0;
    if (err_.open() && WaitForSingleObject(err_.event.get(), 0) == WAIT_OBJECT_0) {
      size_t m = Finish(err_);
      // Standard error is only ever shown; past the limit it is dropped.
      size_t room = limits_.max_stdout - std::min(limits_.max_stdout, stderr_.size());
      stderr_.append(err_.buf, std::min(m, room));
    }
    if (out_.open() && WaitForSingleObject(out_.event.get(), 0) == WAIT_OBJECT_0) {
      got = Finish(out_);
      total_ += got;
      if (total_ > limits_.max_stdout) {
        Fail(norvex::MakeError(fmt::format(
            "{} wrote more than {} bytes to standard output and was killed", name_,
            limits_.max_stdout)));
        return 0;
      }
    }
    return got;
  }

  const std::string name_;
  const RunLimits limits_;
  const Clock::time_point deadline_;
  Stream out_, err_;
  ScopedHandle out_child_, err_child_;
  ScopedHandle process_, job_;
  size_t total_ = 0;
  std::string stderr_;
  norvex::Status failure_;
  bool killed_ = false;
  bool exited_ = false;
};

}  // namespace

norvex::Result<std::string> LookPath(std::string_view name) {
  const std::string file(name);
  const std::vector<std::string> exts = PathExt();
  if (file.find_first_of(":\\/") != std::string::npos) {
    if (auto f = FindExecutable(file, exts)) return *f;
    return std::unexpected(ExecError(file, "file does not exist"));
  }
  // The current folder first, as cmd.exe does; a match there is only noted,
  // since running whatever sits in the current folder is how tools get
  // hijacked.
  std::optional<std::string> dot;
  if (!GetEnv("NoDefaultCurrentDirectoryInExePath")) dot = FindExecutable(".\\" + file, exts);
  const auto refused = [&] {
    return std::unexpected(
        ExecError(file, "cannot run executable found relative to current directory"));
  };
  for (const std::string& dir : SplitList(GetEnv("PATH").value_or(""))) {
    std::optional<std::string> found = FindExecutable(Join(dir, file), exts);
    if (!found) continue;
    if (!IsAbs(*found) || (dot && !SameFile(*dot, *found))) return refused();
    return *found;
  }
  if (dot) return refused();
  return std::unexpected(ExecError(file, "executable file not found in %PATH%"));
}

norvex::Result<std::unique_ptr<Process>> Process::Start(std::string_view name,
                                                        const std::vector<std::string>& args,
                                                        const RunLimits& limits) {
  auto path = LookPath(name);
  if (!path) return std::unexpected(path.error());
  std::wstring app, line;
  if (IsBatch(*path)) {
    auto batch = BatchCommand(*path, args);
    if (!batch) return std::unexpected(batch.error());
    std::tie(app, line) = *batch;
  } else {
    // No "cmd /c": the program itself, its arguments quoted for its C runtime.
    app = Widen(*path);
    line = L"\"" + app + L"\"";
    for (const std::string& arg : args) {
      line += L' ';
      AppendQuoted(line, Widen(arg));
    }
  }
  auto process = std::make_unique<WindowsProcess>(std::string(name), limits);
  if (auto e = process->Launch(*path, app, std::move(line))) return std::unexpected(*e);
  return process;
}

norvex::Status SetEnv(std::string_view name, std::string_view value) {
  if (!SetEnvironmentVariableW(Widen(name).c_str(), Widen(value).c_str()))
    return OsError(fmt::format("setenv {}", name), GetLastError());
  return std::nullopt;
}

norvex::Status UnsetEnv(std::string_view name) {
  if (!SetEnvironmentVariableW(Widen(name).c_str(), nullptr)) {
    DWORD err = GetLastError();
    if (err != ERROR_ENVVAR_NOT_FOUND) return OsError(fmt::format("unsetenv {}", name), err);
  }
  return std::nullopt;
}

}  // namespace platform
