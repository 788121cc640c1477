#include "core/mailSender.h"

namespace core {

void RunTestMail() {}

}  // namespace core
