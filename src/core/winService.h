#pragma once
// The service handler: reports the service's states to the Service Control
// Manager and turns its stop and shutdown requests into the cancellation of
// the run context.

#include <string>
#include <string_view>
#include <vector>

#include "base/channel.h"
#include "core/workerPool.h"
#include "platform/service.h"

namespace core {

inline constexpr std::string_view kServiceName = "norvex-mail-notification";

struct WinService : platform::ServiceHandler {
  explicit WinService(::core::CancelFunc cancel) : CancelFunc(std::move(cancel)) {}

  // Start pending, running (accepting stop and shutdown); on stop or
  // shutdown: cancel, stop pending, return 0. Interrogate is ignored, other
  // commands are logged. A closed queue cancels the run as well, so the
  // process does not go on polling while the manager sees it stopped.
  platform::ServiceExit Execute(const std::vector<std::string>& args,
                                norvex::Channel<platform::ChangeRequest>& requests,
                                norvex::Channel<platform::ServiceStatus>& statuses) override;

  ::core::CancelFunc CancelFunc;
};

}  // namespace core
