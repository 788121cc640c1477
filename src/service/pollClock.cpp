#include "service/pollClock.h"

#include <condition_variable>
#include <mutex>

namespace service {

namespace {

class SteadyPollClock final : public PollClock {
 public:
  time_point Now() override { return std::chrono::steady_clock::now(); }
  bool WaitUntil(time_point deadline, std::stop_token ctx) override {
    std::mutex mu;
    std::condition_variable_any cv;
    std::unique_lock lock(mu);
    cv.wait_until(lock, ctx, deadline, [] { return false; });
    return !ctx.stop_requested();
  }
};

}  // namespace

PollClock& SteadyClock() {
  static SteadyPollClock clock;
  return clock;
}

Ticker::Ticker(PollClock& clock, std::chrono::nanoseconds period)
    : clock_(clock), period_(period), start_(clock.Now()), next_(start_ + period) {}

bool Ticker::Wait(std::stop_token ctx) {
  // A stop and a due tick have the same standing; the stop is looked at first.
  if (ctx.stop_requested()) return false;
  if (clock_.Now() < next_ && !clock_.WaitUntil(next_, ctx)) return false;
  // This delivers the tick that fell due at next_; any later ones that fell
  // due meanwhile are dropped, and the grid resumes after now.
  const auto elapsed = clock_.Now() - start_;
  next_ = start_ + (elapsed / period_ + 1) * period_;
  return true;
}

}  // namespace service
