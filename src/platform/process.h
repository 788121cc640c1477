#pragma once
// Running a command-line tool: found on the search path, started without a
// shell, standard input from the null device, standard output and standard
// error through two pipes that are read at the same time, environment and
// current directory inherited. Every run is bounded in time and in output.
// The rules of a run are in process.cpp, over the system calls of
// processSystem.h (process_posix.cpp, process_windows.cpp).

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace platform {

struct RunLimits {
  // After this the tool is killed (Linux: its whole process group; Windows:
  // its job, so the children it started go too) and the run fails. A stop
  // request on the calling thread may end the run sooner (base/stopDeadline.h).
  std::chrono::milliseconds timeout = std::chrono::seconds(120);
  // Standard output beyond this many bytes is a failure; the tool is killed.
  size_t max_stdout = size_t{64} << 20;
  // How long a killed tool may take to end. One stuck in the system (a hung
  // controller or driver call) cannot end until that call returns: the run
  // then fails without waiting longer, the tool is reaped later, and no new
  // run starts until it has ended. A stop request shortens this to 1 s.
  std::chrono::milliseconds kill_wait = std::chrono::seconds(5);
  // The folder the tool runs in; empty: this process's own.
  std::string working_dir = {};
};

// The program `name` would run as, found the way this platform's launcher
// finds it.
//   Linux: a name holding '/' is used as it is; otherwise each PATH entry in
//   turn (an empty entry meaning "."), and the first entry holding an
//   executable regular file decides.
//   Windows: the name with each PATHEXT extension, in the current directory
//   first (unless NoDefaultCurrentDirectoryInExePath is set) and then in each
//   PATH folder; the first PATH folder with a match decides.
// A match through a relative entry, or one in the current directory that the
// search path does not also lead to, is refused:
//   exec: "norvexctl": cannot run executable found relative to current directory
// and no match at all gives
//   exec: "norvexctl": executable file not found in $PATH     (Linux)
//   exec: "norvexctl": executable file not found in %PATH%    (Windows)
[[nodiscard]] norvex::Result<std::string> LookPath(std::string_view name);

// A started tool whose standard output is read piece by piece, so a caller
// can decode it while it arrives. Standard error is collected meanwhile.
// Not thread-safe; use from one thread.
//
// The tool never outlives this process: Windows puts it in a job that is
// killed when its last handle closes; Linux has it killed when the thread
// that started it ends (PR_SET_PDEATHSIG), so start it from the thread that
// owns the Process, as the destructor has already killed it by then.
class Process {
 public:
  // Finds `name` (LookPath) and starts it with `args` as separate words.
  // Errors: the lookup's, "fork/exec <path>: <reason>" when it cannot start,
  // or "<name> killed earlier has not ended yet: no new run until it does"
  // while a tool killed by an earlier run is still to be reaped.
  [[nodiscard]] static norvex::Result<std::unique_ptr<Process>> Start(std::string_view name,
                                                        const std::vector<std::string>& args,
                                                        const RunLimits& limits);

  // Kills the tool (and its group or job) if it still runs, and reaps it
  // when it ends within RunLimits::kill_wait (later otherwise).
  virtual ~Process() = default;

  // The next piece of standard output, valid until the next call. Empty at
  // its end, and after a failure (time limit, output limit, read error),
  // which Wait() then reports.
  virtual std::string_view ReadStdout() = 0;

  // Reads and drops what is left of standard output, waits for the tool to
  // end, and returns the run's error: a failure met while reading (followed
  // by "; it has not ended <kill_wait> after the kill" when the killed tool
  // does not end in time), or
  // "exit status N" for a non-zero exit (N in decimal; from 65536 on "0x" and
  // lower-case hexadecimal), or "signal: <name>" (Linux).
  [[nodiscard]] virtual norvex::Status Wait() = 0;

  // What the tool has written to standard error so far.
  virtual const std::string& Stderr() const = 0;
};

// A whole run, both outputs collected in memory.
struct RunOutput {
  std::string out;
  std::string err;
  norvex::Status error;  // as Process::Start or Process::Wait give it
};
RunOutput RunProgram(std::string_view name, const std::vector<std::string>& args,
                     const RunLimits& limits = {});

// The failure of a run that a stop request cut short (base/stopDeadline.h):
// "norvexctl was killed: the stop request left it no more time".
std::string StoppedText(std::string_view name);

// The text of a run's exit code: "exit status 2", "exit status 0x10000".
std::string ExitStatusText(unsigned long code);

}  // namespace platform
