#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace core {

// Logs "<action> Failed: <error>" at error level to the log file when `err`
// holds an error, and tells whether it did.
bool LogOnError(std::string_view action, const norvex::Status& err);

// Logs `message` at error level to the log file and returns it as an error
// that wraps `cause`, if any: a step's failure reads as its log line.
norvex::Error LogFailure(std::string message, norvex::Status cause = std::nullopt);

}  // namespace core
