/*
 * Tests the pool that NewWorkerPool returns along with a cancel function. AddJob hands a job to a
 * worker and passes it the run's stop_token; Close refuses new jobs but lets queued and running
 * ones finish; cancel stops the run; Wait joins the workers. AddJob returns false when no worker
 * will take the job, either because the workers have ended or because cancel arrives while it
 * waits. The second argument is a stop-signal source: an empty SignalSource keeps tests off the
 * process's signals, while a source that yields a signal makes the pool print a notice and cancel.
 */
#include "service/workerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using service::NewWorkerPool;
using platform::StopSignal;

// A one-shot gate (std::latch relies on atomic waits, unreliable with MinGW).
class Gate {
 public:
  // The flag is set under the mutex before notifying, so a Wait that has just found it false
  // cannot miss the wake-up.
  void Open() {
    std::lock_guard lock(mu_);
    open_ = true;
    cv_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mu_);
    // The predicate form rechecks open_ after every wake, so spurious wake-ups are ignored and an
    // Open that came first lets Wait return at once.
    cv_.wait(lock, [&] { return open_; });
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool open_ = false;
};

// A pool without the process's stop signals, so tests can run side by side.
auto QuietPool(int workers) { return NewWorkerPool(workers, service::SignalSource{}); }

TEST(WorkerPool, RunsTheJobOnAWorkerWithTheRunContext) {
  auto [pool, cancel] = QuietPool(1);
  std::atomic<bool> sawCancel = false;
  std::thread::id jobThread;
  Gate started;
  ASSERT_TRUE(pool->AddJob([&](std::stop_token ctx) {
    jobThread = std::this_thread::get_id();
    started.Open();
    std::mutex mu;
    std::condition_variable_any cv;
    std::unique_lock lock(mu);
    // The predicate is never true, so only a stop request on ctx, watched by this stop_token
    // overload, ends the wait; the job runs until cancel.
    cv.wait(lock, ctx, [] { return false; });
    sawCancel = ctx.stop_requested();
  }));
  // Waiting here makes cancel reach a job that is already running rather than one still queued.
  started.Wait();
  cancel();
  pool->Wait();
  EXPECT_TRUE(sawCancel);
  EXPECT_NE(jobThread, std::this_thread::get_id());
}

TEST(WorkerPool, JobsRunOneAfterAnotherOnOneWorker) {
  auto [pool, cancel] = QuietPool(1);
  std::vector<int> order;  // only the worker writes it
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(pool->AddJob([&order, i](std::stop_token) { order.push_back(i); }));
  // Close lets the worker end after the five queued jobs, so Wait returns.
  pool->Close();
  pool->Wait();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkerPool, AddJobAfterTheWorkerEndedReturns) {
  auto [pool, cancel] = QuietPool(1);
  cancel();
  pool->Wait();  // the worker has ended: nobody will take the job
  bool ran = false;
  EXPECT_FALSE(pool->AddJob([&](std::stop_token) { ran = true; }));
  EXPECT_FALSE(ran);
}

TEST(WorkerPool, AddJobWaitingForATakerReturnsOnCancel) {
  auto [pool, cancel] = QuietPool(0);  // no worker will ever take it
  // Cancel has to come from another thread because AddJob blocks this one waiting for a taker.
  std::thread canceller([cancel = cancel] { cancel(); });
  EXPECT_FALSE(pool->AddJob([](std::stop_token) {}));
  canceller.join();
  pool->Wait();  // no workers: returns at once
}

TEST(WorkerPool, CloseEndsIdleWorkersAndRefusesNewJobs) {
  auto [pool, cancel] = QuietPool(3);
  pool->Close();
  pool->Wait();
  EXPECT_FALSE(pool->AddJob([](std::stop_token) {}));
  pool->Close();  // idempotent
}

TEST(WorkerPool, CloseLetsARunningJobFinish) {
  auto [pool, cancel] = QuietPool(1);
  Gate started, release;
  std::atomic<bool> finished = false;
  ASSERT_TRUE(pool->AddJob([&](std::stop_token) {
    started.Open();
    release.Wait();
    finished = true;
  }));
  started.Wait();
  // The job is held on release while Close is called; finished being true after Wait shows that
  // Close neither stops nor drops it.
  pool->Close();
  release.Open();
  pool->Wait();
  EXPECT_TRUE(finished);
}

TEST(WorkerPool, CancelIsIdempotentFromManyThreads) {
  auto [pool, cancel] = QuietPool(2);
  std::vector<std::jthread> threads;
  // Eight concurrent calls, joined by clear, then a ninth; the test passes if none of them hangs
  // or crashes and Wait returns.
  for (int i = 0; i < 8; ++i) threads.emplace_back([cancel = cancel] { cancel(); });
  threads.clear();
  cancel();
  pool->Wait();
}

TEST(StopWatcher, WritesTheNoticeAndCancels) {
  testing::internal::CaptureStdout();
  std::atomic<int> calls = 0;
  // This source returns Terminate at once, so the watcher prints the notice and cancels with no
  // job added.
  auto [pool, cancel] = NewWorkerPool(1, [&]() -> std::optional<StopSignal> {
    ++calls;
    return StopSignal::Terminate;
  });
  pool->Wait();  // ends only once the watcher has cancelled
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Received stop signal: terminated");
  EXPECT_EQ(calls, 1);  // one signal is waited for, no more
}

TEST(StopWatcher, NoticeNamesEachSignal) {
  const std::pair<StopSignal, const char*> cases[] = {
      {StopSignal::Hangup, "hangup"},
      {StopSignal::Interrupt, "interrupt"},
      {StopSignal::Terminate, "terminated"},
      {StopSignal::Quit, "quit"},
      {StopSignal::Abort, "aborted"},
      {StopSignal::SegmentationFault, "segmentation fault"},
  };
  // Each notice is the fixed prefix plus the signal's name with no newline, the same form the
  // captured output above expects.
  for (auto [signal, name] : cases)
    EXPECT_EQ(service::StopNotice(signal), std::string("Received stop signal: ") + name);
}

}  // namespace
