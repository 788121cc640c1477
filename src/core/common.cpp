#include "core/common.h"

#include "logger/logger.h"

namespace core {

bool LogOnError(std::string_view action, const norvex::Status& err) {
  if (!err) return false;
  logger::FileErrorf("{} Failed: {}", action, err->message);
  return true;
}

}  // namespace core
