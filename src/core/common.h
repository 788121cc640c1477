#pragma once

#include <string_view>

#include "base/error.h"

namespace core {

// Logs "<action> Failed: <error>" at error level to the log file when `err`
// holds an error, and tells whether it did.
bool LogOnError(std::string_view action, const norvex::Status& err);

}  // namespace core
