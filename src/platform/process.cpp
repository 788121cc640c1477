#include "platform/process.h"

#include <fmt/format.h>

namespace platform {

std::string StoppedText(std::string_view name) {
  return fmt::format("{} was killed: the stop request left it no more time", name);
}

std::string ExitStatusText(unsigned long code) {
  if (code < 65536) return fmt::format("exit status {}", code);
  return fmt::format("exit status {:#x}", code);
}

RunOutput RunProgram(std::string_view name, const std::vector<std::string>& args,
                     const RunLimits& limits) {
  RunOutput run;
  auto process = Process::Start(name, args, limits);
  if (!process) {
    run.error = process.error();
    return run;
  }
  for (std::string_view piece; !(piece = (*process)->ReadStdout()).empty();) run.out += piece;
  run.error = (*process)->Wait();
  run.err = (*process)->Stderr();
  return run;
}

}  // namespace platform
