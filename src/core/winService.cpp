/*
 * Runs the service's control loop: it reports start pending and then running, and then serves
 * change requests until stop, shutdown, a closed request channel or a cancelled run context ends
 * it. A failed status send is treated like a departed manager, so it cancels the run.
 */
#include "core/winService.h"

#include "logger/logger.h"

namespace core {

using platform::ServiceStatus;

platform::ServiceExit WinService::Execute(const std::vector<std::string>&,
                                          norvex::Channel<platform::ChangeRequest>& requests,
                                          norvex::Channel<ServiceStatus>& statuses) {
  constexpr platform::ServiceExit kDone{false, 0};
  const auto managerGone = [&] {
    CancelFunc();
    return kDone;
  };

  // Send returning false means the status channel no longer delivers, so nothing would see further
  // states.
  if (!statuses.Send(ServiceStatus{.State = platform::kServiceStartPending})) return managerGone();
  if (!statuses.Send(ServiceStatus{.State = platform::kServiceRunning,
                                   .Accepts = platform::kAcceptStop | platform::kAcceptShutdown}))
    return managerGone();

  for (;;) {
    std::optional<platform::ChangeRequest> request = requests.Receive(RunContext);
    // An empty receive with stop requested means the run was cancelled elsewhere, so CancelFunc is
    // not called again.
    if (!request && RunContext.stop_requested()) {
      (void)statuses.Send(ServiceStatus{.State = platform::kServiceStopPending});
      return kDone;
    }
    if (!request) return managerGone();
    switch (request->Cmd) {
      case platform::kControlStop:
      case platform::kControlShutdown:
        CancelFunc();
        (void)statuses.Send(ServiceStatus{.State = platform::kServiceStopPending});
        return kDone;
      case platform::kControlInterrogate:
        // Nothing is sent back; the loop just waits for the next request.
        break;
      default:
        logger::FileErrorf("unexpected control request #{}",
                           platform::FormatChangeRequest(*request));
    }
  }
}

}  // namespace core
