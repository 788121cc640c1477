// The rules of a run, the same on every OS: its time limit (cut short by a stop
// request), the size limit of standard output, the cap on standard error, the
// read and wait loops and every failure text. The system calls are in
// process_posix.cpp and process_windows.cpp (processSystem.h).
#include "platform/process.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "base/stopDeadline.h"
#include "base/text.h"
#include "base/timeText.h"
#include "platform/processSystem.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

using norvex::DurationText;

// Tools that were killed but had not ended when their wait ran out. They are
// never destroyed here, as a Child's destructor would wait for its tool
// without limit; each start reaps those that have ended since.
struct Stragglers {
  std::mutex mutex;
  std::vector<std::unique_ptr<Child>> children;
};

Stragglers& KilledButRunning() {
  static auto* stragglers = new Stragglers;  // left for the system at exit
  return *stragglers;
}

// Reaps the stragglers that have ended; true when none is left.
bool ReapStragglers() {
  Stragglers& s = KilledButRunning();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.children, [](const std::unique_ptr<Child>& child) {
    auto ended = child->AwaitExit(std::chrono::milliseconds{1});
    if (!ended || !*ended) return false;
    (void)child->Reap();
    return true;
  });
  return s.children.empty();
}

// Waits a bounded time for a killed tool to end; true when it has. After a
// stop request at most 1 s, so the stop stays within its time.
bool AwaitKilled(Child& child, std::chrono::milliseconds kill_wait) {
  const Clock::time_point now = Clock::now();
  const Clock::time_point until = std::max(norvex::CapByStop(now + kill_wait),
                                           now + std::min<Clock::duration>(kill_wait, std::chrono::seconds(1)));
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return false;
    auto ended = child.AwaitExit(left);
    if (!ended) return false;  // left to the stragglers, whose wait may work later
    if (*ended) return true;
  }
}

class Run final : public Process {
 public:
  Run(std::string name, std::unique_ptr<Child> child, const RunLimits& limits)
      : name_(std::move(name)),
        child_(std::move(child)),
        limits_(limits),
        deadline_(Clock::now() + limits.timeout) {}

  ~Run() override {
    if (reaped_) return;
    child_->Kill();
    child_->ClosePipes();
    if (AwaitKilled(*child_, limits_.kill_wait)) (void)child_->Reap();
    else Keep();
  }

  std::string_view ReadStdout() override {
    while (child_->IsOpen(Child::kStdout) && !failure_) {
      std::string_view piece = Pump();
      if (!piece.empty()) return piece;
    }
    return {};
  }

  norvex::Status Wait() override {
    while ((child_->IsOpen(Child::kStdout) || child_->IsOpen(Child::kStderr)) && !failure_) Pump();
    // Both pipes are closed; the tool may still run (it can close them early).
    for (bool exited = false; !failure_ && !exited;) {
      const std::chrono::milliseconds timeout = Remaining();
      if (timeout.count() == 0) {
        FailIfTimeUp();
        continue;
      }
      auto done = child_->AwaitExit(timeout);
      if (!done) Fail(done.error());
      else if (!(exited = *done)) FailIfTimeUp();
    }
    if (failure_) {
      child_->Kill();
      child_->ClosePipes();
      if (!AwaitKilled(*child_, limits_.kill_wait)) {
        Keep();
        return norvex::MakeError(fmt::format("{}; it has not ended {} after the kill",
                                             failure_->message, DurationText(limits_.kill_wait)));
      }
      reaped_ = true;
      (void)child_->Reap();
      return failure_;
    }
    reaped_ = true;
    auto exit = child_->Reap();
    if (!exit) return exit.error();
    if (!exit->signal.empty()) {
      std::string name = exit->signal;
      name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
      return norvex::MakeError("signal: " + name);
    }
    if (exit->code == 0) return std::nullopt;
    return norvex::MakeError(ExitStatusText(exit->code));
  }

  const std::string& Stderr() const override { return stderr_; }

 private:
  // How long to wait before looking at the time limit again (the tool's own,
  // or what a stop request leaves), rounded up; 0 once it has passed.
  std::chrono::milliseconds Remaining() const {
    const Clock::time_point now = Clock::now();
    if (now >= norvex::CapByStop(deadline_)) return {};
    auto left = std::chrono::ceil<std::chrono::milliseconds>(norvex::NextStopCheck(deadline_) - now);
    return std::max(left, std::chrono::milliseconds{0});
  }

  void Fail(norvex::Error error) {
    if (!failure_) failure_ = std::move(error);
    child_->Kill();
  }

  // After a wait of Remaining() ran out.
  void FailIfTimeUp() {
    if (Clock::now() < norvex::CapByStop(deadline_)) return;
    if (norvex::CutByStop(deadline_)) return Fail(norvex::MakeError(StoppedText(name_)));
    Fail(norvex::MakeError(
        fmt::format("{} timed out after {} and was killed", name_, DurationText(limits_.timeout))));
  }

  // Reads what has come on `pipe`; a failure names the stream.
  std::string_view Read(Child::Pipe pipe) {
    auto got = child_->Read(pipe);
    if (got) return *got;
    const char* stream = pipe == Child::kStdout ? "standard output" : "standard error";
    Fail(norvex::MakeError(fmt::format("read {}'s {}: {}", name_, stream, got.error().message),
                           got.error().code));
    return {};
  }

  // One wait for either pipe and one read from each that is ready. Returns
  // the standard output that came.
  std::string_view Pump() {
    const std::chrono::milliseconds timeout = Remaining();
    if (timeout.count() == 0) {
      FailIfTimeUp();
      return {};
    }
    auto ready = child_->AwaitPipes(timeout);
    if (!ready) {
      Fail(ready.error());
      return {};
    }
    if (!ready->out && !ready->err) {
      FailIfTimeUp();
      return {};
    }
    if (ready->err) {
      std::string_view got = Read(Child::kStderr);
      // Standard error is only ever shown; past the limit it is dropped.
      const size_t room = limits_.max_stdout - std::min(limits_.max_stdout, stderr_.size());
      stderr_.append(got.substr(0, room));
    }
    if (!ready->out || failure_) return {};
    std::string_view got = Read(Child::kStdout);
    total_ += got.size();
    if (total_ > limits_.max_stdout) {
      Fail(norvex::MakeError(fmt::format(
          "{} wrote more than {} bytes to standard output and was killed", name_,
          limits_.max_stdout)));
      return {};
    }
    return got;
  }

  // Hands the killed tool that has not ended to the stragglers.
  void Keep() {
    reaped_ = true;  // from now on the stragglers' business
    Stragglers& s = KilledButRunning();
    std::lock_guard lock(s.mutex);
    s.children.push_back(std::move(child_));
  }

  const std::string name_;
  std::unique_ptr<Child> child_;
  bool reaped_ = false;
  const RunLimits limits_;
  const Clock::time_point deadline_;
  size_t total_ = 0;
  std::string stderr_;
  norvex::Status failure_;
};

}  // namespace

norvex::Error ExecError(std::string_view name, std::string_view what, int code) {
  return norvex::MakeError(fmt::format("exec: {}: {}", norvex::Quote(name), what), code);
}

norvex::Result<std::unique_ptr<Process>> Process::Start(std::string_view name,
                                                        const std::vector<std::string>& args,
                                                        const RunLimits& limits) {
  // One tool at a time: a new one beside a tool stuck in a controller call
  // would only get stuck beside it.
  if (!ReapStragglers())
    return norvex::Fail(
        fmt::format("{} killed earlier has not ended yet: no new run until it does", name));
  auto path = LookPath(name);
  if (!path) return std::unexpected(path.error());
  auto child = StartChild(*path, name, args, limits.working_dir);
  if (!child) return std::unexpected(child.error());
  return MakeRun(name, std::move(*child), limits);
}

std::unique_ptr<Process> MakeRun(std::string_view name, std::unique_ptr<Child> child,
                                 const RunLimits& limits) {
  return std::make_unique<Run>(std::string(name), std::move(child), limits);
}

std::string StoppedText(std::string_view name) {
  return fmt::format("{} was killed: the stop request left it no more time", name);
}

std::string ExitStatusText(unsigned long code) {
  if (code < 65536) return fmt::format("exit status {}", code);
  return fmt::format("exit status {:#x}", code);
}

RunOutput RunProgram(std::string_view name, const std::vector<std::string>& args,
                     const RunLimits& limits) {
  RunOutput run;
  auto process = Process::Start(name, args, limits);
  if (!process) {
    run.error = process.error();
    return run;
  }
  for (std::string_view piece; !(piece = (*process)->ReadStdout()).empty();) run.out += piece;
  run.error = (*process)->Wait();
  run.err = (*process)->Stderr();
  return run;
}

}  // namespace platform
