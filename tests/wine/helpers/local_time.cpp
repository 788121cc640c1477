// Prints the event time text of each argument (seconds since 1970 UTC), one
// per line, as this process's local zone shows it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/mailSender.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string text = core::EventTimeText(std::strtoll(argv[i], nullptr, 10));
    std::printf("%s\n", text.c_str());
  }
  return 0;
}
