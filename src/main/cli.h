#pragma once
// A command with boolean switches, its usage and help texts, and the parse run
// that turns a command line into help, a usage text or a call of the run
// handler.
//
// Parsing rules: "--name" and "-n" set a switch to true; "--name=v" and
// "-n=v" set it to the boolean v (1 0 t f T F true false TRUE FALSE True
// False); short switches group ("-st"; in "-st=false" the value belongs to
// -t); a word that is not a switch is a positional argument, also when it
// follows a switch; "-" and "" are positional; "--" makes every later word
// positional. The last setting of a switch wins.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace app {

// A switch: "--name" or "-s", off unless given.
struct BoolFlag {
  std::string name;   // long form, without "--"
  char shorthand;     // short form, without "-"
  std::string usage;  // the description in the usage text
  bool* value;        // where the parser stores the setting
};

class Command {
 public:
  // Called with the command and its positional arguments.
  using RunFunc = std::function<void(Command&, const std::vector<std::string>&)>;

  Command(std::string name, std::string longDescription, RunFunc run);
  // The help switch points into the command, so it stays where it was made.
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  const std::string& Name() const { return name_; }

  // Declares a switch bound to *value. Later declarations with a name or
  // shorthand already in use are the caller's mistake and are not checked.
  void AddBoolFlag(bool* value, std::string name, char shorthand, std::string usage);

  // Adds -h/--help ("help for <name>") unless it is there already.
  void InitDefaultHelpFlag();
  bool HelpRequested() const { return help_; }

  // Sets the switches from `args` and returns the positional arguments, or
  // the first parse failure (unknown switch, value that is not a boolean,
  // bad syntax). Switches before the failure keep what they were set to.
  [[nodiscard]] norvex::Result<std::vector<std::string>> ParseFlags(const std::vector<std::string>& args);

  // "Usage:", the usage line, and the switches sorted by long name with the
  // descriptions in one column.
  std::string UsageString() const;
  // The long description without trailing white space, an empty line, and
  // the usage text.
  std::string HelpString() const;

  void Run(const std::vector<std::string>& positional) { run_(*this, positional); }

 private:
  BoolFlag* findLong(std::string_view name);
  BoolFlag* findShort(char shorthand);
  [[nodiscard]] norvex::Status parseLong(std::string_view arg);
  [[nodiscard]] norvex::Status parseShort(std::string_view arg);

  std::string name_;
  std::string longDescription_;
  RunFunc run_;
  std::vector<BoolFlag> flags_;  // in declaration order
  bool help_ = false;
};

// A flag's boolean value: 1 t T TRUE true True are true, 0 f F FALSE false
// False are false; any other text is an error.
[[nodiscard]] norvex::Result<bool> ParseBool(std::string_view text);

// The notice for a program started from the Windows desktop shell.
inline constexpr std::string_view kDesktopShellNotice =
    "This is a command line tool.\n\nYou need to open cmd.exe and run it from there.\n";

// The parse run's view of the process around it; tests replace parts of it.
struct ProcessHooks {
  std::function<norvex::Result<std::string>()> parentProcessName;
  std::function<void(std::string_view)> writeStdout;
  std::function<void(std::string_view)> writeStderr;
  std::function<void()> desktopShellPause;  // the pause after the notice
};

// The real process: platform parent lookup and output, a 5-second pause.
ProcessHooks RealProcess();

// One parse run over `args` (the arguments after the program path):
// 1. parent process named "explorer.exe" (exactly; a failed lookup is no
//    match): the desktop-shell notice on stderr, the pause, status 1;
// 2. -h/--help is added, the switches are parsed; a failure prints the usage
//    on stderr (no error message), status 0;
// 3. help requested: the help text on stdout, status 0, nothing runs;
// 4. otherwise the run handler gets the positional arguments, status 0.
// Returns the exit status.
int RunCommandLine(Command& cmd, const std::vector<std::string>& args, const ProcessHooks& process);

}  // namespace app
