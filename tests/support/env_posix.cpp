/*
 * Sets and removes environment variables with POSIX setenv and unsetenv, turning a failure into an
 * error that carries the name and errno.
 */
#include "env.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/platform.h"

namespace platform {

// The copies make the name and value NUL-terminated; the final 1 overwrites an existing value.
norvex::Status SetEnv(std::string_view name, std::string_view value) {
  if (::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) != 0)
    return norvex::MakeError(fmt::format("setenv {}: {}", name, ErrorText(errno)), errno);
  return std::nullopt;
}

norvex::Status UnsetEnv(std::string_view name) {
  if (::unsetenv(std::string(name).c_str()) != 0)
    return norvex::MakeError(fmt::format("unsetenv {}: {}", name, ErrorText(errno)), errno);
  return std::nullopt;
}

}  // namespace platform
