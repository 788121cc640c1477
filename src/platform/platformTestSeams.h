#pragma once
// Entry points for tests only; the product never calls them.

#include <optional>
#include <string>

namespace platform {

// Windows: the install folders (ConfigDir, LogsDir) start at `dir` instead of
// the system's Program Files folder; nullopt gives the system's back. Does
// nothing on Linux, where TREVALON_HOME moves them.
void SetProgramFilesForTesting(std::optional<std::string> dir);

}  // namespace platform
