#pragma once
// Tests set the environment that the code under test and every tool it
// starts afterwards read. Not safe while other threads read the environment.

#include <string_view>

#include "base/error.h"

namespace platform {

norvex::Status SetEnv(std::string_view name, std::string_view value);
norvex::Status UnsetEnv(std::string_view name);

}  // namespace platform
