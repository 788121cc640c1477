/*
 * Keeps a per-thread stack of StopDeadline scopes, linked through outer_, and the free functions
 * consult only its innermost entry. With no scope on the thread, they leave deadlines as they are.
 * The stop callback only stamps the time, and each limit is that stamp plus grace.
 */
#include "base/stopDeadline.h"

#include <algorithm>

namespace norvex {

namespace {
thread_local StopDeadline* current = nullptr;
}  // namespace

void StopDeadline::Record::operator()() const {
  // This may run on the thread that requests the stop, hence the atomic store.
  self->stopAt_.store(Clock::now().time_since_epoch().count());
}

StopDeadline::StopDeadline(std::stop_token stop, std::chrono::milliseconds grace)
    : grace_(grace), outer_(current), onStop_(std::move(stop), Record{this}) {
  current = this;
}

StopDeadline::~StopDeadline() { current = outer_; }

std::optional<StopDeadline::Clock::time_point> StopDeadline::Limit() const {
  const Clock::rep at = stopAt_.load();
  if (at == kNone) return std::nullopt;
  return Clock::time_point(Clock::duration(at)) + grace_;
}

bool StopDeadline::Passed() const {
  const auto limit = Limit();
  return limit && Clock::now() >= *limit;
}

StopDeadline::Clock::time_point CapByStop(StopDeadline::Clock::time_point deadline) {
  if (current == nullptr) return deadline;
  const auto limit = current->Limit();
  return limit ? std::min(deadline, *limit) : deadline;
}

// For example, with no stop yet, a grace of 2 s and a deadline 10 s away, the wait wakes in 2 s to
// look again.
StopDeadline::Clock::time_point NextStopCheck(StopDeadline::Clock::time_point deadline) {
  if (current == nullptr) return deadline;
  if (const auto limit = current->Limit()) return std::min(deadline, *limit);
  const auto now = StopDeadline::Clock::now();
  // Far deadlines (time_point::max) must not overflow.
  if (deadline - now <= current->grace()) return deadline;
  return now + current->grace();
}

// A limit at or after the deadline means the wait ended on its own time, so this gives false.
bool CutByStop(StopDeadline::Clock::time_point deadline) {
  if (current == nullptr) return false;
  const auto limit = current->Limit();
  return limit && *limit < deadline && StopDeadline::Clock::now() >= *limit;
}

}  // namespace norvex
