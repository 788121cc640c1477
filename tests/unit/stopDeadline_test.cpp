// The limit a stop request puts on the waits of the thread that owns it.
#include "base/stopDeadline.h"

#include <gtest/gtest.h>

#include <thread>

#include "listener.h"
#include "platform/net.h"

namespace {

using namespace std::chrono_literals;
using Clock = norvex::StopDeadline::Clock;

// This covers three phases. With no StopDeadline alive on this thread, deadlines pass through
// unchanged. Inside the scope but before the stop, Limit is empty, and NextStopCheck shortens long
// waits to within the 50 ms grace so a later stop is noticed. After the stop, Limit is the stop
// time plus the grace: it caps later deadlines and leaves earlier ones alone.
TEST(StopDeadline, NoLimitUntilTheStopThenTheGrace) {
  std::stop_source stop;
  const Clock::time_point far = Clock::now() + 1h;
  EXPECT_EQ(norvex::CapByStop(far), far) << "no scope: no limit";
  {
    norvex::StopDeadline deadline(stop.get_token(), 50ms);
    EXPECT_EQ(deadline.Limit(), std::nullopt);
    EXPECT_EQ(norvex::CapByStop(far), far);
    const Clock::time_point check = norvex::NextStopCheck(far);
    EXPECT_LE(check, Clock::now() + 50ms) << "looks again within the grace";
    const Clock::time_point before = Clock::now();
    stop.request_stop();
    ASSERT_TRUE(deadline.Limit());
    EXPECT_GE(*deadline.Limit(), before + 50ms);
    EXPECT_EQ(norvex::CapByStop(far), *deadline.Limit());
    EXPECT_EQ(norvex::NextStopCheck(far), *deadline.Limit());
    const Clock::time_point near = Clock::now() + 1ms;
    EXPECT_EQ(norvex::CapByStop(near), near) << "an earlier deadline stays";
    // CutByStop is true only once the limit has passed, and only for a deadline later than the
    // limit. Here the limit is still ahead.
    EXPECT_FALSE(norvex::CutByStop(far));
    while (Clock::now() < *deadline.Limit()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(deadline.Passed());
    EXPECT_TRUE(norvex::CutByStop(far));
    EXPECT_FALSE(norvex::CutByStop(near)) << "that wait ended by its own deadline";
    // Another thread's waits are not this scope's.
    std::thread([&] { EXPECT_EQ(norvex::CapByStop(far), far); }).join();
  }
  EXPECT_EQ(norvex::CapByStop(far), far) << "the scope has ended";
}

// When the stop was requested before the scope existed, the 20 ms grace counts from the
// constructor, not from the earlier request.
TEST(StopDeadline, AStopThatCameBeforeTheScopeCountsFromTheScope) {
  std::stop_source stop;
  stop.request_stop();
  const Clock::time_point before = Clock::now();
  norvex::StopDeadline deadline(stop.get_token(), 20ms);
  ASSERT_TRUE(deadline.Limit());
  EXPECT_GE(*deadline.Limit(), before + 20ms);
}

// A read that started long before the stop still ends at the stop's limit,
// as a time-out.
TEST(StopDeadline, ANetworkReadStartedBeforeTheStopIsCutShort) {
  auto listener = platform::ListenLoopback();
  ASSERT_TRUE(listener);
  // Nothing is ever written to this connection, so the read can end only by its deadline or by the
  // stop. The stop comes at about 30 ms, which puts the limit near 80 ms, far inside the ten
  // minutes asked for.
  auto stream = platform::Dial("127.0.0.1", std::to_string((*listener)->Port()), 5s);
  ASSERT_TRUE(stream);
  std::stop_source stop;
  norvex::StopDeadline deadline(stop.get_token(), 50ms);
  std::thread stopper([&] {
    std::this_thread::sleep_for(30ms);
    stop.request_stop();
  });
  char buf[16];
  auto n = (*stream)->Read(buf, platform::DeadlineAfter(10min));
  stopper.join();
  ASSERT_FALSE(n);
  EXPECT_NE(n.error().message.find("i/o timeout"), std::string::npos) << n.error().message;
  EXPECT_TRUE(deadline.Passed());
}

}  // namespace
