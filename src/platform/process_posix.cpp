// The process runner's system calls on Linux: fork/exec, poll, read, kill,
// waitpid.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/process.h"
#include "platform/processSystem.h"

extern char** environ;

namespace platform {

namespace {

// 0 when `path` is a file this process may execute, else the errno.
int CheckExecutable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0) return errno;
  return 0;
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

int PollTimeout(std::chrono::milliseconds timeout) {
  return static_cast<int>(std::min<std::chrono::milliseconds::rep>(timeout.count(), INT32_MAX));
}

norvex::Error SystemError(std::string_view call, int code) {
  return norvex::MakeError(fmt::format("{}: {}", call, ErrorText(code)), code);
}

class PosixChild final : public Child {
 public:
  PosixChild(pid_t pid, int out, int err)
      : pid_(pid),
        fds_{out, err},
        // Not there before Linux 5.3; then the exit is watched by polling.
        pidfd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}

  ~PosixChild() override {
    if (!reaped_) {
      Kill();
      (void)Reap();
    }
    ClosePipes();
    CloseFd(pidfd_);
  }

  bool IsOpen(Pipe pipe) const override { return fds_[pipe] >= 0; }

  norvex::Result<Ready> AwaitPipes(std::chrono::milliseconds timeout) override {
    pollfd fds[2];
    nfds_t n = 0;
    for (int fd : fds_)
      if (fd >= 0) fds[n++] = {fd, POLLIN, 0};
    Ready ready;
    if (n == 0) return ready;
    if (::poll(fds, n, PollTimeout(timeout)) < 0) {
      if (errno == EINTR) return ready;
      return std::unexpected(SystemError("poll", errno));
    }
    for (nfds_t i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      (fds[i].fd == fds_[kStdout] ? ready.out : ready.err) = true;
    }
    return ready;
  }

  norvex::Result<std::string_view> Read(Pipe pipe) override {
    ssize_t n;
    do {
      n = ::read(fds_[pipe], buf_, sizeof buf_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return norvex::Fail(ErrorText(errno), errno);
    if (n == 0) CloseFd(fds_[pipe]);
    return std::string_view(buf_, static_cast<size_t>(n));
  }

  norvex::Result<bool> AwaitExit(std::chrono::milliseconds timeout) override {
    if (pidfd_ >= 0) {
      pollfd fd{pidfd_, POLLIN, 0};
      int ready = ::poll(&fd, 1, PollTimeout(timeout));
      if (ready >= 0 || errno == EINTR) return ready > 0;
      return std::unexpected(SystemError("poll", errno));
    }
    pid_t done = ::waitpid(pid_, &status_, WNOHANG);
    if (done == pid_) {
      reaped_ = true;
      return true;
    }
    if (done < 0 && errno != EINTR) {
      reaped_ = true;
      return std::unexpected(SystemError("wait", errno));
    }
    std::this_thread::sleep_for(std::min(timeout, std::chrono::milliseconds(10)));
    return false;
  }

  // The group goes too, so a script's children do not keep the pipes open.
  void Kill() override {
    if (!reaped_ && !killed_) {
      ::kill(-pid_, SIGKILL);
      killed_ = true;
    }
  }

  void ClosePipes() override {
    for (int& fd : fds_) CloseFd(fd);
  }

  norvex::Result<Exit> Reap() override {
    while (!reaped_ && ::waitpid(pid_, &status_, 0) < 0) {
      if (errno == EINTR) continue;
      reaped_ = true;
      return std::unexpected(SystemError("wait", errno));
    }
    reaped_ = true;
    if (WIFEXITED(status_)) return Exit{static_cast<unsigned long>(WEXITSTATUS(status_)), {}};
    if (WIFSIGNALED(status_)) {
      const char* descr = ::sigdescr_np(WTERMSIG(status_));
      return Exit{0, descr ? descr : fmt::format("{}", WTERMSIG(status_))};
    }
    return norvex::Fail(fmt::format("wait status {:#x}", status_));
  }

 private:
  const pid_t pid_;
  int fds_[2];
  int pidfd_;
  int status_ = 0;
  bool killed_ = false;
  bool reaped_ = false;
  char buf_[65536];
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

norvex::Result<std::unique_ptr<Child>> StartChild(const std::string& path, std::string_view name,
                                                  const std::vector<std::string>& args,
                                                  const std::string& working_dir) {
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
    if (!working_dir.empty() && ::chdir(working_dir.c_str()) != 0) ChildFailed(report[1]);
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
    ::execve(path.c_str(), argv.data(), environ);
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
    return norvex::Fail(fmt::format("fork/exec {}: {}", path, ErrorText(rc)), rc);
  }
  return std::make_unique<PosixChild>(pid, out[0], err[0]);
}

}  // namespace platform
