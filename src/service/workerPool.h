#pragma once
// The worker pool that runs the polling job, the run context every stop path
// cancels, and the stop-signal watcher.
//
// The run context is a std::stop_token; its cancel function requests the stop
// on the matching std::stop_source. Cancelling is idempotent and safe from any
// thread, and every waiter on the token wakes.

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "platform/signals.h"

namespace service {

// A job: runs with the run context and returns once it is cancelled.
using WorkerFunc = std::function<void(std::stop_token)>;
// Cancels the run context.
using CancelFunc = std::function<void()>;

class WorkerPool {
 public:
  struct State;
  explicit WorkerPool(std::shared_ptr<State> state);
  // Closes the job queue; does not wait for the workers (see Close).
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Hands `job` to a worker, waiting until one takes it. Returns false, with
  // the job not run, when the run context is cancelled or the queue closed
  // before a worker took it: a worker that has ended never leaves the caller
  // waiting.
  bool AddJob(WorkerFunc job);

  // Waits until every worker has ended, its thread included.
  void Wait();

  // Closes the job queue: idle workers end at once, busy ones after their
  // job. Later AddJob calls return false. Idempotent.
  void Close();

  // The run context, for those that must notice its cancellation.
  std::stop_token RunContext() const;

 private:
  std::shared_ptr<State> state_;
};

// Waits for the next stop signal; nullopt ends the watcher without a stop.
using SignalSource = std::function<std::optional<platform::StopSignal>()>;

// Starts `numWorkers` workers (none for 0 or less) and the stop-signal
// watcher, which takes the process's stop signals (platform/signals.h) from
// now on. Returns the pool and the run context's cancel function.
std::pair<std::unique_ptr<WorkerPool>, CancelFunc> NewWorkerPool(int numWorkers);

// The same, with the watcher fed by `signals` instead of the process's stop
// signals (an empty function: no watcher).
std::pair<std::unique_ptr<WorkerPool>, CancelFunc> NewWorkerPool(int numWorkers,
                                                                  SignalSource signals);

// The notice the watcher writes to standard output, without a line end.
std::string StopNotice(platform::StopSignal signal);

}  // namespace service
