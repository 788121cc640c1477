#include "service/workerPool.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "base/channel.h"
#include "platform/platform.h"

namespace service {

// Shared by the pool's owner, its workers and its watcher, so a worker still
// running when the owner lets go of the pool keeps what it uses.
struct WorkerPool::State {
  norvex::Channel<WorkerFunc> jobs;  // unbuffered
  std::stop_source runContext;

  // The wait group: workers that have not ended yet.
  std::mutex mu;
  std::condition_variable allDone;
  int running = 0;
  // The workers' threads, joined by the first Wait and detached by a pool
  // let go of without one. Guarded by mu.
  std::vector<std::thread> threads;
};

namespace {

void worker(std::shared_ptr<WorkerPool::State> state) {
  struct Done {
    WorkerPool::State& s;
    ~Done() {
      std::lock_guard lock(s.mu);
      if (--s.running == 0) s.allDone.notify_all();
    }
  } done{*state};
  const std::stop_token ctx = state->runContext.get_token();
  // Ends when the run context is cancelled or the queue is closed.
  while (std::optional<WorkerFunc> job = state->jobs.Receive(ctx)) (*job)(ctx);
}

}  // namespace

std::string StopNotice(platform::StopSignal signal) {
  return "Received stop signal: " + std::string(platform::StopSignalName(signal));
}

WorkerPool::WorkerPool(std::shared_ptr<State> state) : state_(std::move(state)) {}

WorkerPool::~WorkerPool() {
  Close();
  // Without a Wait the workers may still run: they keep what they use.
  std::lock_guard lock(state_->mu);
  for (std::thread& t : state_->threads) {
    if (t.joinable()) t.detach();
  }
}

bool WorkerPool::AddJob(WorkerFunc job) {
  return state_->jobs.Send(std::move(job), state_->runContext.get_token());
}

void WorkerPool::Wait() {
  std::unique_lock lock(state_->mu);
  state_->allDone.wait(lock, [&] { return state_->running == 0; });
  // A worker that has counted itself out still has its job's captures to
  // destroy: only once its thread is over has nothing of it any work left,
  // and the process may end without cutting a thread off mid-way.
  std::vector<std::thread> threads = std::move(state_->threads);
  lock.unlock();
  for (std::thread& t : threads) {
    if (t.joinable()) t.join();
  }
}

void WorkerPool::Close() { state_->jobs.Close(); }

std::stop_token WorkerPool::RunContext() const { return state_->runContext.get_token(); }

std::pair<std::unique_ptr<WorkerPool>, CancelFunc> NewWorkerPool(int numWorkers,
                                                                  SignalSource signals) {
  auto state = std::make_shared<WorkerPool::State>();
  for (int i = 0; i < numWorkers; ++i) {
    {
      std::lock_guard lock(state->mu);
      ++state->running;
    }
    std::thread t(worker, state);
    std::lock_guard lock(state->mu);
    state->threads.push_back(std::move(t));
  }
  if (signals) {
    // Waits for the first signal only; the platform keeps absorbing later ones.
    std::thread([signals = std::move(signals), runContext = state->runContext]() mutable {
      if (std::optional<platform::StopSignal> signal = signals()) {
        (void)platform::WriteStdout(StopNotice(*signal));
        runContext.request_stop();
      }
    }).detach();
  }
  CancelFunc cancel = [runContext = state->runContext]() mutable { runContext.request_stop(); };
  return {std::make_unique<WorkerPool>(std::move(state)), std::move(cancel)};
}

std::pair<std::unique_ptr<WorkerPool>, CancelFunc> NewWorkerPool(int numWorkers) {
  // Before any thread starts, so that the workers inherit the routing.
  platform::SubscribeStopSignals();
  return NewWorkerPool(numWorkers, [] { return std::optional(platform::WaitStopSignal()); });
}

}  // namespace service
