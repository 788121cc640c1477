#pragma once
// The service handler: reports the service's states to the Service Control
// Manager and turns its stop and shutdown requests into the cancellation of
// the run context.

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/channel.h"
#include "service/workerPool.h"
#include "platform/service.h"

namespace service {

inline constexpr std::string_view kServiceName = "norvex-mail-notification";

// How long, at a system shutdown, the manager waits for the service to stop:
// the stop grace of a poll in progress, and time to end in order after it.
inline constexpr std::chrono::milliseconds kPreshutdownTimeout{45'000};
// While stopping, the service tells the manager it is still at work this often,
// each time promising the next word within the wait hint.
inline constexpr std::chrono::milliseconds kStopCheckEvery{2'000};
inline constexpr std::chrono::milliseconds kStopWaitHint{10'000};

struct WinService : platform::ServiceHandler {
  // Waits up to the given time for the work to end: the polling job has
  // ended and the database is closed. True once it has.
  using WorkEndedFunc = std::function<bool(std::chrono::milliseconds)>;
  // Sets the preshutdown time-out; the default asks the manager.
  using ConfigureFunc = std::function<norvex::Status()>;

  explicit WinService(::service::CancelFunc cancel, std::stop_token runContext = {},
                      WorkEndedFunc workEnded = {}, ConfigureFunc configure = {})
      : CancelFunc(std::move(cancel)), RunContext(std::move(runContext)),
        WorkEnded(std::move(workEnded)), Configure(std::move(configure)) {}

  // Start pending, running (accepting stop, shutdown and preshutdown); on any
  // of them: cancel, then stop pending with a rising checkpoint every
  // kStopCheckEvery until the work has ended, then return 0; the manager is
  // told "stopped" only then, as Windows may end the process at once after
  // it. Interrogate is ignored, other commands are logged. A closed queue
  // cancels the run as well, so the process does not go on polling while the
  // manager sees it stopped. A run context cancelled some other way (a stop
  // signal) ends the service the same way, so the manager never shows a
  // service running that no longer polls.
  platform::ServiceExit Execute(const std::vector<std::string>& args,
                                norvex::Channel<platform::ChangeRequest>& requests,
                                norvex::Channel<platform::ServiceStatus>& statuses) override;

  ::service::CancelFunc CancelFunc;
  std::stop_token RunContext;
  WorkEndedFunc WorkEnded;
  ConfigureFunc Configure;
};

}  // namespace service
