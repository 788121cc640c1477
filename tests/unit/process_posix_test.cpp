// The process runner on Linux, with real child processes: shell scripts in a
// temporary folder stand in for the controller tool.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "envGuard.h"
#include "runCheck.h"
#include "tempFolder.h"
#include "base/stopDeadline.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A fresh folder for scripts, and PATH/cwd put back afterwards.
class ProcessPosix : public ::testing::Test {
 protected:
  // Several tests change the working folder, which is process-wide; saving it here and restoring
  // it in TearDown keeps later tests resolving relative paths from the same place.
  void SetUp() override { old_cwd_ = fs::current_path(); }
  void TearDown() override { fs::current_path(old_cwd_); }

  // Writes an executable shell script and returns its path.
  std::string Script(const fs::path& path, const std::string& body, fs::perms perms = fs::perms::owner_all) {
    // Creating the parent folders lets LookPath place scripts in nested folders such as dir_/a;
    // passing perms without execute bits yields a file the search must pass over.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, perms);
    return path.string();
  }
  // Every call rewrites the same dir_/norvexctl, so each case or step replaces the script the one
  // before it wrote.
  std::string Tool(const std::string& body) { return Script(dir_ / "norvexctl", body); }

  // Members start in declaration order: PATH is saved before anything changes it, and folder_ must
  // exist before dir_ reads folder_.dir(), so these lines must not be reordered.
  testsupport::EnvGuard path_{"PATH"};
  testsupport::TempFolder folder_{"norvex-process-"};
  fs::path dir_ = folder_.dir();
  fs::path old_cwd_;
};

TEST_F(ProcessPosix, RunsAndCollectsBothStreams) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> args;
    platform::RunLimits limits;
    std::optional<std::string> out;  // nullopt: not checked
    std::string err, error;
  };
  // A 300ms timeout and a 1000-byte output cap; the expected messages below quote both numbers.
  const platform::RunLimits small{300ms, 1000};
  const Case cases[] = {
      {"json and stderr apart", R"(printf '{"Result":[]}'; printf 'careful' >&2)", {}, {},
       R"({"Result":[]})", "careful", ""},
      {"argument words reach it untouched", R"(for a in "$@"; do printf '[%s]' "$a"; done)",
       {"a b", "$HOME", "*", ";echo x", ""}, {}, "[a b][$HOME][*][;echo x][]", "", ""},
      {"stdin is the null device", "cat; echo done", {}, {}, "done\n", "", ""},
      {"exit status 2 after valid JSON", R"(printf '{}'; exit 2)", {}, {}, "{}", "",
       "exit status 2"},
      {"exit status 255", "echo oops >&2; exit 255", {}, {}, "", "oops\n", "exit status 255"},
      {"killed by a signal", "kill -TERM $$", {}, {}, "", "", "signal: terminated"},
      {"hangs", "echo started; sleep 30", {}, small, "started\n", "",
       "norvexctl timed out after 300ms and was killed"},
      {"closes its pipes and keeps running", "exec >&- 2>&-; sleep 30", {}, small, "", "",
       "norvexctl timed out after 300ms and was killed"},
      {"floods standard output", "yes", {}, small, std::nullopt, "",
       "norvexctl wrote more than 1000 bytes to standard output and was killed"},
      {"exactly at the output limit", "head -c 1000 /dev/zero | tr '\\0' x", {}, small,
       std::string(1000, 'x'), "", ""},
      // Far beyond a pipe's buffer on both streams: only concurrent reading ends this.
      {"fills standard error first", "head -c 1000000 /dev/zero >&2; printf end", {}, {}, "end",
       std::string(1000000, '\0'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tool(c.body);
    // dir_ comes first so the bare name resolves to the script; /usr/bin and /bin supply the
    // commands the scripts call, such as printf, head, tr and sleep.
    platform::SetEnv("PATH", dir_.string() + ":/usr/bin:/bin");
    platform::RunOutput run = platform::RunProgram("norvexctl", c.args, c.limits);
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectRun(run, c.error, c.out, c.err));
  }
}

TEST_F(ProcessPosix, InheritsEnvironmentAndFolder) {
  // The sh delimiter lets the body hold ')' and quotes; the tool prints the variable and its
  // working folder, split by '|'.
  Tool(R"sh(printf '%s|%s' "$NORVEX_PROCESS_TEST" "$(pwd)")sh");
  // SetEnv yields a status that is empty on success.
  ASSERT_FALSE(platform::SetEnv("NORVEX_PROCESS_TEST", "value 1"));
  // The tool is started without a working_dir, so the folder it reports must be the one inherited
  // from here.
  fs::current_path(dir_);
  platform::RunOutput run = platform::RunProgram((dir_ / "norvexctl").string(), {});
  (void)platform::UnsetEnv("NORVEX_PROCESS_TEST");
  EXPECT_FALSE(run.error);
  // The expected folder is dir_ with symlinks resolved.
  EXPECT_EQ(run.out, "value 1|" + fs::canonical(dir_).string());
}

TEST_F(ProcessPosix, RunsInTheGivenFolder) {
  Tool(R"sh(pwd)sh");
  fs::create_directories(dir_ / "work");
  platform::RunLimits limits;
  limits.working_dir = (dir_ / "work").string();
  platform::RunOutput run = platform::RunProgram((dir_ / "norvexctl").string(), {}, limits);
  ASSERT_FALSE(run.error) << run.error->message;
  EXPECT_EQ(run.out, fs::canonical(dir_ / "work").string() + "\n");
  // A folder that does not exist makes the start fail; the message names the program, not the
  // missing folder.
  limits.working_dir = (dir_ / "gone").string();
  run = platform::RunProgram((dir_ / "norvexctl").string(), {}, limits);
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.error->message, "fork/exec " + (dir_ / "norvexctl").string() +
                                    ": No such file or directory");
}

TEST_F(ProcessPosix, LeaksNoDescriptors) {
  // Opened without close-on-exec, as a careless library might.
  int leaky = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(leaky, 0);
  // exec replaces the shell with ls, so the listing shows only descriptors inherited by the tool
  // plus the one ls opens itself.
  Tool("exec ls /proc/self/fd");
  platform::RunOutput run = platform::RunProgram((dir_ / "norvexctl").string(), {});
  ::close(leaky);
  ASSERT_FALSE(run.error);
  std::set<std::string> fds;
  std::istringstream lines(run.out);
  // Each output line of ls is one descriptor number; if the leaky descriptor had reached the
  // child, its number would appear in the set.
  for (std::string fd; std::getline(lines, fd);) fds.insert(fd);
  // 0-2, and the one ls reads the folder through.
  EXPECT_EQ(fds, (std::set<std::string>{"0", "1", "2", "3"}));
}

TEST_F(ProcessPosix, TimeoutKillsTheScriptsChildrenToo) {
  // The child keeps the pipes open after the script has ended.
  Tool("sleep 30 & echo $! > \"$(dirname \"$0\")/child.pid\"; exit 0");
  platform::RunOutput run = platform::RunProgram((dir_ / "norvexctl").string(), {}, {300ms, 1000});
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.error->message,
            (dir_ / "norvexctl").string() + " timed out after 300ms and was killed");
  pid_t child = 0;
  std::ifstream(dir_ / "child.pid") >> child;
  ASSERT_GT(child, 0);
  // SIGKILL lands at once, but the dying takes a moment: look a while for it to
  // be gone, or a zombie waiting for its new parent to reap it.
  std::string state;
  // Up to 500 looks 10ms apart, about five seconds in all.
  for (int i = 0; i < 500; ++i) {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string pid, comm;
    state.clear();
    // /proc/<pid>/stat starts with the id, the name in parentheses and a state letter; reading
    // fails once the process is gone, which leaves state empty.
    if (!(stat >> pid >> comm >> state) || state == "Z") break;
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(state.empty() || state == "Z") << "sleep still in state " << state;
}

TEST_F(ProcessPosix, ExitStatusTexts) {
  EXPECT_EQ(platform::ExitStatusText(1), "exit status 1");
  EXPECT_EQ(platform::ExitStatusText(255), "exit status 255");
  // Codes up to 65535 print in decimal; from 65536 up they print in lower-case hex.
  EXPECT_EQ(platform::ExitStatusText(65535), "exit status 65535");
  EXPECT_EQ(platform::ExitStatusText(65536), "exit status 0x10000");
  EXPECT_EQ(platform::ExitStatusText(0xC0000005), "exit status 0xc0000005");
}

TEST_F(ProcessPosix, LookPath) {
  // a and b each hold a runnable norvexctl; plain holds one without execute bits; folder holds a
  // directory of that name; cwd and cwd/rel hold ones that relative entries reach.
  const std::string a = (dir_ / "a").string(), b = (dir_ / "b").string();
  const std::string refused =
      "exec: \"norvexctl\": cannot run executable found relative to current directory";
  const std::string missing = "exec: \"norvexctl\": executable file not found in $PATH";
  Script(dir_ / "a" / "norvexctl", "exit 0");
  Script(dir_ / "b" / "norvexctl", "exit 0");
  Script(dir_ / "plain" / "norvexctl", "exit 0", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(dir_ / "folder" / "norvexctl");
  Script(dir_ / "cwd" / "norvexctl", "exit 0");
  Script(dir_ / "cwd" / "rel" / "norvexctl", "exit 0");
  // From here "rel", "." and an empty entry all resolve under cwd, where a match exists, so those
  // cases reach the refusal rather than the not-found text.
  fs::current_path(dir_ / "cwd");

  struct Case {
    std::optional<std::string> path;  // nullopt: unset
    std::string want;                 // a path, or an error text
  };
  const Case cases[] = {
      {a, a + "/norvexctl"},
      {a + "/", a + "/norvexctl"},
      {b + ":" + a, b + "/norvexctl"},  // the first folder with a match decides
      {(dir_ / "plain").string() + ":" + b, b + "/norvexctl"},   // not executable: passed over
      {(dir_ / "folder").string() + ":" + b, b + "/norvexctl"},  // a folder: passed over
      {"/nonexistent:" + a, a + "/norvexctl"},
      {"rel:" + a, refused},  // relative entry first
      {"." ":" + a, refused},
      {":" + a, refused},  // an empty entry means the current folder
      {a + "::" + b, a + "/norvexctl"},
      {(dir_ / "nothing").string(), missing},
      {"", missing},
      {std::nullopt, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.value_or("(unset)"));
    if (c.path) platform::SetEnv("PATH", *c.path);
    else platform::UnsetEnv("PATH");
    auto found = platform::LookPath("norvexctl");
    // Folding a found path and an error text into one string lets one table hold both outcomes.
    EXPECT_EQ(found ? *found : found.error().message, c.want);
  }

  // A name with a folder is not searched for.
  platform::SetEnv("PATH", "");
  EXPECT_EQ(platform::LookPath("./norvexctl").value_or("?"), "./norvexctl");
  EXPECT_EQ(platform::LookPath(a + "/norvexctl").value_or("?"), a + "/norvexctl");
  auto none = platform::LookPath("./absent");
  ASSERT_FALSE(none);
  // A name with a folder that is missing reports the system's error text, not the PATH search
  // text.
  EXPECT_EQ(none.error().message, "exec: \"./absent\": No such file or directory");
}

TEST_F(ProcessPosix, StartFailures) {
  platform::SetEnv("PATH", dir_.string());
  // Refused before anything starts: nothing captured.
  fs::current_path(dir_);
  // "." is a relative entry, so the lookup refuses before any process starts and the script's echo
  // never runs.
  platform::SetEnv("PATH", ".");
  Tool("echo should not run");
  platform::RunOutput refused = platform::RunProgram("norvexctl", {});
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->message,
            "exec: \"norvexctl\": cannot run executable found relative to current directory");
  EXPECT_EQ(refused.out, "");

  // Executable, but no program the kernel can load.
  std::ofstream(dir_ / "norvexctl", std::ios::trunc) << "\x01\x02 not a program";
  platform::SetEnv("PATH", dir_.string());
  platform::RunOutput bad = platform::RunProgram("norvexctl", {});
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->message, "fork/exec " + (dir_ / "norvexctl").string() + ": Exec format error");
}

TEST_F(ProcessPosix, ReadsStandardOutputPieceByPiece) {
  // The pause splits the output over time; the loop below must join whatever pieces arrive, and
  // the exit status and stderr are checked only after streaming.
  Tool("printf first; sleep 0.1; printf second; echo note >&2; exit 4");
  auto process = platform::Process::Start((dir_ / "norvexctl").string(), {}, {});
  ASSERT_TRUE(process);
  std::string all;
  // An empty piece marks the end of standard output.
  for (std::string_view piece; !(piece = (*process)->ReadStdout()).empty();) all += piece;
  EXPECT_EQ(all, "firstsecond");
  norvex::Status status = (*process)->Wait();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->message, "exit status 4");
  EXPECT_EQ((*process)->Stderr(), "note\n");
}

TEST_F(ProcessPosix, DroppingAProcessKillsIt) {
  // $$ is the shell's id, and exec keeps it for sleep, so the recorded id is the tool itself.
  Tool("echo $$ > \"$(dirname \"$0\")/tool.pid\"; echo ready; exec sleep 30");
  pid_t pid = 0;
  {
    auto process = platform::Process::Start((dir_ / "norvexctl").string(), {}, {});
    ASSERT_TRUE(process);
    // Seeing "ready" means the pid file was already written.
    EXPECT_EQ((*process)->ReadStdout(), "ready\n");
    std::ifstream(dir_ / "tool.pid") >> pid;
  }
  ASSERT_GT(pid, 0);
  // Signal 0 only tests whether the id exists; it fails once the destroyed process has killed and
  // reaped the tool.
  EXPECT_NE(::kill(pid, 0), 0) << "reaped, so the id is free";
}

// A stop request on the running thread leaves the tool its grace and no more.
TEST_F(ProcessPosix, AStopCutsAHangingToolShort) {
  Tool("echo started; exec sleep 60");
  std::stop_source stop;
  // The deadline must stay alive through Wait; the stop is requested only after the tool has
  // started and spoken.
  const norvex::StopDeadline deadline(stop.get_token(), 100ms);
  auto process = platform::Process::Start((dir_ / "norvexctl").string(), {}, {});
  ASSERT_TRUE(process);
  EXPECT_EQ((*process)->ReadStdout(), "started\n");
  stop.request_stop();
  const norvex::Status error = (*process)->Wait();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message,
            (dir_ / "norvexctl").string() + " was killed: the stop request left it no more time");
}

// The notifier killed outright (SIGKILL: nothing of it runs any more) takes
// the tool with it.
TEST_F(ProcessPosix, TheToolDiesWithTheProcessThatStartedIt) {
  Tool("echo $$ > \"$(dirname \"$0\")/tool.pid\"; echo ready; exec sleep 60");
  // The forked child plays the notifier: it starts the tool and then kills itself with SIGKILL, so
  // none of its cleanup runs.
  const pid_t notifier = ::fork();
  if (notifier == 0) {
    auto process = platform::Process::Start((dir_ / "norvexctl").string(), {}, {});
    // _exit keeps a failing child from returning into the test runner; the parent then sees a
    // normal exit and the WIFSIGNALED check fails.
    if (!process || (*process)->ReadStdout() != "ready\n") ::_exit(1);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(notifier, &status, 0), notifier);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  pid_t tool = 0;
  std::ifstream(dir_ / "tool.pid") >> tool;
  ASSERT_GT(tool, 0);
  std::string state = "?";
  while (!state.empty() && state != "Z") {  // gone, or a zombie for its new parent
    std::ifstream stat("/proc/" + std::to_string(tool) + "/stat");
    std::string pid, comm;
    state.clear();
    stat >> pid >> comm >> state;
    std::this_thread::sleep_for(10ms);
  }
}

// The freezer of cgroup v1 holds a tool as a hung controller call does: a
// SIGKILL waits until it is thawed. Needs root and the freezer hierarchy.
class Freezer {
 public:
  // The pid in the name keeps concurrent test processes apart.
  Freezer() : dir_("/sys/fs/cgroup/freezer/norvex-test-" + std::to_string(getpid())) {
    std::error_code ec;
    // Without root or the v1 freezer hierarchy, usable_ stays false and the test skips.
    if (::geteuid() != 0 || !fs::is_directory("/sys/fs/cgroup/freezer", ec)) return;
    fs::create_directory(dir_, ec);
    usable_ = fs::exists(dir_ / "freezer.state", ec);
  }
  ~Freezer() {
    if (!usable_) return;
    // Thawing first lets the killed tool actually die; the cgroup folder can be removed only once
    // cgroup.procs is empty, hence the bounded wait before rmdir.
    Set("THAWED");
    for (int i = 0; i < 500 && !Empty(); ++i) std::this_thread::sleep_for(10ms);
    ::rmdir(dir_.c_str());
  }
  bool usable() const { return usable_; }
  std::string procs() const { return (dir_ / "cgroup.procs").string(); }
  void Set(const char* state) { std::ofstream(dir_ / "freezer.state") << state << std::flush; }
  // Freezing is not instant: the state reads FREEZING until every process is held, which is why
  // the test polls for FROZEN.
  std::string State() const {
    std::string state;
    std::ifstream(dir_ / "freezer.state") >> state;
    return state;
  }

 private:
  bool Empty() const {
    std::ifstream in(dir_ / "cgroup.procs");
    std::string pid;
    return !(in >> pid);
  }
  fs::path dir_;
  bool usable_ = false;
};

TEST_F(ProcessPosix, AFrozenToolFailsTheRunAndHoldsBackTheNextUntilItEnds) {
  Freezer freezer;
  if (!freezer.usable()) GTEST_SKIP() << "needs root and the cgroup v1 freezer";
  // The script moves itself into the cgroup before printing, so "started" proves the tool is
  // inside it when it is frozen.
  Tool("echo $$ > " + freezer.procs() + "; echo started; exec sleep 60");
  platform::RunLimits limits;
  limits.timeout = 300ms;
  // This kill_wait is the 200ms quoted in the expected message.
  limits.kill_wait = 200ms;
  auto process = platform::Process::Start((dir_ / "norvexctl").string(), {}, limits);
  ASSERT_TRUE(process);
  EXPECT_EQ((*process)->ReadStdout(), "started\n");
  freezer.Set("FROZEN");
  for (int i = 0; i < 500 && freezer.State() != "FROZEN"; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_EQ(freezer.State(), "FROZEN");

  const norvex::Status error = (*process)->Wait();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, (dir_ / "norvexctl").string() +
                                " timed out after 300ms and was killed; it has not ended 200ms "
                                "after the kill");
  // Destroying the run while the tool is still frozen must not block; the tool is kept for later
  // reaping, and the next Start proves it still counts.
  process->reset();

  // A different script at the same path is still refused while the old tool has not ended.
  Tool("echo second");
  auto second = platform::Process::Start((dir_ / "norvexctl").string(), {}, limits);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().message, (dir_ / "norvexctl").string() +
                                        " killed earlier has not ended yet: no new run until it does");

  freezer.Set("THAWED");  // the stuck call returns; the kill takes effect
  platform::RunOutput run;
  // After the thaw the kill lands only after a moment, so starts are retried until the old tool is
  // reaped and the new run goes through.
  for (int i = 0; i < 500; ++i) {
    run = platform::RunProgram((dir_ / "norvexctl").string(), {}, limits);
    if (!run.error) break;
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(run.error) << run.error->message;
  EXPECT_EQ(run.out, "second\n");
}

}  // namespace
