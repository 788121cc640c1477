// The lock that keeps a second poller of one installation waiting.
#include "service/instanceLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "logCapture.h"

namespace {

using namespace std::chrono_literals;
using testsupport::LogCapture;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;

TEST(FileLock, OneHolderAtATime) {
  TempFolder dir;
  const std::string path = dir.Path("x.lock");
  auto first = platform::TryLockFile(path);
  ASSERT_TRUE(first && *first);
  auto second = platform::TryLockFile(path);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, nullptr);
  first->reset();
  auto third = platform::TryLockFile(path);
  ASSERT_TRUE(third);
  EXPECT_NE(*third, nullptr);
}

TEST(InstanceLock, ASecondInstanceWaitsLogsOnceAndTakesOver) {
  TempFolder dir;
  LogCapture log;
  std::unique_ptr<platform::FileLock> first;
  ASSERT_TRUE(service::WaitForInstanceLock({}, dir.path(), first, 5ms));
  ASSERT_NE(first, nullptr);

  std::atomic<bool> got = false;
  std::unique_ptr<platform::FileLock> second;
  std::jthread waiter([&](std::stop_token ctx) {
    EXPECT_TRUE(service::WaitForInstanceLock(ctx, dir.path(), second, 5ms));
    got = true;
  });
  std::this_thread::sleep_for(50ms);  // several tries
  EXPECT_FALSE(got);
  first.reset();  // the first instance ends
  waiter.join();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(log.Lines(), Texts{"[ERROR] Another instance holds " +
                               dir.Path("norvex_mail_notification.lock") +
                               ": waiting for it to end"});
}

TEST(InstanceLock, AStopWhileWaitingEndsTheWait) {
  TempFolder dir;
  LogCapture log;
  auto first = platform::TryLockFile(dir.Path("norvex_mail_notification.lock"));
  ASSERT_TRUE(first && *first);
  std::unique_ptr<platform::FileLock> second;
  bool result = true;
  std::jthread waiter([&](std::stop_token ctx) {
    result = service::WaitForInstanceLock(ctx, dir.path(), second, 1h);
  });
  std::this_thread::sleep_for(20ms);
  waiter.request_stop();
  waiter.join();
  EXPECT_FALSE(result);
  EXPECT_EQ(second, nullptr);
}

TEST(InstanceLock, AFolderThatCannotHoldTheLockIsLoggedAndPollingGoesOn) {
  TempFolder dir;
  LogCapture log;
  std::unique_ptr<platform::FileLock> held;
  EXPECT_TRUE(service::WaitForInstanceLock({}, dir.Path("missing"), held, 5ms));
  EXPECT_EQ(held, nullptr);
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("[ERROR] Take Instance Lock Failed: open ")) << lines[0];
}

}  // namespace
