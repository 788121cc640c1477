/*
 * Sets and removes environment variables through SetEnvironmentVariableW, widening the names and
 * values first and reporting failures with the GetLastError code.
 */
#include "env.h"

#include <windows.h>

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/utf16_windows.h"

namespace platform {
namespace {

norvex::Error OsError(std::string_view what, DWORD code) {
  return norvex::MakeError(fmt::format("{}: {}", what, ErrorText(static_cast<int>(code))),
                           static_cast<int>(code));
}

}  // namespace

norvex::Status SetEnv(std::string_view name, std::string_view value) {
  if (!SetEnvironmentVariableW(Widen(name).c_str(), Widen(value).c_str()))
    return OsError(fmt::format("setenv {}", name), GetLastError());
  return std::nullopt;
}

norvex::Status UnsetEnv(std::string_view name) {
  // A null value removes the variable; ERROR_ENVVAR_NOT_FOUND is taken as success, so removing an
  // absent name does not fail.
  if (!SetEnvironmentVariableW(Widen(name).c_str(), nullptr)) {
    DWORD err = GetLastError();
    if (err != ERROR_ENVVAR_NOT_FOUND) return OsError(fmt::format("unsetenv {}", name), err);
  }
  return std::nullopt;
}

}  // namespace platform
