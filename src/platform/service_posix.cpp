/*
 * Gives the service calls their behavior outside Windows: never a service, no timeout to set, no
 * dispatcher.
 */
#include "platform/service.h"

namespace platform {

norvex::Result<bool> IsWindowsService() { return false; }

norvex::Status SetPreshutdownTimeout(std::string_view, std::chrono::milliseconds) {
  // An empty status means success.
  return std::nullopt;
}

norvex::Status RunServiceDispatcher(std::string_view, ServiceHandler&) {
  return norvex::MakeError("the service dispatcher exists only on Windows");
}

}  // namespace platform
