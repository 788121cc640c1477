#include "platform/service.h"

namespace platform {

norvex::Result<bool> IsWindowsService() { return false; }

norvex::Status RunServiceDispatcher(std::string_view, ServiceHandler&) {
  return norvex::MakeError("the service dispatcher exists only on Windows");
}

}  // namespace platform
