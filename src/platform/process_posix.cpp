#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <thread>

#include <fmt/format.h>

#include "base/stopDeadline.h"
#include "platform/platform.h"
#include "platform/process.h"

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Go's %q for the plain names met here; quotes and backslashes escaped.
std::string Quoted(std::string_view s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

norvex::Error ExecError(std::string_view name, std::string_view what, int code = 0) {
  return norvex::MakeError(fmt::format("exec: {}: {}", Quoted(name), what), code);
}

// 0 when `path` is a file this process may execute, else the errno.
int CheckExecutable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

std::string DurationText(std::chrono::milliseconds d) {
  if (d.count() % 1000 == 0) return fmt::format("{}s", d.count() / 1000);
  return fmt::format("{}ms", d.count());
}

void CloseFd(int& fd) {
  // Don't retry close on EINTR: the descriptor is gone either way on Linux.
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// A pipe whose ends are close-on-exec and above the standard descriptors, so
// the child's dup2 onto 0-2 can never hit one of them (it would keep the
// close-on-exec flag and lose the descriptor at exec).
norvex::Status MakePipe(int fds[2]) {
  if (::pipe2(fds, O_CLOEXEC) != 0) return norvex::MakeError("pipe: " + ErrorText(errno), errno);
  for (int i = 0; i < 2; ++i) {
    if (fds[i] > 2) continue;
    int moved = ::fcntl(fds[i], F_DUPFD_CLOEXEC, 3);
    int err = errno;
    ::close(fds[i]);
    fds[i] = moved;
    if (moved < 0) {
      CloseFd(fds[1 - i]);
      return norvex::MakeError("pipe: " + ErrorText(err), err);
    }
  }
  return std::nullopt;
}

class PosixProcess final : public Process {
 public:
  PosixProcess(std::string name, pid_t pid, int out, int err, const RunLimits& limits)
      : name_(std::move(name)),
        pid_(pid),
        out_(out),
        err_(err),
        // Not there before Linux 5.3; then the exit is watched by polling.
        pidfd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))),
        limits_(limits),
        deadline_(Clock::now() + limits.timeout) {}

  ~PosixProcess() override {
    if (!reaped_) {
      Kill();
      Reap();
    }
    CloseFd(out_);
    CloseFd(err_);
    CloseFd(pidfd_);
  }

  std::string_view ReadStdout() override {
    while (out_ >= 0 && !failure_) {
      size_t n = Pump();
      if (n > 0) return {chunk_, n};
    }
    return {};
  }

  norvex::Status Wait() override {
    while ((out_ >= 0 || err_ >= 0) && !failure_) Pump();
    if (!failure_) AwaitExit();
    if (failure_) {
      Kill();
      CloseFd(out_);
      CloseFd(err_);
      Reap();
      return failure_;
    }
    Reap();
    if (WIFEXITED(status_)) {
      int code = WEXITSTATUS(status_);
      if (code == 0) return std::nullopt;
      return norvex::MakeError(ExitStatusText(static_cast<unsigned long>(code)));
    }
    if (WIFSIGNALED(status_)) {
      const char* descr = ::sigdescr_np(WTERMSIG(status_));
      std::string name = descr ? descr : fmt::format("{}", WTERMSIG(status_));
      if (!name.empty()) name[0] = static_cast<char>(std::tolower(name[0]));
      return norvex::MakeError("signal: " + name);
    }
    return norvex::MakeError(fmt::format("wait status {:#x}", status_));
  }

  const std::string& Stderr() const override { return stderr_; }

 private:
  // Milliseconds to wait before looking at the time limit again (the tool's
  // own, or what a stop request leaves), rounded up; 0 once it has passed.
  int Remaining() const {
    const Clock::time_point now = Clock::now();
    if (now >= norvex::CapByStop(deadline_)) return 0;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(norvex::NextStopCheck(deadline_) - now).count();
    if (left <= 0) return 0;
    return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
  }

  void Fail(std::string text, int code = 0) {
    if (!failure_) failure_ = norvex::MakeError(std::move(text), code);
    Kill();
  }

  // After a wait of Remaining() ran out.
  void FailIfTimeUp() {
    if (Clock::now() < norvex::CapByStop(deadline_)) return;
    if (norvex::CutByStop(deadline_)) return Fail(StoppedText(name_));
    Fail(fmt::format("{} timed out after {} and was killed", name_, DurationText(limits_.timeout)));
  }

  // The group goes too, so a script's children do not keep the pipes open.
  void Kill() {
    if (!reaped_ && !killed_) {
      ::kill(-pid_, SIGKILL);
      killed_ = true;
    }
  }

  void Reap() {
    if (reaped_) return;
    while (::waitpid(pid_, &status_, 0) < 0) {
      if (errno == EINTR) continue;
      if (!failure_) failure_ = norvex::MakeError("wait: " + ErrorText(errno), errno);
      break;
    }
    reaped_ = true;
  }

  // One wait for either pipe and one read from each that is ready. Returns
  // the number of standard-output bytes now in chunk_.
  size_t Pump() {
    int timeout = Remaining();
    if (timeout == 0) {
      FailIfTimeUp();
      return 0;
    }
    pollfd fds[2];
    nfds_t n = 0;
    if (out_ >= 0) fds[n++] = {out_, POLLIN, 0};
    if (err_ >= 0) fds[n++] = {err_, POLLIN, 0};
    int ready = ::poll(fds, n, timeout);
    if (ready < 0) {
      if (errno != EINTR) Fail("poll: " + ErrorText(errno), errno);
      return 0;
    }
    if (ready == 0) {
      FailIfTimeUp();
      return 0;
    }
    size_t got = 0;
    for (nfds_t i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == out_) {
        got = ReadInto(out_, chunk_, sizeof chunk_, "standard output");
        total_ += got;
        if (total_ > limits_.max_stdout) {
          Fail(fmt::format("{} wrote more than {} bytes to standard output and was killed", name_,
                           limits_.max_stdout));
          return 0;
        }
      } else {
        char buf[4096];
        size_t m = ReadInto(err_, buf, sizeof buf, "standard error");
        // Standard error is only ever shown; past the limit it is dropped.
        size_t room = limits_.max_stdout - std::min(limits_.max_stdout, stderr_.size());
        stderr_.append(buf, std::min(m, room));
      }
    }
    return got;
  }

  size_t ReadInto(int& fd, char* buf, size_t size, std::string_view stream) {
    ssize_t n;
    do {
      n = ::read(fd, buf, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      Fail(fmt::format("read {}'s {}: {}", name_, stream, ErrorText(errno)), errno);
      return 0;
    }
    if (n == 0) CloseFd(fd);
    return static_cast<size_t>(n);
  }

  // Both pipes are closed; the tool may still run (it can close them early).
  void AwaitExit() {
    while (!failure_) {
      int timeout = Remaining();
      if (timeout == 0) return FailIfTimeUp();
      if (pidfd_ >= 0) {
        pollfd fd{pidfd_, POLLIN, 0};
        int ready = ::poll(&fd, 1, timeout);
        if (ready > 0) return;
        if (ready == 0) {
          FailIfTimeUp();
          continue;
        }
        if (errno != EINTR) return Fail("poll: " + ErrorText(errno), errno);
      } else {
        pid_t done = ::waitpid(pid_, &status_, WNOHANG);
        if (done == pid_) {
          reaped_ = true;
          return;
        }
        if (done < 0 && errno != EINTR) {
          reaped_ = true;
          return Fail("wait: " + ErrorText(errno), errno);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeout, 10)));
      }
    }
  }

  const std::string name_;
  const pid_t pid_;
  int out_, err_, pidfd_;
  const RunLimits limits_;
  const Clock::time_point deadline_;
  char chunk_[65536];
  size_t total_ = 0;
  std::string stderr_;
  norvex::Status failure_;
  int status_ = 0;
  bool killed_ = false;
  bool reaped_ = false;
};

// In the child after fork: hands errno to the parent and ends.
[[noreturn]] void ChildFailed(int report) {
  const int err = errno;
  (void)!::write(report, &err, sizeof err);
  ::_exit(127);
}

}  // namespace

norvex::Result<std::string> LookPath(std::string_view name) {
  const std::string file(name);
  if (file.find('/') != std::string::npos) {
    if (int err = CheckExecutable(file); err != 0)
      return std::unexpected(ExecError(file, ErrorText(err), err));
    return file;
  }
  const std::string path = GetEnv("PATH").value_or("");
  if (!path.empty()) {
    for (size_t start = 0;;) {
      const size_t end = path.find(':', start);
      std::string_view dir = std::string_view(path).substr(start, end - start);
      if (dir.empty()) dir = ".";
      std::string candidate(dir);
      if (candidate.back() != '/') candidate += '/';
      candidate += file;
      if (CheckExecutable(candidate) == 0) {
        // Running whatever sits in the current folder is how tools get hijacked.
        if (dir.front() != '/')
          return std::unexpected(
              ExecError(file, "cannot run executable found relative to current directory"));
        return candidate;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return std::unexpected(ExecError(file, "executable file not found in $PATH"));
}

norvex::Result<std::unique_ptr<Process>> Process::Start(std::string_view name,
                                                        const std::vector<std::string>& args,
                                                        const RunLimits& limits) {
  auto path = LookPath(name);
  if (!path) return std::unexpected(path.error());

  int out[2], err[2];
  if (auto e = MakePipe(out)) return std::unexpected(*e);
  if (auto e = MakePipe(err)) {
    CloseFd(out[0]);
    CloseFd(out[1]);
    return std::unexpected(*e);
  }

  std::string argv0(name);
  std::vector<char*> argv;
  argv.push_back(argv0.data());
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The child reports a failed exec here; a successful one closes it.
  int report[2];
  if (auto e = MakePipe(report)) {
    for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    return std::unexpected(*e);
  }
  // posix_spawn cannot ask for PR_SET_PDEATHSIG, hence fork. Between fork
  // and exec the child may only make async-signal-safe calls.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A group of its own, so a timeout kills a script's children as well.
    ::setpgid(0, 0);
    // Killed with us, even by SIGKILL: nobody would read its output.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    const int devnull = ::open("/dev/null", O_RDONLY);
    if (devnull < 0 || ::dup2(devnull, STDIN_FILENO) < 0 || ::dup2(out[1], STDOUT_FILENO) < 0 ||
        ::dup2(err[1], STDERR_FILENO) < 0)
      ChildFailed(report[1]);
    // Descriptors some library opened without close-on-exec stay ours.
    ::close_range(3, static_cast<unsigned>(report[1]) - 1, 0);
    ::close_range(static_cast<unsigned>(report[1]) + 1, ~0U, 0);
    // A clean signal state whatever this process blocks or ignores.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(path->c_str(), argv.data(), environ);
    ChildFailed(report[1]);
  }
  const int forkError = errno;
  for (int fd : {out[1], err[1], report[1]}) ::close(fd);
  int rc = pid < 0 ? forkError : 0;
  if (pid > 0) {
    ssize_t n;
    do {
      n = ::read(report[0], &rc, sizeof rc);
    } while (n < 0 && errno == EINTR);
    if (n != sizeof rc) rc = 0;
    if (rc != 0) {
      int status;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  ::close(report[0]);
  if (rc != 0) {
    CloseFd(out[0]);
    CloseFd(err[0]);
    return norvex::Fail(fmt::format("fork/exec {}: {}", *path, ErrorText(rc)), rc);
  }
  return std::make_unique<PosixProcess>(std::string(name), pid, out[0], err[0], limits);
}

norvex::Status SetEnv(std::string_view name, std::string_view value) {
  if (::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) != 0)
    return norvex::MakeError(fmt::format("setenv {}: {}", name, ErrorText(errno)), errno);
  return std::nullopt;
}

norvex::Status UnsetEnv(std::string_view name) {
  if (::unsetenv(std::string(name).c_str()) != 0)
    return norvex::MakeError(fmt::format("unsetenv {}: {}", name, ErrorText(errno)), errno);
  return std::nullopt;
}

}  // namespace platform
