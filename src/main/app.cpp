#include "main/app.h"

#include <utility>

#include "core/mailSender.h"
#include "logger/logger.h"
#include "service/serviceMode.h"
#include "platform/platform.h"

namespace app {

bool runService = false;
bool sendTestMail = false;

Command rootCmd(std::string(kCommandName), std::string(kLongDescription),
                Dispatcher(runService, sendTestMail, Modes{service::RunServiceMode, core::RunTestMail}));

Command::RunFunc Dispatcher(const bool& service, const bool& testMail, Modes modes) {
  return
      [&service, &testMail, modes = std::move(modes)](Command&, const std::vector<std::string>&) {
        if (service) {
          modes.service();
        } else if (testMail) {
          modes.testMail();
        }
      };
}

void DeclareModeFlags(Command& cmd, bool* service, bool* testMail) {
  cmd.AddBoolFlag(service, "service", 's', "run routine service");
  cmd.AddBoolFlag(testMail, "test-mail", 't', "send test mail");
}

void Execute(const std::vector<std::string>& args) {
  const int status = RunCommandLine(rootCmd, args, RealProcess());
  logger::Free();
  platform::ExitProcess(status);
}

int Main(int argc, char** argv) {
  // A closed terminal pipe (`| tee` ended by Ctrl+C) must not cut a stop short.
  platform::IgnoreBrokenPipes();
  logger::New();
  DeclareModeFlags(rootCmd, &runService, &sendTestMail);

  const std::vector<std::string> args = platform::CommandLineArgs(argc, argv);
  if (args.empty()) {
    // No parse run on this road: no desktop-shell check, no help switch.
    (void)platform::WriteStderr(rootCmd.UsageString());
    logger::Free();
    return 0;
  }
  // Ends the process, the logger's cleanup thread finished first; every log
  // line has already reached its sink when it was written.
  Execute(args);
}

}  // namespace app
