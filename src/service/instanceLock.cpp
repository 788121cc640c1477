/*
 * Keeps trying to lock the lock file in `dir` until it succeeds or `ctx` stops, waiting `retry`
 * between tries on the steady clock.
 */
#include "service/instanceLock.h"

#include "core/common.h"
#include "logger/logger.h"
#include "service/pollClock.h"
#include "platform/platform.h"

namespace service {

bool WaitForInstanceLock(std::stop_token ctx, const std::string& dir,
                         std::unique_ptr<platform::FileLock>& held,
                         std::chrono::milliseconds retry) {
  const std::string path = platform::JoinPath(dir, kLockFileName);
  for (bool logged = false;;) {
    norvex::Result<std::unique_ptr<platform::FileLock>> lock = platform::TryLockFile(path);
    if (!lock) {
      core::LogOnError("Take Instance Lock", lock.error());
      return true;
    }
    // A success that holds null means another process has the lock; an error means no lock can be
    // taken here.
    if (*lock) {
      held = std::move(*lock);
      return true;
    }
    if (!logged) {
      logger::FileErrorf("Another instance holds {}: waiting for it to end", path);
      logged = true;
    }
    if (!SteadyClock().WaitUntil(SteadyClock().Now() + retry, ctx)) return false;
  }
}

}  // namespace service
