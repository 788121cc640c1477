#pragma once
// An environment variable that a test changes, given back its value (or its
// absence) when the guard ends. Not safe while other threads read the
// environment.

#include <optional>
#include <string>
#include <string_view>

#include "env.h"

namespace testsupport {

class EnvGuard {
 public:
  // Keeps the variable's value; the test sets it as it likes.
  explicit EnvGuard(std::string name);
  // Keeps the value and sets `value` (nullopt: removes the variable).
  EnvGuard(std::string name, std::optional<std::string_view> value);
  ~EnvGuard();
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

  // The value before the guard.
  const std::optional<std::string>& old() const { return old_; }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Sets `name` to `value`, or removes it for nullopt; errors are the test's to
// see through the variable's value.
void SetOrUnsetEnv(std::string_view name, const std::optional<std::string>& value);

}  // namespace testsupport
