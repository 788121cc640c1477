// Writer cases that need POSIX permission bits, symbolic links, or a process
// of another user.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "logger/fileWriter.h"
#include "fileWriterTestSupport.h"
#include "logger/format.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using namespace fileWriterTest;

mode_t Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

class FileWriterPosixTest : public ::testing::Test {
 protected:
  void SetUp() override { old_umask_ = ::umask(022); }
  void TearDown() override { ::umask(old_umask_); }
  logger::FileWriterOptions Options(const fs::path& log, uint64_t max_size) {
    logger::FileWriterOptions options;
    options.path = log.string();
    options.max_size = max_size;
    options.now = [] { return kRotationTime; };
    return options;
  }

  testsupport::TempFolder folder_{"norvex_fwp_"};
  fs::path dir_ = folder_.dir(), log_ = dir_ / kLogName;
  mode_t old_umask_ = 022;
};

TEST_F(FileWriterPosixTest, PermissionBits) {
  // A new file in new folders: 0644 in folders of 0744.
  const fs::path log = dir_ / "a" / "logs" / kLogName;
  {
    logger::FileWriter writer(Options(log, 100));
    ASSERT_EQ(writer.Write("x\n"), std::nullopt);
  }
  EXPECT_EQ(Mode(log), 0644u);
  EXPECT_EQ(Mode(dir_ / "a"), 0744u);
  EXPECT_EQ(Mode(dir_ / "a" / "logs"), 0744u);

  // A rotated file hands its bits on.
  ASSERT_EQ(::chmod(log.c_str(), 0600), 0);
  logger::FileWriter writer(Options(log, 100));
  ASSERT_EQ(writer.Write(std::string(99, 'y')), std::nullopt);
  EXPECT_EQ(ReadFile(log.parent_path() / kFirstBackup), "x\n");
  EXPECT_EQ(Mode(log), 0600u);
}

TEST_F(FileWriterPosixTest, OpeningFailuresAreReportedAndRetried) {
  // The log file is a link into a folder that does not exist.
  fs::create_symlink(dir_ / "missing" / "target.log", log_);
  logger::FileWriter writer(Options(log_, 100));
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto err = writer.Write("x\n");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message,
              "can't open new logfile: open " + log_.string() + ": No such file or directory");
  }
  fs::create_directory(dir_ / "missing");
  ASSERT_EQ(writer.Write("x\n"), std::nullopt);
  EXPECT_EQ(ReadFile(dir_ / "missing" / "target.log"), "x\n");
}

TEST_F(FileWriterPosixTest, LogsFolderReplacedByAFile) {
  const fs::path logs = dir_ / "logs", log = logs / kLogName;
  logger::FileWriter writer(Options(log, 10));
  ASSERT_EQ(writer.Write("0123456789"), std::nullopt);
  fs::rename(logs, dir_ / "moved");
  WriteFile(logs, "not a folder");

  auto err = writer.Write("next");  // rotates
  ASSERT_TRUE(err);
  EXPECT_EQ(err->message,
            "can't make directories for new logfile: mkdir " + logs.string() + ": Not a directory");
  err = writer.Write("next");  // opens anew
  ASSERT_TRUE(err);
  EXPECT_EQ(err->message, "error getting log file info: stat " + log.string() + ": Not a directory");
  EXPECT_EQ(ReadFile(dir_ / "moved" / kLogName), "0123456789");
}

// Runs `body` in a child process as an unprivileged user (when this one is
// privileged) and gives its exit status, -1 when it did not exit normally.
template <class Body>
int RunUnprivileged(Body body) {
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Root's writes ignore permission bits, so the read-only case runs as nobody.
TEST_F(FileWriterPosixTest, ReadOnlyLogFileIsMovedAside) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  WriteFile(log_, "old\n");
  ASSERT_EQ(::chmod(log_.c_str(), 0444), 0);
  const int status = RunUnprivileged([&] {
    logger::FileWriter writer(Options(log_, 1000));
    if (writer.Write("new\n")) return 1;
    if (writer.Write("more\n")) return 2;
    return 0;
  });
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ReadFile(dir_ / kFirstBackup), "old\n");
  EXPECT_EQ(ReadFile(log_), "new\nmore\n");
  EXPECT_EQ(Mode(log_), 0444u);
}

// Like the logger's, a writer that is never destroyed may still be deleting
// backups on its cleanup thread when the process ends; that must not hold up
// or break the end.
TEST_F(FileWriterPosixTest, ProcessEndsWhileTheWriterLives) {
  for (int i = 0; i < 10; ++i)
    WriteFile(dir_ / fmt::format("norvex_mail_notification-2024-01-{:02}T00-00-00.000.log", i + 1), "x");
  pid_t pid = ::fork();
  if (pid == 0) {
    static logger::FileWriter* writer = nullptr;  // reachable to the end, as the logger's
    writer = new logger::FileWriter(Options(log_, 1000));
    if (writer->Write("Started\n")) std::exit(1);
    std::exit(0);  // static destructors run; the writer is left alone
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(log_), "Started\n");
}

// Two processes writing to one log file at once, the first having created
// it (the service) and the second opening it (a --test-mail run): every line
// arrives, whole.
TEST_F(FileWriterPosixTest, TwoProcessesWritingAtOnceLoseNoLine) {
  constexpr int kLines = 2000;
  pid_t pids[2];
  for (int w = 0; w < 2; ++w) {
    pids[w] = ::fork();
    if (pids[w] == 0) {
      constexpr uintmax_t kLine = 19;  // "writer W line NNNN\n"
      // A file not made yet has no size (file_size gives -1 then). The waits
      // are bounded, so a writer that failed fails the test instead of
      // hanging it.
      const auto waitForSize = [&](uintmax_t size) {
        for (int tries = 0; tries < 30000; ++tries) {
          std::error_code ec;
          const uintmax_t now = fs::file_size(log_, ec);
          if (!ec && now >= size) return;
          std::this_thread::sleep_for(1ms);
        }
      };
      // The second begins once the first has made the file.
      if (w == 1) waitForSize(kLine);
      logger::FileWriter writer(Options(log_, 100 << 20));
      for (int i = 0; i < kLines; ++i) {
        if (writer.Write(fmt::format("writer {} line {:04}\n", w, i))) ::_exit(1);
        // And the first goes on once the second has written too.
        if (w == 0 && i == 0) waitForSize(2 * kLine);
      }
      ::_exit(0);
    }
  }
  for (pid_t pid : pids) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  std::istringstream in(ReadFile(log_));
  int next[2] = {0, 0};
  for (std::string line; std::getline(in, line);) {
    ASSERT_EQ(line.size(), 18u) << line;
    const int w = line[7] - '0', i = std::stoi(line.substr(14));
    ASSERT_EQ(i, next[w]) << line;
    ++next[w];
  }
  EXPECT_EQ(next[0], kLines);
  EXPECT_EQ(next[1], kLines);
}

// A line the file system took only part of (a file-size limit here) still
// counts, so the file never grows past the maximum.
TEST_F(FileWriterPosixTest, APartlyWrittenLineCountsTowardsTheMaximum) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    logger::FileWriter writer(Options(log_, 100));
    if (writer.Write(std::string(59, 'a') + "\n")) ::_exit(1);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{80, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    if (!writer.Write(std::string(29, 'b') + "\n")) ::_exit(2);  // 20 of 30 bytes go in
    ::setrlimit(RLIMIT_FSIZE, &limit);
    if (writer.Write(std::string(19, 'c') + "\n")) ::_exit(3);  // fills it to 100 exactly
    if (writer.Write(std::string(9, 'd') + "\n")) ::_exit(4);   // rotates
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(dir_ / kFirstBackup).size(), 100u);
  EXPECT_EQ(ReadFile(log_), std::string(9, 'd') + "\n");
}

}  // namespace
