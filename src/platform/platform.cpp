/*
 * Joins paths with the native separator and turns an OS error number into an error holding its
 * text and code.
 */
#include "platform/platform.h"

namespace platform {

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  path += kPathSeparator;
  path += name;
  return path;
}

norvex::Error SystemError(std::string_view call, int code) {
  return norvex::MakeError(std::string(call) + ": " + ErrorText(code), code);
}

}  // namespace platform
