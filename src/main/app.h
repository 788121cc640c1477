#pragma once
// The process entry: logging, the root command and its dispatcher.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main/cli.h"

namespace app {

inline constexpr std::string_view kCommandName = "norvex_mail_notification";
inline constexpr std::string_view kLongDescription = "Welcome to Trevalon Mail Notification Tool\n";

// Set by the parser from --service and --test-mail on the main thread, and
// only read after that, by the dispatcher.
extern bool runService;
extern bool sendTestMail;

// The one root command; its run handler is the dispatcher over the two
// variables above. It has no switches until Main declares them.
extern Command rootCmd;

// The modes the dispatcher chooses from.
struct Modes {
  std::function<void()> service;
  std::function<void()> testMail;
};

// The root command's run handler: service mode when `service` is set (it wins
// when both are), else test-mail mode when `testMail` is set, else nothing.
// The variables are read when the handler runs.
Command::RunFunc Dispatcher(const bool& service, const bool& testMail, Modes modes);

// Declares --service (-s) bound to *service, then --test-mail (-t) bound to
// *testMail.
void DeclareModeFlags(Command& cmd, bool* service, bool* testMail);

// Runs the parse run on `args` over rootCmd and ends the process with its
// exit status.
[[noreturn]] void Execute(const std::vector<std::string>& args);

// The process entry. With no arguments it prints the usage on stderr and
// returns 0; otherwise the process ends inside Execute.
int Main(int argc, char** argv);

}  // namespace app
