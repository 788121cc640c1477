// The service handler over its two queues, as the service dispatcher drives it.
#include "logCapture.h"
#include "service/winService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "logger/logger.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace {

using platform::ChangeRequest;
using platform::ServiceStatus;
namespace fs = std::filesystem;

// Runs Execute on its own thread, as the dispatcher does, and collects every
// status it reports until it returns.
struct HandlerRun {
  norvex::Channel<ChangeRequest> requests;
  norvex::Channel<ServiceStatus> statuses;
  std::atomic<int> cancels = 0;
  std::stop_source context;
  // The work ends at the `endsAt`-th look (1: at once).
  std::atomic<int> looks = 0;
  int endsAt = 1;
  std::atomic<int> configured = 0;
  service::WinService service{[this] { ++cancels; }, context.get_token(),
                           [this](std::chrono::milliseconds wait) {
                             EXPECT_EQ(wait, service::kStopCheckEvery);
                             return ++looks >= endsAt;
                           },
                           [this]() -> norvex::Status {
                             ++configured;
                             return std::nullopt;
                           }};
  std::vector<ServiceStatus> seen;
  platform::ServiceExit exit{true, 99};
  std::jthread collector{[this] {
    while (auto s = statuses.Receive()) seen.push_back(*s);
  }};
  std::jthread handler{[this] {
    exit = service.Execute({"norvex-mail-notification"}, requests, statuses);
    statuses.Close();
  }};

  ~HandlerRun() { requests.Close(); }  // a failed assertion must not leave Execute waiting

  void Finish() {
    handler.join();
    collector.join();
  }
};

constexpr ServiceStatus kStartPending{.State = 2};
constexpr ServiceStatus kRunning{.State = 4, .Accepts = 0x105};  // stop, shutdown, preshutdown
constexpr ServiceStatus StopPending(uint32_t checkPoint) {
  return ServiceStatus{.State = 3, .CheckPoint = checkPoint, .WaitHint = 10'000};
}
constexpr ServiceStatus kStopPending = StopPending(1);

ChangeRequest Request(uint32_t cmd) {
  return ChangeRequest{.Cmd = cmd, .CurrentStatus = kRunning, .Context = 123456};
}

TEST(WinService, StopShutdownAndPreshutdownCancelAndEndStopPending) {
  for (uint32_t cmd : {1u, 5u, 0x0Fu}) {
    SCOPED_TRACE(cmd);
    HandlerRun run;
    ASSERT_TRUE(run.requests.Send(Request(cmd)));
    run.Finish();
    EXPECT_EQ(run.seen, (std::vector<ServiceStatus>{kStartPending, kRunning, kStopPending}));
    EXPECT_EQ(run.cancels, 1);
    EXPECT_EQ(run.configured, 1);
    EXPECT_FALSE(run.exit.serviceSpecific);
    EXPECT_EQ(run.exit.exitCode, 0u);
  }
}

// Windows may end the process as soon as it hears "stopped": until the work
// has ended, the manager hears that the stop is still going on.
TEST(WinService, StopPendingGoesOnWithARisingCheckpointUntilTheWorkHasEnded) {
  for (bool signal : {false, true}) {
    SCOPED_TRACE(signal);
    HandlerRun run;
    run.endsAt = 4;
    if (signal) {
      ASSERT_TRUE(run.requests.Send(Request(4)));
      run.context.request_stop();
    } else {
      ASSERT_TRUE(run.requests.Send(Request(1)));
    }
    run.Finish();
    EXPECT_EQ(run.looks, 4);
    EXPECT_EQ(run.seen, (std::vector<ServiceStatus>{kStartPending, kRunning, StopPending(1),
                                                    StopPending(2), StopPending(3),
                                                    StopPending(4)}));
  }
}

TEST(WinService, AShutdownTimeOutThatCannotBeSetIsLoggedAndTheServiceRuns) {
  testsupport::LogCapture log;
  norvex::Channel<ChangeRequest> requests;
  norvex::Channel<ServiceStatus> statuses;
  std::vector<ServiceStatus> seen;
  std::jthread collector([&] {
    while (auto s = statuses.Receive()) seen.push_back(*s);
  });
  service::WinService service([] {}, {}, {}, [] {
    return norvex::Status(norvex::MakeError("OpenService: Access is denied."));
  });
  std::jthread handler([&] {
    (void)service.Execute({}, requests, statuses);
    statuses.Close();
  });
  ASSERT_TRUE(requests.Send(Request(1)));
  handler.join();
  collector.join();
  EXPECT_EQ(seen, (std::vector<ServiceStatus>{kStartPending, kRunning, kStopPending}));
  EXPECT_NE(log.Raw().find("[ERROR] Set the service's shutdown time-out failed: OpenService: "
                            "Access is denied.\n"),
            std::string::npos)
      << log.Raw();
}

// A stop signal (or any other canceller) ended the run: the manager must
// see the service stop rather than go on showing it running.
TEST(WinService, ARunContextCancelledElsewhereEndsTheServiceStopPending) {
  HandlerRun run;
  ASSERT_TRUE(run.requests.Send(Request(4)));  // running, taking requests
  run.context.request_stop();
  run.Finish();
  EXPECT_EQ(run.seen, (std::vector<ServiceStatus>{kStartPending, kRunning, kStopPending}));
  EXPECT_EQ(run.cancels, 0);
  EXPECT_FALSE(run.exit.serviceSpecific);
  EXPECT_EQ(run.exit.exitCode, 0u);
}

TEST(WinService, InterrogateIsIgnoredAndOtherCommandsAreLogged) {
  testsupport::LogCapture log;
  HandlerRun run;
  ASSERT_TRUE(run.requests.Send(Request(4)));    // interrogate
  ASSERT_TRUE(run.requests.Send(Request(200)));  // user-defined
  ASSERT_TRUE(run.requests.Send(Request(2)));    // pause, never accepted
  EXPECT_EQ(run.cancels, 0);
  ASSERT_TRUE(run.requests.Send(Request(1)));
  run.Finish();
  EXPECT_EQ(run.seen, (std::vector<ServiceStatus>{kStartPending, kRunning, kStopPending}));
  const std::string text = log.Raw();
  EXPECT_NE(text.find("[ERROR] unexpected control request #{200 0 0 {4 261 0 0 0 0 0} 123456}\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[ERROR] unexpected control request #{2 0 0 {4 261 0 0 0 0 0} 123456}\n"),
            std::string::npos);
  EXPECT_EQ(text.find("#{4 "), std::string::npos);  // interrogate leaves no line
}

TEST(WinService, RequestFieldsAreWrittenInOrder) {
  ChangeRequest r{.Cmd = 128,
                  .EventType = 7,
                  .EventData = 9,
                  .CurrentStatus = {1, 2, 3, 4, 5, 6, 7},
                  .Context = 123456};
  EXPECT_EQ(platform::FormatChangeRequest(r), "{128 7 9 {1 2 3 4 5 6 7} 123456}");
}

TEST(WinService, LosingTheManagerCancelsTheRun) {
  {  // the relay stops taking requests
    HandlerRun run;
    run.requests.Close();
    run.Finish();
    EXPECT_EQ(run.cancels, 1);
    EXPECT_EQ(run.seen, (std::vector<ServiceStatus>{kStartPending, kRunning}));
  }
  {  // no status can be reported at all
    norvex::Channel<ChangeRequest> requests;
    norvex::Channel<ServiceStatus> statuses;
    statuses.Close();
    int cancels = 0;
    service::WinService service([&] { ++cancels; }, {}, {}, [] { return norvex::Status(); });
    platform::ServiceExit exit = service.Execute({}, requests, statuses);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(exit.exitCode, 0u);
  }
}

}  // namespace
