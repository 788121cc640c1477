#pragma once
// Standard output and standard error on Windows, open to tests. Include only
// from *_windows.cpp.

#include <windows.h>

#include <string_view>

#include "base/error.h"

namespace platform {

// Writes UTF-8 `data` to `h`. A console gets it as UTF-16 (so any text shows
// whatever the console's code page) with virtual-terminal processing turned
// on first (so colour sequences colour); a pipe or a file gets the bytes as
// they are.
[[nodiscard]] norvex::Status WriteToHandle(HANDLE h, std::string_view data);

}  // namespace platform
