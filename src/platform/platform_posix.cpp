/*
 * Linux side of the platform layer: install folders rooted at TREVALON_HOME or /opt/trevalon,
 * environment and argument access, the parent's program name from /proc, the short host name,
 * errno text, and complete writes to standard output and error. SetProgramFilesForTesting does
 * nothing here. ExitProcess ends the process at once through _exit.
 */
#include "platform/platform.h"
#include "platform/platformTestSeams.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits.h>
#include <signal.h>

namespace platform {

const char kPathSeparator = '/';

static std::string InstallRoot() {
  auto home = GetEnv("TREVALON_HOME");
  // An unset and an empty TREVALON_HOME both fall back to /opt/trevalon.
  return home && !home->empty() ? *home : std::string("/opt/trevalon");
}

std::string ConfigDir() { return JoinPath(InstallRoot(), "conf"); }
std::string LogsDir() { return JoinPath(InstallRoot(), "logs"); }
std::string LogFilePath() { return JoinPath(LogsDir(), "norvex_mail_notification.log"); }

void SetProgramFilesForTesting(std::optional<std::string>) {}

std::optional<std::string> GetEnv(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::vector<std::string> CommandLineArgs(int argc, char** argv) {
  std::vector<std::string> args;
  // Starting at 1 leaves out argv[0], the program itself.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

norvex::Result<std::string> ParentProcessName() {
  std::string proc = "/proc/" + std::to_string(getppid());
  char target[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the returned length n.
  ssize_t n = readlink((proc + "/exe").c_str(), target, sizeof target - 1);
  if (n > 0) {
    std::string path(target, static_cast<size_t>(n));
    // With no '/', find_last_of gives npos and npos + 1 wraps to 0, so the whole name is kept;
    // "/usr/bin/bash" gives "bash".
    return path.substr(path.find_last_of('/') + 1);
  }
  // The link is unreadable for another user's process; comm still names it.
  std::ifstream comm(proc + "/comm");
  std::string name;
  if (comm && std::getline(comm, name)) return name;
  return norvex::Fail("cannot read parent process name", errno);
}

norvex::Result<std::string> HostName() {
  char name[256] = {};
  // The zeroed buffer and the byte held back keep the name NUL-terminated even when gethostname
  // truncates it.
  if (gethostname(name, sizeof name - 1) != 0) {
    int err = errno;
    return norvex::Fail("gethostname: " + ErrorText(err), err);
  }
  std::string host(name);
  // Keeps what precedes the first dot: "mail.example.org" gives "mail"; a name without a dot stays
  // whole.
  return host.substr(0, host.find('.'));
}

std::string ErrorText(int code) {
  char buf[256];
  // GNU strerror_r returns the text, which may or may not live in buf.
  return strerror_r(code, buf, sizeof buf);
}

static norvex::Status WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      // A write cut by a signal before any byte went out is retried.
      if (errno == EINTR) continue;
      int err = errno;
      return norvex::MakeError("write " + std::string(fd == 1 ? "/dev/stdout" : "/dev/stderr") +
                                   ": " + ErrorText(err),
                               err);
    }
    // A short write advances the view, and the loop goes on until every byte is written.
    data.remove_prefix(static_cast<size_t>(n));
  }
  return std::nullopt;
}

norvex::Status WriteStdout(std::string_view data) { return WriteAll(STDOUT_FILENO, data); }
norvex::Status WriteStderr(std::string_view data) { return WriteAll(STDERR_FILENO, data); }

// Writing to a closed pipe then fails with EPIPE instead of ending the process.
void IgnoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

void ExitProcess(int status) { _exit(status); }

}  // namespace platform
