// A killed tool that does not end (stuck in a controller or driver call) must
// not hold the poll: the run fails after a bounded wait, the tool is reaped
// later, and no second tool starts beside it. The same rule on every OS, so
// a child that ends only when the test lets it stands in for the system.
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "platform/processSystem.h"

namespace {

using namespace std::chrono_literals;

// What the test sees of a stand-in child after the run has let it go.
struct Sight {
  std::atomic<bool> may_end{false};  // the stuck call returned
  std::atomic<bool> killed{false};
  std::atomic<bool> reaped{false};
  std::atomic<bool> destroyed{false};
};

class StuckChild final : public platform::Child {
 public:
  explicit StuckChild(std::shared_ptr<Sight> sight) : sight_(std::move(sight)) {}
  ~StuckChild() override { sight_->destroyed = true; }
  bool IsOpen(Pipe) const override { return false; }
  norvex::Result<Ready> AwaitPipes(std::chrono::milliseconds) override { return Ready{}; }
  norvex::Result<std::string_view> Read(Pipe) override { return std::string_view{}; }
  norvex::Result<bool> AwaitExit(std::chrono::milliseconds timeout) override {
    if (sight_->killed && sight_->may_end) return true;
    std::this_thread::sleep_for(std::min(timeout, std::chrono::milliseconds{20}));
    return false;
  }
  void Kill() override { sight_->killed = true; }
  void ClosePipes() override {}
  norvex::Result<Exit> Reap() override {
    EXPECT_TRUE(sight_->killed && sight_->may_end) << "reaped while it runs: that wait has no end";
    sight_->reaped = true;
    return Exit{1, {}};
  }

 private:
  std::shared_ptr<Sight> sight_;
};

platform::RunLimits ShortLimits() {
  platform::RunLimits limits;
  limits.timeout = 50ms;
  limits.kill_wait = 30ms;
  return limits;
}

// Ends the stragglers a test left, so the next test starts clean.
void LetEveryStragglerGo(const std::vector<std::shared_ptr<Sight>>& sights) {
  for (const auto& s : sights) s->may_end = true;
}

TEST(KilledToolThatDoesNotEnd, FailsTheRunAndBlocksTheNextStartUntilItEnds) {
  auto sight = std::make_shared<Sight>();
  auto run = platform::MakeRun("norvexctl", std::make_unique<StuckChild>(sight), ShortLimits());
  norvex::Status error = run->Wait();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message,
            "norvexctl timed out after 50ms and was killed; it has not ended 30ms after the kill");
  EXPECT_TRUE(sight->killed);
  EXPECT_FALSE(sight->reaped);
  run.reset();
  EXPECT_FALSE(sight->destroyed) << "kept to be reaped later";

  // While it is stuck, no new run starts, whatever the name.
  for (int i = 0; i < 2; ++i) {
    auto next = platform::Process::Start("norvexctl", {}, ShortLimits());
    ASSERT_FALSE(next);
    EXPECT_EQ(next.error().message,
              "norvexctl killed earlier has not ended yet: no new run until it does");
  }
  // Once its call returns it is reaped, and a start goes on to the lookup.
  sight->may_end = true;
  auto next = platform::Process::Start("norvexctl-not-installed-here", {}, ShortLimits());
  ASSERT_FALSE(next);
  EXPECT_NE(next.error().message.find("executable file not found"), std::string::npos)
      << next.error().message;
  EXPECT_TRUE(sight->reaped);
  EXPECT_TRUE(sight->destroyed);
}

TEST(KilledToolThatDoesNotEnd, ARunLeftUnwaitedDoesNotBlockItsOwner) {
  // A reader that gives up on a run (its output did not decode) destroys it
  // without Wait(): that too may take only the kill's wait.
  std::vector<std::shared_ptr<Sight>> sights;
  for (int i = 0; i < 2; ++i) {
    sights.push_back(std::make_shared<Sight>());
    platform::MakeRun("norvexctl", std::make_unique<StuckChild>(sights.back()), ShortLimits())
        .reset();
    EXPECT_TRUE(sights.back()->killed);
    EXPECT_FALSE(sights.back()->destroyed);
  }
  LetEveryStragglerGo(sights);
  auto next = platform::Process::Start("norvexctl-not-installed-here", {}, ShortLimits());
  ASSERT_FALSE(next);
  for (const auto& s : sights) EXPECT_TRUE(s->reaped && s->destroyed);
}

TEST(KilledToolThatDoesNotEnd, AToolThatEndsWhenKilledIsReapedAtOnce) {
  auto sight = std::make_shared<Sight>();
  sight->may_end = true;  // only the kill was missing
  auto run = platform::MakeRun("norvexctl", std::make_unique<StuckChild>(sight), ShortLimits());
  norvex::Status error = run->Wait();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "norvexctl timed out after 50ms and was killed");
  EXPECT_TRUE(sight->reaped);
  run.reset();
  EXPECT_TRUE(sight->destroyed);
}

}  // namespace
