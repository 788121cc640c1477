// The process runner on Windows (run under Wine), with real child processes:
// the helper fake_norvexctl.exe copied under the names the lookup should find,
// and batch files.

#include <windows.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "envGuard.h"
#include "runCheck.h"
#include "tempFolder.h"
#include "core/eventHandle.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The helper sits in wine-helpers beside the tests folder of the build tree
// (NORVEX_HELPERS names it when set).
fs::path FakeTool() {
  if (auto dir = platform::GetEnv("NORVEX_HELPERS"); dir && !dir->empty())
    return fs::path(*dir) / "fake_norvexctl.exe";
  wchar_t self[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(std::wstring(self, n)).parent_path().parent_path() / "wine-helpers" /
         "fake_norvexctl.exe";
}

class ProcessWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(FakeTool())) << FakeTool().string() << " missing: build fake_norvexctl";
    cwd_ = fs::current_path();
  }
  void TearDown() override { fs::current_path(cwd_); }

  // The fake copied to dir_/sub/name; returns its path.
  std::string Install(const std::string& sub, const std::string& name) {
    fs::path to = dir_ / sub / name;
    fs::create_directories(to.parent_path());
    fs::copy_file(FakeTool(), to, fs::copy_options::overwrite_existing);
    return to.string();
  }
  std::string Batch(const std::string& sub, const std::string& name, const std::string& body) {
    fs::path to = dir_ / sub / name;
    fs::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary) << "@echo off\r\n" << body << "\r\n";
    return to.string();
  }
  std::string Dir(const std::string& sub) const { return (dir_ / sub).string(); }

  testsupport::EnvGuard path_{"PATH"};
  testsupport::EnvGuard pathext_{"PATHEXT", std::nullopt};
  testsupport::EnvGuard no_current_dir_{"NoDefaultCurrentDirectoryInExePath", std::nullopt};
  testsupport::TempFolder folder_{"norvex-process-"};
  fs::path dir_ = folder_.dir(), cwd_;
};

TEST_F(ProcessWindows, RunsAndCollectsBothStreams) {
  Install("bin", "norvexctl.exe");
  platform::SetEnv("PATH", Dir("bin"));
  struct Case {
    std::vector<std::string> args;
    platform::RunLimits limits;
    std::optional<std::string> out;
    std::string err, error;
  };
  const platform::RunLimits small{500ms, 1000};
  const Case cases[] = {
      {{"exit", "0", R"({"Result":[]})", "careful"}, {}, R"({"Result":[]})", "careful", ""},
      // Quoting survives the trip through the command line, cmd.exe never involved.
      {{"args", "a b", "", "say \"hi\"", "back\\slash\\", "end\\\"q", "%PATH%", "&|<>^", "tab\there"},
       {}, "[a b][][say \"hi\"][back\\slash\\][end\\\"q][%PATH%][&|<>^][tab\there]", "", ""},
      {{"stdin"}, {}, "0", "", ""},
      {{"exit", "2", "{}", "busy"}, {}, "{}", "busy", "exit status 2"},
      {{"exit", "65535"}, {}, "", "", "exit status 65535"},
      {{"exit", "65536"}, {}, "", "", "exit status 0x10000"},
      {{"exit", "0xC0000005"}, {}, "", "", "exit status 0xc0000005"},
      {{"sleep", "30000"}, small, "", "", "norvexctl timed out after 500ms and was killed"},
      {{"flood"}, {30s, 1000}, std::nullopt, "",
       "norvexctl wrote more than 1000 bytes to standard output and was killed"},
      // Far beyond a pipe's buffer: only concurrent reading ends this.
      {{"err-then-out", "1000000"}, {}, "end", std::string(1000000, 'e'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    platform::RunOutput run = platform::RunProgram("norvexctl", c.args, c.limits);
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectRun(run, c.error, c.out, c.err));
  }
}

TEST_F(ProcessWindows, TimeoutKillsTheToolsChildrenToo) {
  Install("bin", "norvexctl.exe");
  platform::SetEnv("PATH", Dir("bin"));
  // The grandchild keeps the pipes open after the tool has ended.
  platform::RunOutput run = platform::RunProgram("norvexctl", {"spawn-sleep", "60000"}, {2s, 1000});
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.error->message, "norvexctl timed out after 2s and was killed");
  DWORD pid = std::stoul(run.out);
  ASSERT_NE(pid, 0u);
  HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (child == nullptr) {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << "no such process";
  } else {
    EXPECT_EQ(WaitForSingleObject(child, 10000), WAIT_OBJECT_0) << "grandchild still runs";
    CloseHandle(child);
  }
}

TEST_F(ProcessWindows, LookPath) {
  const std::string a = Install("a", "norvexctl.exe");
  Install("a", "norvexctl.com");
  const std::string b = Install("b", "norvexctl.exe");
  const std::string batOnly = Batch("batonly", "norvexctl.bat", "exit /b 0");
  Batch("both", "norvexctl.bat", "exit /b 0");
  const std::string bothExe = Install("both", "norvexctl.exe");
  const std::string cmdOnly = Batch("cmdonly", "norvexctl.cmd", "exit /b 0");
  fs::create_directories(dir_ / "folder" / "norvexctl.exe");
  const std::string semi = Install("a;b", "norvexctl.exe");
  const std::string cwdTool = Install("cwd", "norvexctl.exe");
  Install("cwd/rel", "norvexctl.exe");
  Install("empty", "placeholder.exe");
  fs::current_path(dir_ / "cwd");

  const std::string refused =
      "exec: \"norvexctl\": cannot run executable found relative to current directory";
  const std::string missing = "exec: \"norvexctl\": executable file not found in %PATH%";
  struct Case {
    std::string path;
    std::optional<std::string> pathext;  // nullopt: unset
    bool noCurrentDir;
    std::string want;
  };
  const std::string A = Dir("a"), B = Dir("b");
  const Case cases[] = {
      // The current folder holds a norvexctl.exe: only the same file on PATH may run.
      {A, {}, false, refused},
      {Dir("empty"), {}, false, refused},
      {Dir("cwd"), {}, false, Dir("cwd") + "\\norvexctl.exe"},
      {Dir("cwd") + "\\", {}, false, Dir("cwd") + "\\norvexctl.exe"},
      // Unless the current folder is not searched at all.
      {A, {}, true, A + "\\norvexctl.com"},
      {Dir("empty"), {}, true, missing},
      {"rel;" + A, {}, true, refused},  // a relative entry matched first
      {";" + A, {}, true, refused},     // an empty entry is relative too
      {Dir("nothing") + ";" + B, {}, true, b},
      {B + ";" + A, {}, true, b},  // the first folder with a match decides
      {Dir("folder") + ";" + B, {}, true, b},  // a folder is no match
      {"\"" + Dir("a;b") + "\"", {}, true, semi},  // a quoted entry may hold ';'
      // Extensions: PATHEXT's order, lower-cased, dots added, empty entries skipped.
      {A, ".EXE;.COM", true, a},
      {A, "com;;exe", true, A + "\\norvexctl.com"},
      {Dir("both"), ".BAT;.EXE", true, Dir("both") + "\\norvexctl.bat"},
      {Dir("both"), "", true, Dir("both") + "\\norvexctl.exe"},  // default: .com .exe .bat .cmd
      {Dir("batonly"), {}, true, batOnly},
      {Dir("cmdonly"), {}, true, cmdOnly},
      {Dir("cmdonly"), ".exe;.bat", true, missing},
      {"", {}, true, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("PATH=" + c.path + " PATHEXT=" + c.pathext.value_or("(unset)") +
                 (c.noCurrentDir ? " NoDefaultCurrentDirectoryInExePath" : ""));
    platform::SetEnv("PATH", c.path);
    if (c.pathext) platform::SetEnv("PATHEXT", *c.pathext);
    else platform::UnsetEnv("PATHEXT");
    // The variable counts when it exists, whatever its value.
    if (c.noCurrentDir) platform::SetEnv("NoDefaultCurrentDirectoryInExePath", "");
    else platform::UnsetEnv("NoDefaultCurrentDirectoryInExePath");
    auto found = platform::LookPath("norvexctl");
    EXPECT_EQ(found ? *found : found.error().message, c.want);
  }
  (void)cwdTool;
  (void)bothExe;
}

TEST_F(ProcessWindows, RunsInTheGivenFolder) {
  Install("bin", "norvexctl.exe");
  platform::SetEnv("PATH", Dir("bin"));
  fs::create_directories(dir_ / "work");
  platform::RunLimits limits;
  limits.working_dir = Dir("work");
  platform::RunOutput run = platform::RunProgram("norvexctl", {"cwd"}, limits);
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_TRUE(fs::equivalent(fs::path(run.out), dir_ / "work")) << run.out;
  run = platform::RunProgram("norvexctl", {"cwd"});
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_TRUE(fs::equivalent(fs::path(run.out), fs::current_path())) << run.out;
}

// A service keeps the PATH it had at boot: a tool installed since is found
// through the PATH the registry holds now.
TEST_F(ProcessWindows, AToolInstalledSinceTheStartIsFoundThroughTheStoredPath) {
  const std::string late = Install("late", "norvexctl.exe");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                          L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  ASSERT_EQ(RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  std::vector<BYTE> saved(size);
  ASSERT_EQ(RegQueryValueExW(key, L"Path", nullptr, &type, saved.data(), &size), ERROR_SUCCESS);
  // %NORVEX_LATE% stands for the folder: the stored value is expanded.
  platform::SetEnv("NORVEX_LATE", Dir("late"));
  const std::wstring stored = L"C:\\nowhere;%NORVEX_LATE%";
  ASSERT_EQ(RegSetValueExW(key, L"Path", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(stored.c_str()),
                           static_cast<DWORD>((stored.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  platform::SetEnv("PATH", Dir("empty"));
  platform::SetEnv("NoDefaultCurrentDirectoryInExePath", "");
  auto found = platform::LookPath("norvexctl");
  RegSetValueExW(key, L"Path", 0, type, saved.data(), size);
  RegCloseKey(key);
  (void)platform::UnsetEnv("NORVEX_LATE");
  ASSERT_TRUE(found) << found.error().message;
  EXPECT_TRUE(fs::equivalent(fs::path(*found), fs::path(late))) << *found;
}

TEST_F(ProcessWindows, RunsTheFileTheLookupFound) {
  const std::string com = Install("a", "norvexctl.com");  // a program, whatever its name
  Install("a", "norvexctl.exe");
  platform::SetEnv("PATH", Dir("a"));
  platform::RunOutput run = platform::RunProgram("norvexctl", {"whoami"});
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_EQ(fs::path(run.out), fs::path(com));

  // Refused before anything starts.
  Install("cwd", "norvexctl.exe");
  fs::current_path(dir_ / "cwd");
  platform::RunOutput refused = platform::RunProgram("norvexctl", {"whoami"});
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->message,
            "exec: \"norvexctl\": cannot run executable found relative to current directory");
  EXPECT_EQ(refused.out, "");
}

TEST_F(ProcessWindows, BatchFiles) {
  Batch("with space", "norvexctl.bat",
        "echo [%1][%2][%3][%4]\r\n"
        "echo to stderr 1>&2\r\n"
        "exit /b 7");
  platform::SetEnv("PATH", Dir("with space"));
  // Metacharacters reach the script as text inside its quoted arguments.
  platform::RunOutput run =
      platform::RunProgram("norvexctl", {"list", "a b", "&echo INJECTED", "x|y<z>(w)^"});
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.error->message, "exit status 7");
  EXPECT_EQ(run.out, "[list][\"a b\"][\"&echo INJECTED\"][\"x|y<z>(w)^\"]\r\n");
  EXPECT_EQ(run.err, "to stderr \r\n");

  // What cmd.exe would expand or end a quote at is refused.
  for (const char* arg : {"50%", "%PATH%", "say \"hi\""}) {
    SCOPED_TRACE(arg);
    platform::RunOutput bad = platform::RunProgram("norvexctl", {"list", arg});
    ASSERT_TRUE(bad.error);
    EXPECT_TRUE(bad.error->message.ends_with("cannot be passed to a batch file safely"))
        << bad.error->message;
  }

  // The event list through a .cmd, the way the notifier asks for it.
  fs::remove(dir_ / "with space" / "norvexctl.bat");
  Batch("with space", "norvexctl.cmd",
        "echo {\"Result\":[{\"Id\":5,\"Epoch\":0,\"Severity\":\"%4\",\"Component\":\"Battery\","
        "\"ComponentId\":0,\"Detail\":\"%1 %2 %3 %5 %6\"}]}");
  platform::RunOutput list = platform::RunProgram("norvexctl", core::listErrorEvents);
  ASSERT_FALSE(list.error) << list.error->message;
  auto decoded = core::DecodeEvents(list.out);
  ASSERT_TRUE(decoded) << decoded.error().message << "\n" << list.out;
  ASSERT_EQ(decoded->events.size(), 1u);
  EXPECT_EQ(decoded->events[0].Severity, "ERROR");
  EXPECT_EQ(decoded->events[0].Detail, "list event -s --format json");
}

TEST_F(ProcessWindows, EventsThroughTheFake) {
  Install("bin", "norvexctl.exe");
  platform::SetEnv("PATH", Dir("bin"));
  auto events = core::GetEventsBySeverity("Warning");
  ASSERT_TRUE(events);
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ((*events)[0].Detail, "list event -s WARN --format json");
}

}  // namespace
