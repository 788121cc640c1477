/*
 * Runs the handler's exchange with the Service Control Manager: it reports start pending, sets the
 * preshutdown time-out, reports running, then reads control requests. A stop, shutdown,
 * preshutdown, a cancelled run context or a closed queue ends the loop. Every ending goes through
 * one of two helpers: managerGone cancels and returns at once, while stopping keeps reporting stop
 * pending until the work has ended.
 */
#include "service/winService.h"

#include "logger/logger.h"

namespace service {

using platform::ServiceStatus;

platform::ServiceExit WinService::Execute(const std::vector<std::string>&,
                                          norvex::Channel<platform::ChangeRequest>& requests,
                                          norvex::Channel<ServiceStatus>& statuses) {
  constexpr platform::ServiceExit kDone{false, 0};
  // The manager can no longer be told anything, so the run is cancelled and nothing waits for the
  // work.
  const auto managerGone = [&] {
    CancelFunc();
    return kDone;
  };
  // Until the work has ended, the manager hears that the stop goes on.
  const auto stopping = [&] {
    uint32_t checkPoint = 1;
    bool reporting = true;  // false once the manager is out of reach
    // The body runs at least once: with no WorkEnded, a single stop pending with checkpoint 1 is
    // sent and the function returns. Otherwise checkpoints 1, 2, 3… go out about every 2 s, each
    // with a 10 s wait hint.
    do {
      if (reporting) {
        reporting = statuses.Send(ServiceStatus{
            .State = platform::kServiceStopPending, .CheckPoint = checkPoint++,
            .WaitHint = static_cast<uint32_t>(kStopWaitHint.count())});
      }
    } while (WorkEnded && !WorkEnded(kStopCheckEvery));
    return kDone;
  };

  if (!statuses.Send(ServiceStatus{.State = platform::kServiceStartPending})) return managerGone();
  // A poll may take its whole stop grace after a shutdown begins; the
  // system's default wait is shorter.
  const norvex::Status configured =
      Configure ? Configure() : platform::SetPreshutdownTimeout(kServiceName, kPreshutdownTimeout);
  // A non-empty Status is an error; it is only logged, and the service still reports running.
  if (configured) logger::FileErrorf("Set the service's shutdown time-out failed: {}", *configured);
  if (!statuses.Send(ServiceStatus{.State = platform::kServiceRunning,
                                   .Accepts = platform::kAcceptStop | platform::kAcceptShutdown |
                                              platform::kAcceptPreshutdown}))
    return managerGone();

  for (;;) {
    std::optional<platform::ChangeRequest> request = requests.Receive(RunContext);
    // A stop signal wakes Receive with no request; the context is already cancelled, so no
    // CancelFunc call is needed.
    if (!request && RunContext.stop_requested()) return stopping();
    if (!request) return managerGone();
    switch (request->Cmd) {
      case platform::kControlStop:
      case platform::kControlShutdown:
      case platform::kControlPreshutdown:
        CancelFunc();
        return stopping();
      case platform::kControlInterrogate:
        break;
      default:
        logger::FileErrorf("unexpected control request #{}",
                           platform::FormatChangeRequest(*request));
    }
  }
}

}  // namespace service
