/*
 * Keeps the single fault plan in static state guarded by mu_: the constructor records it and
 * installs the per-OS hooks, which call Fails, Opened and Closed on each file call, and the
 * destructor restores the saved calls.
 */
#include "failFileCalls.h"

namespace testsupport {

FailFileCalls::FailFileCalls(const char* call, int error, std::string part) {
  {
    std::lock_guard lock(mu_);
    state_ = {call, error, std::move(part), {}, 0};
  }
  Install();
}

FailFileCalls::~FailFileCalls() { Restore(); }

int FailFileCalls::failed() const {
  std::lock_guard lock(mu_);
  return state_.failed;
}

bool FailFileCalls::Fails(const char* call, std::string_view path) {
  std::lock_guard lock(mu_);
  // A call of another kind on a matching file is neither failed nor counted.
  return path.find(state_.part) != std::string_view::npos && Count(call);
}

bool FailFileCalls::Fails(const char* call, uintptr_t file) {
  std::lock_guard lock(mu_);
  return state_.files.contains(file) && Count(call);
}

void FailFileCalls::Opened(std::string_view path, uintptr_t file) {
  std::lock_guard lock(mu_);
  if (path.find(state_.part) != std::string_view::npos) state_.files.insert(file);
}

void FailFileCalls::Closed(uintptr_t file) {
  std::lock_guard lock(mu_);
  state_.files.erase(file);
}

int FailFileCalls::error() {
  std::lock_guard lock(mu_);
  return state_.error;
}

// Runs with mu_ already held by the caller.
bool FailFileCalls::Count(const char* call) {
  if (state_.call != call) return false;
  ++state_.failed;
  return true;
}

}  // namespace testsupport
