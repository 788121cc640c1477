#pragma once
// The service handler: reports the service's states to the Service Control
// Manager and turns its stop and shutdown requests into the cancellation of
// the run context.

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/channel.h"
#include "core/workerPool.h"
#include "platform/service.h"

namespace core {

inline constexpr std::string_view kServiceName = "norvex-mail-notification";

struct WinService : platform::ServiceHandler {
  explicit WinService(::core::CancelFunc cancel, std::stop_token runContext = {})
      : CancelFunc(std::move(cancel)), RunContext(std::move(runContext)) {}

  // Start pending, running (accepting stop and shutdown); on stop or
  // shutdown: cancel, stop pending, return 0. Interrogate is ignored, other
  // commands are logged. A closed queue cancels the run as well, so the
  // process does not go on polling while the manager sees it stopped. A run
  // context cancelled some other way (a stop signal) ends the service too:
  // stop pending, return 0, so the manager never shows a service running
  // that no longer polls.
  platform::ServiceExit Execute(const std::vector<std::string>& args,
                                norvex::Channel<platform::ChangeRequest>& requests,
                                norvex::Channel<platform::ServiceStatus>& statuses) override;

  ::core::CancelFunc CancelFunc;
  std::stop_token RunContext;
};

}  // namespace core
