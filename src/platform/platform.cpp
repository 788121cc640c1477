#include "platform/platform.h"

namespace platform {

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  path += kPathSeparator;
  path += name;
  return path;
}

}  // namespace platform
