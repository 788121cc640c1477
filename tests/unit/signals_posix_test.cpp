// The stop-signal watcher against real signals, each case in a forked child
// so that the process-wide routing does not touch the test runner.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "service/workerPool.h"

namespace {

struct ChildResult {
  int status = 0;      // as from waitpid
  std::string stdout;  // everything the child wrote there
};

// Runs `body` in a child whose standard output is collected; the child exits
// with 0 when `body` returns.
ChildResult RunChild(const std::function<void()>& body) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    body();
    _exit(0);
  }
  close(out[1]);
  ChildResult r;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    r.stdout.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  while (waitpid(pid, &r.status, 0) < 0 && errno == EINTR) {
  }
  return r;
}

void WaitForCancel(std::stop_token ctx) {
  std::mutex mu;
  std::condition_variable_any cv;
  std::unique_lock lock(mu);
  cv.wait(lock, ctx, [] { return false; });
}

TEST(StopSignals, EachSignalSentToTheProcessStopsItInOrder) {
  const std::pair<int, const char*> cases[] = {
      {SIGHUP, "hangup"}, {SIGINT, "interrupt"}, {SIGTERM, "terminated"},
      {SIGQUIT, "quit"},  {SIGABRT, "aborted"},  {SIGSEGV, "segmentation fault"},
  };
  for (auto [number, name] : cases) {
    SCOPED_TRACE(name);
    ChildResult r = RunChild([number] {
      auto [pool, cancel] = service::NewWorkerPool(1);
      if (!pool->AddJob(WaitForCancel)) _exit(3);
      kill(getpid(), number);
      pool->Wait();
    });
    ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
    EXPECT_EQ(r.stdout, std::string("Received stop signal: ") + name);
  }
}

TEST(StopSignals, ASecondSignalIsAbsorbed) {
  ChildResult r = RunChild([] {
    auto [pool, cancel] = service::NewWorkerPool(1);
    pool->AddJob([](std::stop_token ctx) {
      WaitForCancel(ctx);
      // Still stopping: another Ctrl+C must neither end the process nor show.
      kill(getpid(), SIGINT);
      kill(getpid(), SIGTERM);
    });
    kill(getpid(), SIGINT);
    pool->Wait();
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << "ended by signal " << WTERMSIG(r.status);
  EXPECT_EQ(r.stdout, "Received stop signal: interrupt");
}

TEST(StopSignals, AnIgnoredSignalStillStops) {
  ChildResult r = RunChild([] {
    signal(SIGHUP, SIG_IGN);  // as nohup leaves it
    auto [pool, cancel] = service::NewWorkerPool(1);
    kill(getpid(), SIGHUP);
    pool->Wait();
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(r.stdout, "Received stop signal: hangup");
}

TEST(StopSignals, ARealCrashStillEndsTheProcess) {
  const std::pair<const char*, std::function<void()>> crashes[] = {
      {"bad memory access",
       [] {
         volatile int* volatile nowhere = nullptr;  // opaque: a real store to address 0
         *nowhere = 1;
       }},
      {"abort", [] { abort(); }},
  };
  for (const auto& [what, crash] : crashes) {
    SCOPED_TRACE(what);
    ChildResult r = RunChild([&crash] {
      auto [pool, cancel] = service::NewWorkerPool(1);
      pool->AddJob([&crash](std::stop_token) {
        crash();
        _exit(42);  // the crash did not happen
      });
      pool->Wait();
    });
    // Killed by the fault's signal (a sanitizer build reports and exits
    // non-zero instead); in no case an orderly stop with a notice.
    EXPECT_FALSE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0);
    EXPECT_EQ(r.stdout, "");
  }
}

}  // namespace
