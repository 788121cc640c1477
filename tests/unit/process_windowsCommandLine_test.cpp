// How Windows finds and starts a program, computed portably: the search over a
// made-up file system, the argument quoting and the batch-file command line.
// process_windows_test.cpp runs the same rules for real under Wine.
#include "platform/windowsCommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace {

using platform::wincmd::BatchCommandLine;
using platform::wincmd::CommandLine;
using platform::wincmd::IsBatch;

// Files of a made-up disk; the current folder is C:\t\cwd, which PATH may
// reach under another spelling.
const std::set<std::string> kFiles = {
    R"(C:\t\a\norvexctl.exe)",      R"(C:\t\a\norvexctl.com)",
    R"(C:\t\b\norvexctl.exe)",      R"(C:\t\batonly\norvexctl.bat)",
    R"(C:\t\both\norvexctl.bat)",   R"(C:\t\both\norvexctl.exe)",
    R"(C:\t\cmdonly\norvexctl.cmd)", R"(C:\t\a;b\norvexctl.exe)",
    R"(C:\t\cwd\norvexctl.exe)",    R"(.\norvexctl.exe)",  "norvexctl.exe",
    R"(rel\norvexctl.exe)",         R"(\\server\share\norvexctl.exe)",
    R"(\top\norvexctl.exe)",        R"(C:rel\norvexctl.exe)",
    R"(C:\t\a\tool.exe)",           R"(sub/tool.exe)",
};
// Paths that are one file; any other path is only itself.
const std::map<std::string, std::string> kSame = {
    {R"(.\norvexctl.exe)", R"(C:\t\cwd\norvexctl.exe)"},
    {"norvexctl.exe", R"(C:\t\cwd\norvexctl.exe)"},
};

std::string Id(const std::string& path) {
  auto it = kSame.find(path);
  return it == kSame.end() ? path : it->second;
}

std::string Look(std::string_view name, std::string path, std::string pathext, bool currentDir) {
  const platform::wincmd::Search search{
      .path = std::move(path),
      .pathext = std::move(pathext),
      .current_dir = currentDir,
      .is_file = [](const std::string& p) { return kFiles.contains(p); },
      .same_file = [](const std::string& a, const std::string& b) { return Id(a) == Id(b); },
  };
  auto found = platform::wincmd::LookPath(name, search);
  return found ? *found : found.error().message;
}

TEST(WindowsLookPath, SearchRules) {
  const std::string refused =
      "exec: \"norvexctl\": cannot run executable found relative to current directory";
  const std::string missing = "exec: \"norvexctl\": executable file not found in %PATH%";
  struct Case {
    std::string path, pathext;
    bool currentDir;
    std::string want;
  };
  const Case cases[] = {
      // The current folder holds a norvexctl.exe: only the same file on PATH may run.
      {R"(C:\t\a)", "", true, refused},
      {R"(C:\t\empty)", "", true, refused},
      {R"(C:\t\cwd)", "", true, R"(C:\t\cwd\norvexctl.exe)"},
      {R"(C:\t\cwd\)", "", true, R"(C:\t\cwd\norvexctl.exe)"},
      // Unless the current folder is not searched at all.
      {R"(C:\t\a)", "", false, R"(C:\t\a\norvexctl.com)"},
      {R"(C:\t\empty)", "", false, missing},
      {R"(rel;C:\t\a)", "", false, refused},  // a relative entry matched first
      {R"(;C:\t\a)", "", false, refused},     // an empty entry is relative too
      {R"(C:rel;C:\t\a)", "", false, refused},   // a drive without a root is relative
      {R"(\top;C:\t\a)", "", false, refused},    // so is a root without a drive
      {R"(\\server\share)", "", false, R"(\\server\share\norvexctl.exe)"},  // UNC is absolute
      {R"(C:\t\nothing;C:\t\b)", "", false, R"(C:\t\b\norvexctl.exe)"},
      {R"(C:\t\b;C:\t\a)", "", false, R"(C:\t\b\norvexctl.exe)"},  // the first match decides
      {R"(C:\t\folder;C:\t\b)", "", false, R"(C:\t\b\norvexctl.exe)"},
      {R"("C:\t\a;b")", "", false, R"(C:\t\a;b\norvexctl.exe)"},  // a quoted entry may hold ';'
      // Extensions: PATHEXT's order, lower-cased, dots added, empty entries skipped.
      {R"(C:\t\a)", ".EXE;.COM", false, R"(C:\t\a\norvexctl.exe)"},
      {R"(C:\t\a)", "com;;exe", false, R"(C:\t\a\norvexctl.com)"},
      {R"(C:\t\both)", ".BAT;.EXE", false, R"(C:\t\both\norvexctl.bat)"},
      {R"(C:\t\both)", "", false, R"(C:\t\both\norvexctl.exe)"},  // .com .exe .bat .cmd
      {R"(C:\t\batonly)", "", false, R"(C:\t\batonly\norvexctl.bat)"},
      {R"(C:\t\cmdonly)", "", false, R"(C:\t\cmdonly\norvexctl.cmd)"},
      {R"(C:\t\cmdonly)", ".exe;.bat", false, missing},
      {"", "", false, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("PATH=" + c.path + " PATHEXT=" + c.pathext + (c.currentDir ? "" : " no cwd"));
    EXPECT_EQ(Look("norvexctl", c.path, c.pathext, c.currentDir), c.want);
  }
}

// A service keeps the PATH it had when the system started; the PATH stored
// since is read only when that one leads nowhere.
TEST(WindowsLookPath, TheStoredPathIsTriedWhenTheProcessPathFails) {
  const std::string missing = "exec: \"norvexctl\": executable file not found in %PATH%";
  struct Case {
    std::string path;
    std::optional<std::string> stored;
    std::string want;
    int reads;  // of the stored PATH
  };
  const Case cases[] = {
      {R"(C:\t\empty)", R"(C:\t\empty;C:\t\b)", R"(C:\t\b\norvexctl.exe)", 1},
      {R"(C:\t\a)", R"(C:\t\b)", R"(C:\t\a\norvexctl.com)", 0},  // found: not read
      {R"(C:\t\empty)", R"(C:\t\empty)", missing, 1},
      {R"(C:\t\empty)", std::nullopt, missing, 1},  // the registry could not be read
      {R"(C:\t\empty)", R"(rel;C:\t\b)", "exec: \"norvexctl\": cannot run executable found relative to current directory", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("PATH=" + c.path);
    int reads = 0;
    const platform::wincmd::Search search{
        .path = c.path,
        .pathext = "",
        .current_dir = false,
        .is_file = [](const std::string& p) { return kFiles.contains(p); },
        .same_file = [](const std::string& a, const std::string& b) { return Id(a) == Id(b); },
        .stored_path = [&] {
          ++reads;
          return c.stored;
        },
    };
    auto found = platform::wincmd::LookPath("norvexctl", search);
    EXPECT_EQ(found ? *found : found.error().message, c.want);
    EXPECT_EQ(reads, c.reads);
  }
}

TEST(WindowsLookPath, NamesWithAFolderAreNotSearched) {
  EXPECT_EQ(Look(R"(C:\t\a\tool)", R"(C:\t\b)", "", true), R"(C:\t\a\tool.exe)");
  EXPECT_EQ(Look("sub/tool", "", "", true), "sub/tool.exe");
  EXPECT_EQ(Look(R"(C:\t\b\tool)", R"(C:\t\a)", "", true),
            R"(exec: "C:\\t\\b\\tool": file does not exist)");
  EXPECT_EQ(Look("say\"hi", "", "", true),
            R"(exec: "say\"hi": executable file not found in %PATH%)");
}

TEST(WindowsCommandLine, QuotesForTheCRuntime) {
  struct Case {
    std::vector<std::string> args;
    std::string want;
  };
  const Case cases[] = {
      {{}, R"("C:\p q\t.exe")"},
      {{"plain", R"(back\slash\)", "%PATH%", "&|<>^"},
       R"("C:\p q\t.exe" plain back\slash\ %PATH% &|<>^)"},
      {{"a b", ""}, R"("C:\p q\t.exe" "a b" "")"},
      {{R"(say "hi")", R"(end\"q)"}, R"("C:\p q\t.exe" "say \"hi\"" "end\\\"q")"},
      // Backslashes before the closing quote double; elsewhere they stay single.
      {{R"(a\ b\)", R"(x\\ y\\)"}, R"("C:\p q\t.exe" "a\ b\\" "x\\ y\\\\")"},
      {{"tab\there", "line\nend", "v\vt"},
       "\"C:\\p q\\t.exe\" \"tab\there\" \"line\nend\" \"v\vt\""},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLine(R"(C:\p q\t.exe)", c.args), c.want);
}

TEST(WindowsCommandLine, BatchFilesRunThroughCmd) {
  const std::string cmd = R"(C:\windows\system32\cmd.exe)";
  const std::string bat = R"(C:\with space\norvexctl.bat)";
  auto line = BatchCommandLine(cmd, bat, {"list", "a b", "&echo INJECTED", "x|y<z>(w)^", ""});
  ASSERT_TRUE(line) << line.error().message;
  EXPECT_EQ(*line, R"("C:\windows\system32\cmd.exe" /d /e:ON /v:OFF /s /c )"
                   R"(""C:\with space\norvexctl.bat" list "a b" "&echo INJECTED" "x|y<z>(w)^" """)");

  // Plain words go bare, as a batch file's %1 shows them.
  line = BatchCommandLine(cmd, bat, {"-s", "WARN", "--format", "json", R"(C:\x/y+z@w.q_r:)", "é"});
  ASSERT_TRUE(line) << line.error().message;
  EXPECT_TRUE(line->ends_with(R"(norvexctl.bat" -s WARN --format json C:\x/y+z@w.q_r: é")"))
      << *line;
}

TEST(WindowsCommandLine, BatchFilesRefuseWhatCmdWouldExpand) {
  const std::string cmd = R"(C:\windows\system32\cmd.exe)";
  const std::string bat = R"(C:\t\norvexctl.bat)";
  struct Case {
    std::string arg, quoted;
  };
  const Case cases[] = {
      {"50%", R"("50%")"},
      {"%PATH%", R"("%PATH%")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {"line\nbreak", R"("line\nbreak")"},
      {"cr\r", R"("cr\r")"},
      {std::string("nul\0x", 5), R"("nul\x00x")"},
  };
  for (const Case& c : cases) {
    auto line = BatchCommandLine(cmd, bat, {"list", c.arg});
    ASSERT_FALSE(line) << *line;
    EXPECT_EQ(line.error().message, "fork/exec " + bat + ": argument " + c.quoted +
                                        " cannot be passed to a batch file safely");
  }
  for (const std::string path : {R"(C:\50%\x.bat)", R"(C:\a"b\x.cmd)"}) {
    auto line = BatchCommandLine(cmd, path, {"list"});
    ASSERT_FALSE(line) << *line;
    EXPECT_EQ(line.error().message, "fork/exec " + path + ": batch file path holds '\"' or '%'");
  }
}

TEST(WindowsCommandLine, IsBatch) {
  for (const char* path : {R"(C:\t\x.bat)", "x.BAT", "x.Cmd", R"(C:\t.d\x.cmd)"})
    EXPECT_TRUE(IsBatch(path)) << path;
  for (const char* path : {"x.exe", "bat", "x.bat.exe", R"(C:\x.cmd\y.com)"})
    EXPECT_FALSE(IsBatch(path)) << path;
}

}  // namespace
