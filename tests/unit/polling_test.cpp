// The polling loop with its steps replaced by a scripted controller, mail
// server, configuration file and progress file, on a clock the test drives.
#include "service/polling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "core/common.h"
#include "core/eventSelect.h"
#include "logCapture.h"
#include "logger/logger.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "smtp/smtp.h"
#include "smtp_fake_peer.h"

namespace {

using namespace std::chrono_literals;
using core::EventResult;
using core::LatestEventId;

// The test's own log file, read back one message per line.
class LogFile : public testsupport::LogCapture {
 public:
  int Count(const std::string& message) const {
    auto m = Messages();
    return static_cast<int>(std::count(m.begin(), m.end(), message));
  }
};

// Virtual time: it stands still except inside WaitUntil, which jumps to the
// deadline as long as it lies within the limit the test has set, and blocks
// otherwise. Steps may also move it on (a slow poll).
class FakeClock final : public service::PollClock {
 public:
  time_point Now() override {
    std::lock_guard lock(mu_);
    return now_;
  }
  bool WaitUntil(time_point deadline, std::stop_token ctx) override {
    std::unique_lock lock(mu_);
    waitingFor_ = deadline;
    cv_.notify_all();
    const bool reached = cv_.wait(lock, ctx, [&] { return deadline <= limit_; });
    waitingFor_.reset();
    if (!reached) return false;
    now_ = std::max(now_, deadline);
    return true;
  }
  void Advance(std::chrono::nanoseconds d) {
    std::lock_guard lock(mu_);
    now_ += d;
  }
  // Lets time run up to `t` and returns once the loop waits for a later time.
  void RunUntil(std::chrono::nanoseconds t) {
    std::unique_lock lock(mu_);
    limit_ = time_point(t);
    cv_.notify_all();
    cv_.wait(lock, [&] { return waitingFor_ && *waitingFor_ > limit_; });
  }
  // Lets time run up to `t` without waiting.
  void AllowUntil(std::chrono::nanoseconds t) {
    std::lock_guard lock(mu_);
    limit_ = time_point(t);
    cv_.notify_all();
  }
  std::chrono::nanoseconds Elapsed() {
    std::lock_guard lock(mu_);
    return now_.time_since_epoch();
  }

 private:
  std::mutex mu_;
  std::condition_variable_any cv_;
  time_point now_{};
  time_point limit_{};
  std::optional<time_point> waitingFor_;
};

EventResult Event(int64_t id) {
  return EventResult{.Id = id, .Epoch = 1700000000 + id, .Severity = "INFO",
                     .Component = "VD", .ComponentId = 0, .Detail = "event " + std::to_string(id)};
}

std::vector<EventResult> Events(std::initializer_list<int64_t> ids) {
  std::vector<EventResult> out;
  for (int64_t id : ids) out.push_back(Event(id));
  return out;
}

// The world around the loop. Steps run on the job's thread; the test reads
// the results after the loop parks (RunUntil) or ends, so a mutex guards all.
struct World {
  std::mutex mu;
  // Controller: what the tool lists; nullopt for a failed run, which logs
  // toolFailure when one is set (and lists none otherwise).
  std::optional<std::vector<EventResult>> listed = Events({});
  std::string toolFailure;
  std::function<void()> onFetch;  // runs at each fetch (outside the lock)
  std::function<void()> onSend;   // runs at each mail (outside the lock)
  // Mail server.
  bool mailWorks = true;
  // With mailWorks false: the server still takes the first this many events
  // of each report, as a report of their own, before the failure.
  size_t mailTakes = 0;
  std::string mailFailure;  // logged when a mail fails
  std::vector<std::vector<int64_t>> attempts;  // ids of each report tried
  std::vector<std::vector<int64_t>> delivered;
  // Progress file.
  LatestEventId progressFile;
  bool progressWorks = true;  // false: writes fail, and leave the file alone
  std::vector<LatestEventId> progressWrites;
  // Configuration file.
  int64_t fileMtime = 100;
  int64_t recordedMtime = 0;
  std::string configFailure;  // logged by each load when set
  core::MailConfiguration config;
  // Status file.
  std::vector<core::StatusRecord> statuses;
  std::vector<std::string> events;  // event log entries: "<id> <text>"
  std::vector<std::string> journal;  // configuration steps in order
  int fetches = 0;
  std::vector<std::chrono::nanoseconds> pollTimes;
  FakeClock* clock = nullptr;

  service::PollingSteps Steps() {
    service::PollingSteps s = service::PollingSteps::Real();
    s.LoadLatestEventId = [this] {
      std::lock_guard lock(mu);
      journal.push_back("load progress");
      return progressFile;
    };
    s.LoadConfiguration = [this]() -> norvex::Result<core::MailConfiguration> {
      std::lock_guard lock(mu);
      journal.push_back("load config");
      if (!configFailure.empty()) {
        logger::FileErrorf("{}", configFailure);
        return norvex::Fail(configFailure);
      }
      return config;
    };
    s.CheckConfigModified = [this]() -> std::pair<bool, int64_t> {
      std::lock_guard lock(mu);
      if (fileMtime != recordedMtime) return {true, fileMtime};
      return {false, 0};
    };
    s.UpdateLastModified = [this](int64_t m) {
      std::lock_guard lock(mu);
      recordedMtime = m;
      journal.push_back("record " + std::to_string(m));
    };
    s.GetNorvexEvents =
        [this](const core::MailConfiguration&) -> norvex::Result<std::vector<EventResult>> {
      if (clock) {
        std::lock_guard lock(mu);
        pollTimes.push_back(clock->Elapsed());
      }
      if (onFetch) onFetch();
      std::lock_guard lock(mu);
      ++fetches;
      if (listed) return *listed;
      if (toolFailure.empty()) return std::vector<EventResult>{};
      logger::FileErrorf("{}", toolFailure);
      return norvex::Fail(toolFailure);
    };
    s.MergePendingEvents = [](const core::PendingEvents& p) {
      EXPECT_TRUE(p.MdEvents.empty());
      std::vector<std::string> lines;
      for (const EventResult& e : p.NorvexEvents) lines.push_back(std::to_string(e.Id));
      return lines;
    };
    s.SendEventMail = [this](const core::MailConfiguration&, const std::vector<std::string>& lines,
                             const core::MailedFunc& mailed) -> norvex::Result<void> {
      if (onSend) onSend();
      std::vector<int64_t> ids;
      for (const std::string& l : lines) ids.push_back(std::stoll(l));
      std::unique_lock lock(mu);
      attempts.push_back(ids);
      const size_t taken = mailWorks ? ids.size() : std::min(mailTakes, ids.size());
      const bool works = mailWorks;
      if (taken > 0) delivered.emplace_back(ids.begin(), ids.begin() + taken);
      lock.unlock();
      if (taken > 0) mailed(taken);
      if (works) return {};
      logger::FileErrorf("{}", mailFailure);
      return norvex::Fail(mailFailure);
    };
    s.UpdateLatestEventId = [this](const LatestEventId& id) {
      std::lock_guard lock(mu);
      progressWrites.push_back(id);
      if (progressWorks) progressFile = id;
      else logger::FileErrorf("Write Latest Event ID Failed: no space left on device");
      return progressWorks;
    };
    s.WriteStatus = [this](const core::StatusRecord& status) {
      std::lock_guard lock(mu);
      statuses.push_back(status);
    };
    s.WriteEvent = [this](platform::EventType type, platform::EventId id, const std::string& text) {
      std::lock_guard lock(mu);
      const bool error = type == platform::EventType::kError;
      EXPECT_EQ(error, id == platform::kEventPollsFailing) << text;
      events.push_back(std::to_string(id) + " " + text);
    };
    return s;
  }
};

constexpr auto kPeriod = 30s;

// The job on its own thread over a world and a fake clock.
class PollingLoop : public testing::Test {
 protected:
  void Start() {
    world.clock = &clock;
    options.period = kPeriod;
    options.clock = &clock;
    options.steps = world.Steps();
    job = std::jthread([this](std::stop_token ctx) { service::StartMailNotificationService(ctx, options); });
  }
  // Runs the polls due up to `n` periods after the start.
  void RunPeriods(int n) { clock.RunUntil(n * kPeriod); }
  void Stop() {
    job.request_stop();
    job.join();
  }
  void TearDown() override {
    if (job.joinable()) Stop();
  }

  LogFile log;
  World world;
  FakeClock clock;
  service::PollingOptions options;
  std::jthread job;
};

TEST_F(PollingLoop, StartLoadsProgressAndConfigurationAndRecordsItsTime) {
  Start();
  RunPeriods(0);  // waiting for the first tick: no poll at start
  EXPECT_EQ(world.journal, (std::vector<std::string>{"load progress", "load config", "record 100"}));
  EXPECT_EQ(world.fetches, 0);
  Stop();
  EXPECT_EQ(world.fetches, 0);
  EXPECT_EQ(log.Messages().back(), "Trevalon Mail Notification Close!");
}

TEST_F(PollingLoop, FirstPollMailsEveryListedEventInOneReport) {
  world.listed = Events({1, 2, 3});
  Start();
  RunPeriods(1);
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{1, 2, 3}}));
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 3, 1700000000 + 3}));
  RunPeriods(3);  // nothing new since
  EXPECT_EQ(world.attempts.size(), 1u);
  EXPECT_EQ(world.fetches, 3);
}

TEST_F(PollingLoop, ANewEventIsMailedAloneAndMdEventIdIsCarriedOver) {
  world.progressFile = {7, 3};
  world.listed = Events({1, 2, 3});
  Start();
  RunPeriods(1);
  EXPECT_TRUE(world.attempts.empty());
  world.listed = Events({1, 2, 3, 4});
  RunPeriods(2);
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{4}}));
  EXPECT_EQ(world.progressWrites, (std::vector<LatestEventId>{{7, 4, 1700000004}}));
  EXPECT_EQ(log.Count("Trevalon Events and MD Events is empty"), 0);
}

TEST_F(PollingLoop, NoListOrAnEmptyListIsLoggedAndMailsNothing) {
  world.listed = std::nullopt;
  Start();
  RunPeriods(1);
  world.listed = Events({});
  RunPeriods(2);
  EXPECT_EQ(world.fetches, 2);
  EXPECT_TRUE(world.attempts.empty());
  EXPECT_EQ(log.Count("Trevalon Events and MD Events is empty"), 2);
}

TEST_F(PollingLoop, AFailingMailServerKeepsEverythingPendingUntilItRecovers) {
  world.progressFile = {-1, 3};
  world.listed = Events({1, 2, 3});
  world.mailWorks = false;
  int64_t next = 4;
  world.onFetch = [&] {  // one new event before each of the first three polls
    std::lock_guard lock(world.mu);
    if (next <= 6) world.listed->push_back(Event(next++));
  };
  Start();
  RunPeriods(3);
  EXPECT_EQ(world.attempts, (std::vector<std::vector<int64_t>>{{4}, {4, 5}, {4, 5, 6}}));
  EXPECT_TRUE(world.progressWrites.empty());
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 3}));
  world.mailWorks = true;
  RunPeriods(5);
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{4, 5, 6}}));
  EXPECT_EQ(world.progressWrites, (std::vector<LatestEventId>{{-1, 6, 1700000006}}));
}

TEST_F(PollingLoop, AChangedConfigurationIsRecordedThenLoaded) {
  Start();
  RunPeriods(1);
  world.journal.clear();
  {
    std::lock_guard lock(world.mu);
    world.fileMtime = 50;  // any change counts, an earlier time too
  }
  RunPeriods(2);
  EXPECT_EQ(world.journal, (std::vector<std::string>{"record 50", "load config"}));
  RunPeriods(4);  // unchanged since: not loaded again, even had that load failed
  EXPECT_EQ(world.journal, (std::vector<std::string>{"record 50", "load config"}));
}

TEST_F(PollingLoop, CancellationWhileWaitingEndsTheJob) {
  Start();
  RunPeriods(2);
  Stop();
  EXPECT_EQ(world.fetches, 2);
  EXPECT_EQ(log.Count("Trevalon Mail Notification Close!"), 1);
}

TEST_F(PollingLoop, CancellationDuringAPollLetsItFinish) {
  world.listed = Events({1, 2});
  std::mutex mu;
  std::condition_variable cv;
  bool inPoll = false, released = false;
  world.onFetch = [&] {
    std::unique_lock lock(mu);
    inPoll = true;
    cv.notify_all();
    cv.wait(lock, [&] { return released; });
  };
  Start();
  clock.AllowUntil(10 * kPeriod);
  {
    std::unique_lock lock(mu);
    cv.wait(lock, [&] { return inPoll; });
  }
  job.request_stop();
  {
    std::lock_guard lock(mu);
    released = true;
  }
  cv.notify_all();
  job.join();
  // The poll ran to its end, progress included; no further poll.
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{1, 2}}));
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 2, 1700000000 + 2}));
  EXPECT_EQ(world.fetches, 1);
  EXPECT_EQ(log.Messages().back(), "Trevalon Mail Notification Close!");
}

TEST_F(PollingLoop, ALongPollIsFollowedByOneImmediatePollThenTheGrid) {
  const std::pair<std::chrono::seconds, std::vector<std::chrono::nanoseconds>> cases[] = {
      {70s, {30s, 100s, 120s, 150s, 180s}},  // two ticks fall due: one is made up
      {100s, {30s, 130s, 150s, 180s}},       // three fall due: still one
      {20s, {30s, 60s, 90s, 120s, 150s, 180s}},
  };
  for (const auto& [duration, expected] : cases) {
    SCOPED_TRACE(duration.count());
    World world;
    FakeClock clock;
    world.clock = &clock;
    bool first = true;
    world.onFetch = [&] {
      if (first) clock.Advance(duration);
      first = false;
    };
    service::PollingOptions options{.period = kPeriod, .clock = &clock, .steps = world.Steps()};
    std::jthread job([&](std::stop_token ctx) { service::StartMailNotificationService(ctx, options); });
    clock.RunUntil(190s);
    job.request_stop();
    job.join();
    EXPECT_EQ(world.pollTimes, expected);
  }
}

// What the status file says after each poll.
TEST_F(PollingLoop, TheStatusFollowsEveryPoll) {
  using core::PollState;
  world.progressFile = {-1, 2};
  world.listed = Events({1, 2, 3});
  world.mailFailure = "Send Mail Failed: 451 try again later";
  Start();
  RunPeriods(0);
  ASSERT_EQ(world.statuses.size(), 1u);
  EXPECT_EQ(world.statuses[0].state, PollState::Starting);
  EXPECT_EQ(world.statuses[0].lastMailedEventId, 2);

  RunPeriods(1);  // 3 is mailed
  world.listed = std::nullopt;
  world.toolFailure = "Get info Events Failed: exit status 3";
  RunPeriods(3);  // two tool failures
  world.listed = Events({1, 2, 3, 4, 5});
  world.mailWorks = false;
  RunPeriods(4);  // 4 and 5 wait
  world.mailWorks = true;
  RunPeriods(5);  // 4 and 5 are mailed
  RunPeriods(6);  // nothing new

  const auto& st = world.statuses;
  ASSERT_EQ(st.size(), 7u);
  struct Expected {
    PollState state;
    std::string error;
    int64_t waiting, lastId;
    bool failing, mailed;
  };
  const Expected expected[] = {
      {PollState::Starting, "", 0, 2, false, false},
      {PollState::EventsMailed, "", 0, 3, false, true},
      {PollState::ToolFailed, "Get info Events Failed: exit status 3", 0, 3, true, true},
      {PollState::ToolFailed, "Get info Events Failed: exit status 3", 0, 3, true, true},
      {PollState::MailFailed, "Send Mail Failed: 451 try again later", 2, 3, true, true},
      {PollState::EventsMailed, "", 0, 5, false, true},
      {PollState::NothingNew, "", 0, 5, false, true},
  };
  for (size_t i = 0; i < st.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(st[i].state, expected[i].state);
    EXPECT_EQ(st[i].error, expected[i].error);
    EXPECT_EQ(st[i].eventsWaiting, expected[i].waiting);
    EXPECT_EQ(st[i].lastMailedEventId, expected[i].lastId);
    EXPECT_EQ(st[i].failingSince.has_value(), expected[i].failing);
    EXPECT_EQ(st[i].lastMail.has_value(), expected[i].mailed);
  }
  // Failing since the first of the failing polls, the mail failure included.
  EXPECT_EQ(core::Rfc3339(*st[4].failingSince), core::Rfc3339(st[2].pollTime));
  EXPECT_EQ(core::Rfc3339(*st[3].failingSince), core::Rfc3339(st[2].pollTime));
  // Nothing of it reaches the log but the lines the steps wrote themselves.
  EXPECT_EQ(log.Count("Get info Events Failed: exit status 3"), 2);
  EXPECT_EQ(log.Count("Send Mail Failed: 451 try again later"), 1);
  // The event log hears of the spell twice: when it begins and when it ends.
  EXPECT_EQ(world.events,
            (std::vector<std::string>{
                "1003 Polls are failing (tool failed): Get info Events Failed: exit status 3",
                "1004 Polls work again (events mailed) after failing since " +
                    core::Rfc3339(st[2].pollTime)}));
}

TEST_F(PollingLoop, AConfigurationThatFailsToLoadIsTheCauseUntilOneLoads) {
  using core::PollState;
  world.configFailure = "Load Mail Config Failed: While parsing config: toml: bad";
  world.listed = Events({1});
  world.mailWorks = false;  // an empty configuration names no server
  world.mailFailure = "Send Mail Failed: dial tcp :0: connection refused";
  Start();
  RunPeriods(1);
  {
    std::lock_guard lock(world.mu);
    world.configFailure.clear();
    world.fileMtime = 200;
    world.mailWorks = true;
  }
  RunPeriods(2);
  const auto& st = world.statuses;
  ASSERT_EQ(st.size(), 3u);
  EXPECT_EQ(st[1].state, PollState::ConfigurationFailed);
  EXPECT_EQ(st[1].error, "Load Mail Config Failed: While parsing config: toml: bad");
  EXPECT_EQ(st[1].eventsWaiting, 1);
  EXPECT_TRUE(st[1].failingSince.has_value());
  EXPECT_EQ(st[2].state, PollState::EventsMailed);
  EXPECT_EQ(st[2].error, "");
  EXPECT_FALSE(st[2].failingSince.has_value());
}

TEST_F(PollingLoop, TheStatusNeverShowsThePassword) {
  world.config = *core::ParseConfiguration("[smtp.auth]\npassword = \"s3cret\"\n");
  world.listed = Events({1});
  world.mailWorks = false;
  world.mailFailure = "Send Mail Failed: 501 cannot decode s3cret or s3cret";
  Start();
  RunPeriods(1);
  ASSERT_EQ(world.statuses.size(), 2u);
  EXPECT_EQ(world.statuses[1].error, "Send Mail Failed: 501 cannot decode ******** or ********");
}

// The same loop on the real clock with a period of a few milliseconds.
TEST(PollingLoopRealClock, MailsOnTheFirstTickAndStopsOnCancel) {
  LogFile log;
  World world;
  world.listed = Events({5, 6});
  std::mutex mu;
  std::condition_variable cv;
  service::PollingSteps steps = world.Steps();
  auto send = steps.SendEventMail;
  steps.SendEventMail = [&](const core::MailConfiguration& c, const std::vector<std::string>& l,
                           const core::MailedFunc& mailed) {
    norvex::Result<void> sent = send(c, l, mailed);
    std::lock_guard lock(world.mu);
    cv.notify_all();
    return sent;
  };
  service::PollingOptions options{.period = 5ms, .steps = steps};
  std::jthread job([&](std::stop_token ctx) { service::StartMailNotificationService(ctx, options); });
  {
    std::unique_lock lock(world.mu);
    cv.wait(lock, [&] { return !world.delivered.empty(); });
  }
  job.request_stop();
  job.join();
  EXPECT_EQ(world.delivered.front(), (std::vector<int64_t>{5, 6}));
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 6, 1700000000 + 6}));
  EXPECT_EQ(log.Messages().back(), "Trevalon Mail Notification Close!");
}

// A cancel that comes just as a wait ends must still be seen (MinGW once lost
// the wake-up inside std::stop_callback and hung here).
TEST(PollingLoopRealClock, ACancelRacingTheEndOfAWaitIsNeverLost) {
  for (int i = 0; i < 300; ++i) {
    std::jthread waiter([](std::stop_token ctx) {
      while (service::SteadyClock().WaitUntil(std::chrono::steady_clock::now() + 20us, ctx)) {
      }
    });
    std::this_thread::sleep_for(std::chrono::microseconds(50 + i % 9 * 25));
  }  // each jthread is cancelled and joined here
}

TEST_F(PollingLoop, AStepThatThrowsIsLoggedAndPollingGoesOn) {
  world.progressFile = {-1, 2};
  world.listed = Events({1, 2, 3});
  int polls = 0;
  world.onFetch = [&] {
    ++polls;
    if (polls == 1) throw std::bad_alloc();
    if (polls == 2) throw 42;  // not even a std::exception
  };
  Start();
  RunPeriods(2);
  EXPECT_TRUE(world.attempts.empty());
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 2}));
  EXPECT_EQ(log.Count("Poll Failed: std::bad_alloc"), 1);
  EXPECT_EQ(log.Count("Poll Failed: unknown exception"), 1);
  RunPeriods(3);
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{3}}));
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 3, 1700000000 + 3}));
}

TEST_F(PollingLoop, AMailStepThatThrowsLeavesTheProgressAlone) {
  world.listed = Events({1, 2});
  int sends = 0;
  world.onSend = [&] {
    if (++sends == 1) throw std::runtime_error("library failure");
  };
  Start();
  RunPeriods(2);
  EXPECT_EQ(log.Count("Poll Failed: library failure"), 1);
  EXPECT_EQ(world.progressWrites, (std::vector<LatestEventId>{{-1, 2, 1700000002}}));
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{1, 2}}));
}

TEST_F(PollingLoop, AFailedProgressWriteIsTriedAgainAtTheNextPollWithNothingNew) {
  world.listed = Events({1, 2});
  world.progressWorks = false;
  Start();
  RunPeriods(1);
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{1, 2}}));
  EXPECT_EQ(world.progressFile, LatestEventId{});
  world.progressWorks = true;
  RunPeriods(2);  // nothing new is listed
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 2, 1700000002}));
  EXPECT_EQ(world.progressWrites.size(), 2u);
  RunPeriods(3);  // written: not again
  EXPECT_EQ(world.progressWrites.size(), 2u);
  EXPECT_EQ(world.attempts.size(), 1u);
}

TEST_F(PollingLoop, EachReportTakenMovesTheProgressAndTheRestWaits) {
  world.listed = Events({1, 2, 3, 4, 5});
  world.mailWorks = false;
  world.mailTakes = 3;  // one report taken, then the server fails
  world.mailFailure = "Send Mail Failed: 421 4.3.2 shutting down";
  Start();
  RunPeriods(1);
  EXPECT_EQ(world.progressWrites, (std::vector<LatestEventId>{{-1, 3, 1700000003}}));
  ASSERT_FALSE(world.statuses.empty());
  EXPECT_EQ(world.statuses.back().state, core::PollState::MailFailed);
  EXPECT_EQ(world.statuses.back().eventsWaiting, 2);
  EXPECT_EQ(world.statuses.back().lastMailedEventId, 3);
  EXPECT_TRUE(world.statuses.back().lastMail.has_value());
  world.mailWorks = true;
  RunPeriods(2);
  EXPECT_EQ(world.attempts.back(), (std::vector<int64_t>{4, 5}));
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 5, 1700000005}));
}

// A stop during a mail to a server that never answers: the poll gets the
// grace (milliseconds here) and no more; the events stay pending.
TEST(PollingStopGrace, AStopCutsASilentMailServerShort) {
  LogFile log;
  World world;
  world.listed = Events({1, 2});
  smtp_test::PeerScript silent;
  silent.greeting = smtp_test::kHang;
  smtp_test::FakePeer server(silent);
  std::mutex mu;
  std::condition_variable cv;
  bool mailing = false;
  service::PollingSteps steps = world.Steps();
  steps.SendEventMail = [&](const core::MailConfiguration&, const std::vector<std::string>&,
                           const core::MailedFunc&) -> norvex::Result<void> {
    {
      std::lock_guard lock(mu);
      mailing = true;
    }
    cv.notify_all();
    const smtp::DeliverySettings settings{.host = "127.0.0.1", .port = server.port()};
    norvex::Status err =
        smtp::DeliverMessage(settings, {"a@example.com", {"b@example.com"}, "x"});
    if (!core::LogOnError("Send Event Mail", err)) return {};
    return std::unexpected(*err);
  };
  service::PollingOptions options{.period = 5ms, .steps = steps, .stopGrace = 200ms};
  std::jthread job([&](std::stop_token ctx) { service::StartMailNotificationService(ctx, options); });
  {
    std::unique_lock lock(mu);
    cv.wait(lock, [&] { return mailing; });
  }
  job.request_stop();
  job.join();
  EXPECT_TRUE(world.progressWrites.empty());
  const auto messages = log.Messages();
  ASSERT_GE(messages.size(), 3u) << testing::PrintToString(messages);
  EXPECT_TRUE(messages[messages.size() - 3].starts_with("Send Event Mail Failed: ")) << messages[messages.size() - 3];
  EXPECT_NE(messages[messages.size() - 3].find("i/o timeout"), std::string::npos);
  EXPECT_EQ(messages[messages.size() - 2],
            "Poll cut short by the stop request after 200ms: unmailed events stay pending until "
            "the next start");
  EXPECT_EQ(messages.back(), "Trevalon Mail Notification Close!");
}

// A controller whose numbering started again and has already reached the
// stored id: every listed event goes out, the failed disk among them, and the
// progress takes the new numbering's time.
TEST_F(PollingLoop, ARenumberingThatReachedTheStoredIdIsMailedWhole) {
  world.progressFile = LatestEventId{-1, 3, 1700000003};
  world.listed = Events({1, 2, 3, 4, 5});
  for (EventResult& e : *world.listed) e.Epoch += 100000000;
  Start();
  RunPeriods(1);
  EXPECT_EQ(world.delivered, (std::vector<std::vector<int64_t>>{{1, 2, 3, 4, 5}}));
  EXPECT_EQ(world.progressFile, (LatestEventId{-1, 5, 1800000005}));
  RunPeriods(3);  // nothing new since: the stored time now matches
  EXPECT_EQ(world.attempts.size(), 1u);
}

TEST(PollingSelection, TheProductRuleForEachProgress) {
  // What a poll selects with.
  const auto select = [](std::vector<EventResult> listed, int64_t lastId) {
    return core::SelectPending(std::move(listed), lastId);
  };
  struct Case {
    int64_t lastId;
    std::vector<EventResult> listed;
    std::vector<EventResult> pending;
  };
  const Case cases[] = {
      {-1, Events({1, 2, 3}), Events({1, 2, 3})},  // nothing mailed yet: all
      {3, Events({1, 2, 3}), Events({})},          // newest already mailed
      {2, Events({1, 2, 3}), Events({3})},
      {1, Events({1, 2, 3}), Events({2, 3})},
      {0, Events({1, 2, 3}), Events({1, 2, 3})},    // none at or below: all
      {500, Events({1, 2, 3}), Events({1, 2, 3})},  // numbering restarted: all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastId);
    EXPECT_EQ(select(c.listed, c.lastId), c.pending);
  }
}

}  // namespace
