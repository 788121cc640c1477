#include "main/app.h"

#include "logger/logger.h"

namespace app {

int Main(int, char**) {
  logger::New();
  logger::Free();
  return 0;
}

}  // namespace app
