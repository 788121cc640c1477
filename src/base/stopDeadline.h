#pragma once
// The time a stop request leaves the work in progress.
//
// Until the run context is cancelled there is no limit; from the moment it is,
// what is left of the work has `grace` more. The limit holds for the waits of
// the platform layer (network streams, tool runs) made on the thread that owns
// the StopDeadline: such a wait ends by then and fails as its own time-out.
// Waits on that thread look at the run context at least once per `grace`, so a
// stop that comes during a long wait is seen before its limit has passed.

#include <atomic>
#include <chrono>
#include <limits>
#include <optional>
#include <stop_token>

namespace norvex {

class StopDeadline {
 public:
  using Clock = std::chrono::steady_clock;

  // Applies to the calling thread's waits until destruction (scopes nest; the
  // innermost counts). REQUIRES: destroyed on the thread that made it.
  StopDeadline(std::stop_token stop, std::chrono::milliseconds grace);
  ~StopDeadline();
  StopDeadline(const StopDeadline&) = delete;
  StopDeadline& operator=(const StopDeadline&) = delete;

  // The limit: nullopt until a stop is requested.
  std::optional<Clock::time_point> Limit() const;
  // True once a stop was requested and its limit has passed.
  bool Passed() const;
  std::chrono::milliseconds grace() const { return grace_; }

 private:
  struct Record {
    StopDeadline* self;
    void operator()() const;
  };

  const std::chrono::milliseconds grace_;
  std::atomic<Clock::rep> stopAt_{kNone};  // when the stop was requested
  StopDeadline* const outer_;
  std::stop_callback<Record> onStop_;  // last: it may run at once
  static constexpr Clock::rep kNone = std::numeric_limits<Clock::rep>::min();
};

// `deadline`, or the calling thread's stop limit when that comes first.
StopDeadline::Clock::time_point CapByStop(StopDeadline::Clock::time_point deadline);

// When a wait until `deadline` should wake at the latest to look again: the
// capped deadline once a stop was requested, otherwise no later than one grace
// period from now, so a stop that comes meanwhile is seen in time.
StopDeadline::Clock::time_point NextStopCheck(StopDeadline::Clock::time_point deadline);

// True when the calling thread's stop limit comes before `deadline` and has
// passed: a wait for `deadline` was cut short by the stop.
bool CutByStop(StopDeadline::Clock::time_point deadline);

}  // namespace norvex
