#pragma once
// The system calls under the process runner, implemented once per OS
// (process_posix.cpp, process_windows.cpp). Every rule of a run (time and size
// limits, failure texts, the loops) lives in process.cpp; these only start a
// tool, wait for its pipes or its end, read, and kill.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "platform/process.h"

namespace platform {

// A started tool: its standard output and standard error pipes, and the tool
// with whatever it started (Linux: its process group; Windows: its job).
class Child {
 public:
  enum Pipe { kStdout, kStderr };

  // Kills the tool if it has not been reaped, reaps it and closes the pipes.
  virtual ~Child() = default;

  // False once the pipe has ended or been closed.
  virtual bool IsOpen(Pipe pipe) const = 0;

  // Waits at most `timeout` (> 0) for the open pipes, and returns which have
  // something for Read(): data, their end or a read failure. Nothing on a
  // time-out or an interrupted wait, or at once when no pipe is open.
  // Error: the wait itself failed ("poll: <reason>").
  struct Ready {
    bool out = false, err = false;
  };
  [[nodiscard]] virtual norvex::Result<Ready> AwaitPipes(std::chrono::milliseconds timeout) = 0;

  // What has arrived on a pipe AwaitPipes named, valid until the next call.
  // Empty when nothing is there yet, and at the pipe's end, which closes it.
  // Error: only the reason ("Broken pipe"), with its code.
  [[nodiscard]] virtual norvex::Result<std::string_view> Read(Pipe pipe) = 0;

  // Waits at most `timeout` (> 0) for the tool to end: true when it has.
  [[nodiscard]] virtual norvex::Result<bool> AwaitExit(std::chrono::milliseconds timeout) = 0;

  // Kills the tool and what it started; harmless when already done.
  virtual void Kill() = 0;

  // Closes both pipes, cancelling any read in flight.
  virtual void ClosePipes() = 0;

  // How the tool ended, waiting as long as it takes (call after it ended or
  // was killed).
  struct Exit {
    unsigned long code = 0;
    std::string signal;  // what killed it ("Terminated"); empty when it exited
  };
  [[nodiscard]] virtual norvex::Result<Exit> Reap() = 0;
};

// Starts the program at `path` (found by LookPath) as `name`, with `args` as
// separate words, standard input from the null device, in `working_dir`
// (empty: this process's folder).
// Error: "fork/exec <path>: <reason>".
[[nodiscard]] norvex::Result<std::unique_ptr<Child>> StartChild(const std::string& path, std::string_view name,
                                                  const std::vector<std::string>& args,
                                                  const std::string& working_dir);

// The run of a started child, as Process::Start makes it after StartChild.
std::unique_ptr<Process> MakeRun(std::string_view name, std::unique_ptr<Child> child,
                                 const RunLimits& limits);

// The lookup failure "exec: "<name>": <what>".
norvex::Error ExecError(std::string_view name, std::string_view what, int code = 0);

}  // namespace platform
