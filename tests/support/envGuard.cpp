/*
 * Remembers a variable's value or absence when a guard is built and restores it in the destructor;
 * errors from setting or removing are ignored.
 */
#include "envGuard.h"

#include "platform/platform.h"

namespace testsupport {

void SetOrUnsetEnv(std::string_view name, const std::optional<std::string>& value) {
  if (value) (void)platform::SetEnv(name, *value);
  else (void)platform::UnsetEnv(name);
}

// old_ must read name_, not name, because name has already been moved into name_, which is
// declared first and so initialized first.
EnvGuard::EnvGuard(std::string name) : name_(std::move(name)), old_(platform::GetEnv(name_)) {}

EnvGuard::EnvGuard(std::string name, std::optional<std::string_view> value) : EnvGuard(std::move(name)) {
  SetOrUnsetEnv(name_, value ? std::optional<std::string>(*value) : std::nullopt);
}

EnvGuard::~EnvGuard() { SetOrUnsetEnv(name_, old_); }

}  // namespace testsupport
