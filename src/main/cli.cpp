/*
 * Turns a command line into boolean switch settings held by a Command, builds its usage and help
 * texts, and runs the whole parse. RunCommandLine first checks the parent process and then adds
 * the help switch. ParseFlags then walks the words and hands each switch word to parseLong or
 * parseShort. Those find the switch by long name or letter, and setFlag stores the parsed boolean
 * through the switch's pointer. Each switch writes into a caller's bool, except help, which writes
 * into the Command's own help_. So the parse run must come before HelpRequested or Run reads
 * anything.
 */
#include "main/cli.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/platform.h"

namespace app {

namespace {

// The bound bool is written only when the value parses, so a bad value leaves the earlier setting
// in place; the error names both the value and the switch.
norvex::Status setFlag(BoolFlag& flag, std::string_view value) {
  auto setting = ParseBool(value);
  if (!setting) {
    return norvex::MakeError(fmt::format("invalid argument \"{}\" for \"--{}\" flag: {}", value,
                                         flag.name, setting.error().message));
  }
  *flag.value = *setting;
  return std::nullopt;
}

}  // namespace

// The match is exact and case-sensitive against the listed forms, so "yes", "TrUe" or " true" are
// errors.
norvex::Result<bool> ParseBool(std::string_view text) {
  for (std::string_view yes : {"1", "t", "T", "TRUE", "true", "True"})
    if (text == yes) return true;
  for (std::string_view no : {"0", "f", "F", "FALSE", "false", "False"})
    if (text == no) return false;
  return norvex::Fail(fmt::format("parsing \"{}\": invalid syntax", text));
}

Command::Command(std::string name, std::string longDescription, RunFunc run)
    : name_(std::move(name)), longDescription_(std::move(longDescription)), run_(std::move(run)) {}

void Command::AddBoolFlag(bool* value, std::string name, char shorthand, std::string usage) {
  flags_.push_back(BoolFlag{std::move(name), shorthand, std::move(usage), value});
}

void Command::InitDefaultHelpFlag() {
  // Checked by long name only; if a caller already declared "help", that switch is kept and help_
  // is never set, so HelpRequested stays false.
  if (findLong("help") == nullptr) AddBoolFlag(&help_, "help", 'h', "help for " + name_);
}

BoolFlag* Command::findLong(std::string_view name) {
  // The first match in declaration order wins, so a later duplicate name is never set.
  auto it = std::ranges::find(flags_, name, &BoolFlag::name);
  return it == flags_.end() ? nullptr : &*it;
}

BoolFlag* Command::findShort(char shorthand) {
  auto it = std::ranges::find(flags_, shorthand, &BoolFlag::shorthand);
  return it == flags_.end() ? nullptr : &*it;
}

norvex::Result<std::vector<std::string>> Command::ParseFlags(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  for (auto it = args.begin(); it != args.end(); ++it) {
    std::string_view arg = *it;
    // Words shorter than two characters or not starting with '-' are positional: "", "-", "5".
    if (arg.size() < 2 || arg[0] != '-') {
      positional.push_back(*it);
      continue;
    }
    // The "--" word itself is dropped.
    if (arg == "--") {
      positional.insert(positional.end(), it + 1, args.end());
      break;
    }
    // The first failure ends the walk; switches set by earlier words keep their values.
    norvex::Status err = arg[1] == '-' ? parseLong(arg) : parseShort(arg);
    if (err) return std::unexpected(std::move(*err));
  }
  return positional;
}

// "--name" or "--name=value".
norvex::Status Command::parseLong(std::string_view arg) {
  // A bare "--" was handled above, so any other word starting with "--" has at least three
  // characters, and name is never empty here; "---x" and "--=x" are syntax errors.
  std::string_view name = arg.substr(2);
  if (name.front() == '-' || name.front() == '=')
    return norvex::MakeError(fmt::format("bad flag syntax: {}", arg));
  std::string_view value = "true";
  // The split is at the first '=': "--service=false" gives name "service" and value "false";
  // "--service=" gives an empty value, which ParseBool rejects.
  if (auto eq = name.find('='); eq != std::string_view::npos) {
    value = name.substr(eq + 1);
    name = name.substr(0, eq);
  }
  BoolFlag* flag = findLong(name);
  if (flag == nullptr) return norvex::MakeError(fmt::format("unknown flag: --{}", name));
  return setFlag(*flag, value);
}

// "-abc": one switch per letter; "-a=value" ends the group with a value for
// its letter, so "-s=" is -s followed by an unknown "=".
norvex::Status Command::parseShort(std::string_view arg) {
  std::string_view rest = arg.substr(1);
  while (!rest.empty()) {
    BoolFlag* flag = findShort(rest[0]);
    if (flag == nullptr)
      return norvex::MakeError(fmt::format("unknown shorthand flag: '{}' in {}", rest[0], arg));
    std::string_view value = "true";
    // For "-st=false", rest "st=false" sets s to true, then rest "t=false" takes the value path
    // for t. For "-s=", rest "s=" has size 2, so s is set and "=" is looked up as a letter.
    if (rest.size() > 2 && rest[1] == '=') {
      value = rest.substr(2);
      rest = {};
    } else {
      rest.remove_prefix(1);
    }
    // Letters are set one by one, so "-sx" sets s before failing on x.
    if (auto err = setFlag(*flag, value)) return err;
  }
  return std::nullopt;
}

std::string Command::UsageString() const {
  std::vector<const BoolFlag*> sorted;
  for (const BoolFlag& flag : flags_) sorted.push_back(&flag);
  std::ranges::sort(sorted, {}, &BoolFlag::name);

  std::vector<std::string> parts;
  size_t width = 0;
  for (const BoolFlag* flag : sorted) {
    // With the product's three switches, "  -s, --service" is 15 characters, "  -t, --test-mail"
    // is 17 and "  -h, --help" is 12, so the width is 17.
    parts.push_back(fmt::format("  -{}, --{}", flag->shorthand, flag->name));
    width = std::max(width, parts.back().size());
  }

  std::string text = "Usage:\n  " + name_ + " [flags]\n\nFlags:\n";
  for (size_t i = 0; i < sorted.size(); ++i) {
    text += parts[i];
    // Pads to the widest entry plus three spaces: the service line gets 17 - 15 + 3 = 5.
    text.append(width - parts[i].size() + 3, ' ');
    text += sorted[i]->usage;
    text += '\n';
  }
  return text;
}

std::string Command::HelpString() const {
  std::string_view description = longDescription_;
  // An all-white-space description becomes empty; a trailing "\n" is removed before the "\n\n"
  // separator.
  auto end = description.find_last_not_of(" \t\n\v\f\r");
  description = description.substr(0, end == std::string_view::npos ? 0 : end + 1);
  return fmt::format("{}\n\n{}", description, UsageString());
}

ProcessHooks RealProcess() {
  return ProcessHooks{
      .parentProcessName = platform::ParentProcessName,
      // Nowhere to report a failed write to the console.
      .writeStdout = [](std::string_view text) { (void)platform::WriteStdout(text); },
      .writeStderr = [](std::string_view text) { (void)platform::WriteStderr(text); },
      // Keeps a window opened by a double click up long enough to be read.
      .desktopShellPause = [] { std::this_thread::sleep_for(std::chrono::seconds(5)); },
  };
}

int RunCommandLine(Command& cmd, const std::vector<std::string>& args,
                   const ProcessHooks& process) {
  // A double click in Explorer opens a console that closes as soon as we end.
  auto parent = process.parentProcessName();
  // A failed lookup counts as no match, and the comparison is case-sensitive.
  if (parent && *parent == "explorer.exe") {
    process.writeStderr(kDesktopShellNotice);
    process.desktopShellPause();
    return 1;
  }

  // Added on each run, but the long-name check keeps it from being declared twice.
  cmd.InitDefaultHelpFlag();
  auto positional = cmd.ParseFlags(args);
  // Only the usage goes out, not the error itself, and the status stays 0.
  if (!positional) {
    process.writeStderr(cmd.UsageString());
    return 0;
  }
  if (cmd.HelpRequested()) {
    process.writeStdout(cmd.HelpString());
    return 0;
  }
  cmd.Run(*positional);
  return 0;
}

}  // namespace app
