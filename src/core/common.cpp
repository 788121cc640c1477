/*
 * Writes a step's failure to the log file at error level: LogOnError reports a status the caller
 * already has, and LogFailure builds the error from the logged message.
 */
#include "core/common.h"

#include <utility>

#include "logger/logger.h"

namespace core {

bool LogOnError(std::string_view action, const norvex::Status& err) {
  if (!err) return false;
  logger::FileErrorf("{} Failed: {}", action, err->message);
  return true;
}

norvex::Error LogFailure(std::string message, norvex::Status cause) {
  logger::FileErrorf("{}", message);
  if (cause) return norvex::WrapError(std::move(message), std::move(*cause));
  return norvex::MakeError(std::move(message));
}

}  // namespace core
