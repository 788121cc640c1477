#include "main/serviceMode.h"

namespace app {

void RunServiceMode() {}

}  // namespace app
