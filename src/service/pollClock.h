#pragma once
// The polling job's time: a monotonic clock whose waits a cancellation ends
// early, and the tick grid the job polls on.

#include <chrono>
#include <stop_token>

namespace service {

// Time as the polling loop sees it: monotonic, and a wait that cancellation
// ends early.
class PollClock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  virtual ~PollClock() = default;
  virtual time_point Now() = 0;
  // Waits until `deadline`; false when `ctx` is cancelled first.
  virtual bool WaitUntil(time_point deadline, std::stop_token ctx) = 0;
};

// std::chrono::steady_clock.
PollClock& SteadyClock();

// Ticks on the grid start + k * period (k >= 1), start being its creation.
// At most one tick is kept: ticks that fall due while one is still waiting
// are dropped, so a late caller gets one tick at once and then the grid.
class Ticker {
 public:
  Ticker(PollClock& clock, std::chrono::nanoseconds period);
  // Waits for the next tick; false when `ctx` is cancelled first.
  bool Wait(std::stop_token ctx);

 private:
  PollClock& clock_;
  const std::chrono::nanoseconds period_;
  const PollClock::time_point start_;
  PollClock::time_point next_;  // when the next tick falls due
};

}  // namespace service
