#pragma once
// One poller per installation: service mode holds an exclusive lock on a file
// in the configuration folder for as long as it polls, so two pollers never
// share one progress file (a console run beside the service, or a restart
// that overlaps the old process's last poll).

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>

#include "platform/fs.h"

namespace service {

// The lock file, in the configuration folder.
inline constexpr char kLockFileName[] = "norvex_mail_notification.lock";

// Waits until this process holds the lock on `dir`'s lock file, trying again
// every `retry`. While another instance holds it, logs once at error level
// that it waits. Returns false when `ctx` is cancelled first. When the lock
// cannot be taken at all (the folder is missing or read-only), logs that
// once and returns true with `held` empty: polling unguarded beats silence.
bool WaitForInstanceLock(std::stop_token ctx, const std::string& dir,
                         std::unique_ptr<platform::FileLock>& held,
                         std::chrono::milliseconds retry = std::chrono::seconds(1));

}  // namespace service
