// The notifier's service mode with a polling period of the caller's choice,
// for the chaos run: `chaos_service PERIOD_MS`. Not shipped; the product
// keeps its fixed period.

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "logger/logger.h"
#include "service/polling.h"
#include "service/serviceMode.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  long periodMs = 0;
  if (argc == 2) periodMs = std::strtol(argv[1], nullptr, 10);
  if (periodMs <= 0) {
    std::fputs("usage: chaos_service PERIOD_MS\n", stderr);
    return 2;
  }
  // As the product's entry does before service mode.
  platform::IgnoreBrokenPipes();
  logger::New();
  service::RunServiceModeWith(service::PollingOptions{.period = std::chrono::milliseconds(periodMs)});
  platform::ExitProcess(0);
}
