/*
 * Tests the command-line front end with the real root command and mode flags but with recording
 * modes and process hooks, so each run leaves an event trail, captured stdout and stderr, and an
 * exit status. The table covers switches, combined short flags, attached values, "--", help and
 * parse failures; the other tests cover usage and help layout, positional arguments, the
 * desktop-shell notice and the boolean spellings.
 */
#include "main/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/app.h"

namespace {

using Args = std::vector<std::string>;

constexpr std::string_view kUsageWithoutHelp =
    "Usage:\n"
    "  norvex_mail_notification [flags]\n"
    "\n"
    "Flags:\n"
    "  -s, --service     run routine service\n"
    "  -t, --test-mail   send test mail\n";

constexpr std::string_view kUsage =
    "Usage:\n"
    "  norvex_mail_notification [flags]\n"
    "\n"
    "Flags:\n"
    "  -h, --help        help for norvex_mail_notification\n"
    "  -s, --service     run routine service\n"
    "  -t, --test-mail   send test mail\n";

constexpr std::string_view kHelp =
    "Welcome to Trevalon Mail Notification Tool\n"
    "\n"
    "Usage:\n"
    "  norvex_mail_notification [flags]\n"
    "\n"
    "Flags:\n"
    "  -h, --help        help for norvex_mail_notification\n"
    "  -s, --service     run routine service\n"
    "  -t, --test-mail   send test mail\n";

constexpr std::string_view kNotice =
    "This is a command line tool.\n\nYou need to open cmd.exe and run it from there.\n";

// What one parse run over a root command did, with stand-in modes.
struct Outcome {
  std::string events;  // in order: "service ", "test-mail ", "pause "
  std::string out, err;
  int status = -1;
};

// The default parent lookup fails, so the shell notice appears only when a test names a parent.
Outcome RunRoot(const Args& args,
                norvex::Result<std::string> parent = norvex::Fail("no such process")) {
  Outcome o;
  bool service = false, testMail = false;
  // Dispatcher gets the same two bools that DeclareModeFlags binds, so the mode it runs follows
  // the parsed flags.
  app::Command cmd(std::string(app::kCommandName), std::string(app::kLongDescription),
                   app::Dispatcher(service, testMail,
                                   app::Modes{[&] { o.events += "service "; },
                                              [&] { o.events += "test-mail "; }}));
  app::DeclareModeFlags(cmd, &service, &testMail);
  // Output is collected instead of written, and a pause is only recorded.
  app::ProcessHooks hooks{
      .parentProcessName = [&] { return parent; },
      .writeStdout = [&](std::string_view s) { o.out += s; },
      .writeStderr = [&](std::string_view s) { o.err += s; },
      .desktopShellPause = [&] { o.events += "pause "; },
  };
  o.status = app::RunCommandLine(cmd, args, hooks);
  return o;
}

// Nothing, Service and TestMail name the one mode expected to run; Help expects the help text on
// stdout, Usage the usage text on stderr.
enum class Expect { Nothing, Service, TestMail, Help, Usage };

struct Case {
  Args args;
  Expect expect;
};

// Brackets each argument so empty ones stay visible in the trace: {"", "-s"} shows as [][-s].
std::string Show(const Args& args) {
  std::string s;
  for (const auto& a : args) s += "[" + a + "]";
  return s;
}

TEST(CommandLine, ArgumentTable) {
  const Case cases[] = {
      // Modes; --service wins over --test-mail.
      {{}, Expect::Nothing},
      {{"-s"}, Expect::Service},
      {{"--service"}, Expect::Service},
      {{"-t"}, Expect::TestMail},
      {{"--test-mail"}, Expect::TestMail},
      {{"-s", "-t"}, Expect::Service},
      {{"-t", "-s"}, Expect::Service},
      {{"-st"}, Expect::Service},
      {{"-ts"}, Expect::Service},
      {{"-s", "-s"}, Expect::Service},
      // Values attached with '='; the last setting wins.
      {{"--service=false", "-t"}, Expect::TestMail},
      {{"--service=true"}, Expect::Service},
      {{"--service=0", "--test-mail=1"}, Expect::TestMail},
      {{"--service", "--service=F"}, Expect::Nothing},
      {{"-s=false", "-t"}, Expect::TestMail},
      {{"-s=True"}, Expect::Service},
      {{"-st=false"}, Expect::Service},
      {{"-ts=FALSE"}, Expect::TestMail},
      // A word after a switch is positional, not its value.
      {{"-s", "false"}, Expect::Service},
      {{"--service", "0", "-t"}, Expect::Service},
      // Positional arguments are ignored, wherever they stand.
      {{"foo"}, Expect::Nothing},
      {{"foo", "-t", "bar"}, Expect::TestMail},
      {{"-"}, Expect::Nothing},
      {{""}, Expect::Nothing},
      {{"/s"}, Expect::Nothing},
      {{"service"}, Expect::Nothing},
      // "--" ends the switches.
      {{"--"}, Expect::Nothing},
      {{"--", "-s"}, Expect::Nothing},
      {{"-t", "--", "-s", "--bogus"}, Expect::TestMail},
      // Help, before any mode; a parse failure still wins over help.
      {{"-h"}, Expect::Help},
      {{"--help"}, Expect::Help},
      {{"-s", "-h"}, Expect::Help},
      {{"-hs"}, Expect::Help},
      {{"-t", "--help=true"}, Expect::Help},
      {{"--help=false", "-s"}, Expect::Service},
      {{"-h", "--bogus"}, Expect::Usage},
      {{"--help=maybe"}, Expect::Usage},
      // Parse failures.
      {{"--bogus"}, Expect::Usage},
      {{"-x"}, Expect::Usage},
      {{"-sx"}, Expect::Usage},
      {{"-s", "--bogus"}, Expect::Usage},
      {{"-S"}, Expect::Usage},
      {{"--Service"}, Expect::Usage},
      {{"--serv"}, Expect::Usage},
      {{"--service=maybe"}, Expect::Usage},
      {{"--service="}, Expect::Usage},
      {{"--service=yes"}, Expect::Usage},
      {{"--service=on"}, Expect::Usage},
      {{"--service=TrUe"}, Expect::Usage},
      {{"--service=2"}, Expect::Usage},
      {{"--service= true"}, Expect::Usage},
      {{"-s="}, Expect::Usage},
      {{"-s=maybe"}, Expect::Usage},
      {{"---service"}, Expect::Usage},
      {{"--=true"}, Expect::Usage},
      {{"-=s"}, Expect::Usage},
  };
  for (const Case& c : cases) {
    // Each row's arguments label its failures.
    SCOPED_TRACE(Show(c.args));
    Outcome o = RunRoot(c.args);
    // Every row exits with 0, parse failures included.
    EXPECT_EQ(o.status, 0);
    switch (c.expect) {
      case Expect::Nothing:
      case Expect::Service:
      case Expect::TestMail:
        // The expected trail holds at most one mode event.
        EXPECT_EQ(o.events, c.expect == Expect::Service    ? "service "
                            : c.expect == Expect::TestMail ? "test-mail "
                                                           : "");
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "");
        break;
      case Expect::Help:
        EXPECT_EQ(o.events, "");
        EXPECT_EQ(o.out, kHelp);
        EXPECT_EQ(o.err, "");
        break;
      case Expect::Usage:
        EXPECT_EQ(o.events, "");
        EXPECT_EQ(o.out, "");
        // The usage on stderr already has the help line, since the parse run added the help flag.
        EXPECT_EQ(o.err, kUsage);
        break;
    }
  }
}

TEST(CommandLine, UsageBeforeAnyParseRunHasNoHelpLine) {
  bool service = false, testMail = false;
  app::Command cmd(std::string(app::kCommandName), std::string(app::kLongDescription),
                   [](app::Command&, const Args&) {});
  app::DeclareModeFlags(cmd, &service, &testMail);
  // Before the help flag is added, the usage lists only the declared mode flags.
  EXPECT_EQ(cmd.UsageString(), kUsageWithoutHelp);
  cmd.InitDefaultHelpFlag();
  cmd.InitDefaultHelpFlag();  // a second parse run adds no second line
  EXPECT_EQ(cmd.UsageString(), kUsage);
  EXPECT_EQ(cmd.HelpString(), kHelp);
}

TEST(CommandLine, FlagColumnFollowsTheLongestFlag) {
  bool a = false, b = false;
  // Trailing spaces and blank lines of the description are trimmed in the help text.
  app::Command cmd("tool", "About the tool \n\t\n", [](app::Command&, const Args&) {});
  cmd.AddBoolFlag(&b, "zulu", 'z', "last");
  cmd.AddBoolFlag(&a, "a-rather-long-switch", 'a', "first");
  // Flags are listed in sorted order, not the order added, and padded three spaces past the
  // longest: "a-rather-long-switch" has 20 characters, so "zulu" gets 16 + 3 = 19 spaces.
  EXPECT_EQ(cmd.HelpString(),
            "About the tool\n"
            "\n"
            "Usage:\n"
            "  tool [flags]\n"
            "\n"
            "Flags:\n"
            "  -a, --a-rather-long-switch   first\n"
            "  -z, --zulu                   last\n");
}

TEST(CommandLine, PositionalArgumentsReachTheRunHandler) {
  bool s = false, t = false;
  Args seen;
  // The handler receives only the positional arguments, in order.
  app::Command cmd("tool", "", [&](app::Command&, const Args& positional) { seen = positional; });
  app::DeclareModeFlags(cmd, &s, &t);
  app::ProcessHooks hooks{
      .parentProcessName = [] { return norvex::Result<std::string>("bash"); },
      .writeStdout = [](std::string_view) {},
      .writeStderr = [](std::string_view) {},
      .desktopShellPause = [] {},
  };
  // Only the first "--" is consumed; "-t" and the second "--" after it are positional, so t stays
  // false.
  EXPECT_EQ(app::RunCommandLine(cmd, {"a", "-s", "", "-", "b", "--", "-t", "--", "c"}, hooks), 0);
  EXPECT_EQ(seen, (Args{"a", "", "-", "b", "-t", "--", "c"}));
  EXPECT_TRUE(s);
  EXPECT_FALSE(t);
}

TEST(CommandLine, DesktopShellNoticeComesBeforeParsing) {
  for (const Args& args : {Args{"-s"}, Args{"-h"}, Args{"--bogus"}, Args{"foo"}}) {
    SCOPED_TRACE(Show(args));
    // With explorer.exe as parent the notice is printed, the pause runs, the status is 1 and
    // nothing is parsed, so neither help nor usage appears.
    Outcome o = RunRoot(args, "explorer.exe");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.events, "pause ");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, kNotice);
  }
}

TEST(CommandLine, OnlyTheExactShellNameMatches) {
  // Matching is exact and case-sensitive; an empty name or a failed lookup counts as no shell.
  const norvex::Result<std::string> parents[] = {
      "Explorer.exe",  "EXPLORER.EXE", "explorer", "explorer.exe ",
      "xexplorer.exe", "cmd.exe",      "",         norvex::Fail("snapshot failed", 5),
  };
  for (const auto& parent : parents) {
    // A failed lookup is traced by its message.
    SCOPED_TRACE(parent ? *parent : parent.error().message);
    // Under any of these parents the run goes ahead as usual.
    Outcome o = RunRoot({"-t"}, parent);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.events, "test-mail ");
    EXPECT_EQ(o.err, "");
  }
}

TEST(CommandLine, BooleanForms) {
  // Accepted spellings: 1 and 0, t and f in either case, and true and false in lower, upper or
  // title case.
  for (std::string_view yes : {"1", "t", "T", "true", "TRUE", "True"})
    EXPECT_EQ(app::ParseBool(yes), true) << yes;
  for (std::string_view no : {"0", "f", "F", "false", "FALSE", "False"})
    EXPECT_EQ(app::ParseBool(no), false) << no;
  // Mixed case, other numbers, leading zeros and surrounding whitespace are rejected.
  for (std::string_view bad :
       {"", "yes", "no", "on", "off", "tRUE", "2", "-1", "01", " 1", "true\n"})
    EXPECT_FALSE(app::ParseBool(bad).has_value()) << bad;
}

}  // namespace
