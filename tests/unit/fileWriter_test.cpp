/*
 * Tests the log-file writer: how backups are named, that nothing is created before the first line,
 * when a line rotates the file, refusal of overlong lines, cleanup of old backups, retry after a
 * failed rotation, moving a read-only file aside, and whole lines from many threads or two
 * writers. Each fixture test gets its own temp folder, and MakeWriter gives a writer on log_ whose
 * clock returns kRotationTime plus ticks_ milliseconds, counting up by one on each call.
 * Successive backups therefore get distinct names, the first being kFirstBackup. Cleanup runs off
 * the writing thread, so tests call WaitForCleanup before listing the folder.
 */
#include "logger/fileWriter.h"
#include "fileWriterTestSupport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using namespace fileWriterTest;

class FileWriterTest : public ::testing::Test {
 protected:
  // Restarting ticks_ matters where a test calls TearDown and SetUp itself between cases: each
  // case's first backup is then kFirstBackup again.
  void SetUp() override { ticks_ = 0; }
  void TearDown() override { folder_.Clear(); }

  // A writer on log_ whose clock moves on by a millisecond at each rotation,
  // starting at kRotationTime.
  std::unique_ptr<logger::FileWriter> MakeWriter(uint64_t max_size, int max_backups = 7,
                                                 std::string path = {}) {
    logger::FileWriterOptions options;
    options.path = path.empty() ? log_.string() : path;
    options.max_size = max_size;
    options.max_backups = max_backups;
    // Post-increment makes the first call return kRotationTime exactly. ticks_ is atomic because
    // writer threads in ConcurrentLinesNeverInterleave may reach this clock at the same time.
    options.now = [this] { return kRotationTime + std::chrono::milliseconds(ticks_++); };
    return std::make_unique<logger::FileWriter>(options);
  }

  std::set<std::string> Names() const { return NamesIn(folder_); }

  testsupport::TempFolder folder_{"norvex_fw_"};
  fs::path dir_ = folder_.dir(), log_ = dir_ / kLogName;
  std::atomic<int> ticks_{0};
};

TEST(FileWriterBackupName, Forms) {
  // 42.9 ms is named .042 below, so milliseconds are truncated, not rounded.
  const auto t = platform::FromUnixSeconds(1709618829) + 42'900'000ns;  // .0429: truncated
  EXPECT_EQ(logger::FileWriter::BackupName(kLogName, t), kFirstBackup);
  // Without an extension the stamp goes at the end; with several dots only the last extension is
  // split off.
  EXPECT_EQ(logger::FileWriter::BackupName("app", t), "app-2024-03-05T06-07-09.042");
  EXPECT_EQ(logger::FileWriter::BackupName("a.b.log", t), "a.b-2024-03-05T06-07-09.042.log");
  EXPECT_EQ(logger::FileWriter::BackupName("x.log", platform::FromUnixSeconds(0)),
            "x-1970-01-01T00-00-00.000.log");
}

TEST_F(FileWriterTest, NothingIsTouchedBeforeTheFirstLine) {
  auto writer = MakeWriter(1000, 7, (dir_ / "sub" / kLogName).string());
  // Constructing the writer must not create the "sub" folder or the file.
  EXPECT_EQ(Names(), std::set<std::string>{});
}

TEST_F(FileWriterTest, MissingFoldersAreCreatedAtTheFirstLine) {
  const fs::path log = dir_ / "a" / "b" / "logs" / kLogName;
  auto writer = MakeWriter(1000, 7, log.string());
  ASSERT_EQ(writer->Write("first\n"), std::nullopt);
  ASSERT_EQ(writer->Write("second\n"), std::nullopt);
  EXPECT_EQ(ReadFile(log), "first\nsecond\n");
}

// On the first line the existing file is rotated when the line would bring it
// to the maximum or past it.
TEST_F(FileWriterTest, FirstLineRotatesWhenItWouldReachTheMaximum) {
  struct Case {
    size_t line;
    bool rotates;
  };
  // The old file is 9400 bytes and the maximum is 10000. A 600-byte line reaches 10000 exactly and
  // rotates, 599 gives 9999 and appends, and 601 rotates.
  for (Case c : {Case{600, true}, Case{599, false}, Case{601, true}}) {
    SCOPED_TRACE(c.line);
    TearDown();
    SetUp();
    const std::string old(10'000 - 600, 'o');
    const std::string line = std::string(c.line - 1, 'n') + "\n";
    WriteFile(log_, old);
    auto writer = MakeWriter(10'000);
    ASSERT_EQ(writer->Write(line), std::nullopt);
    if (c.rotates) {
      EXPECT_EQ(Names(), (std::set<std::string>{kLogName, kFirstBackup}));
      EXPECT_EQ(ReadFile(dir_ / kFirstBackup), old);
      EXPECT_EQ(ReadFile(log_), line);
    } else {
      EXPECT_EQ(Names(), std::set<std::string>{kLogName});
      EXPECT_EQ(ReadFile(log_), old + line);
    }
  }
}

// Later lines rotate only when they would pass the maximum.
TEST_F(FileWriterTest, LaterLineMayFillTheFileExactly) {
  // 400 + 400 + 200 fills the file to exactly 1000 without rotating; the one-byte "d" would make
  // 1001, so it rotates.
  auto writer = MakeWriter(1000);
  const std::string a(400, 'a'), b(400, 'b'), c(200, 'c');
  ASSERT_EQ(writer->Write(a), std::nullopt);
  ASSERT_EQ(writer->Write(b), std::nullopt);
  ASSERT_EQ(writer->Write(c), std::nullopt);
  EXPECT_EQ(Names(), std::set<std::string>{kLogName});
  EXPECT_EQ(ReadFile(log_), a + b + c);

  ASSERT_EQ(writer->Write("d"), std::nullopt);
  EXPECT_EQ(Names(), (std::set<std::string>{kLogName, kFirstBackup}));
  EXPECT_EQ(ReadFile(dir_ / kFirstBackup), a + b + c);
  EXPECT_EQ(ReadFile(log_), "d");
}

TEST_F(FileWriterTest, LineLongerThanTheMaximumIsRefused) {
  // With only the path set, the maximum is 104857600 bytes, as the error text below shows.
  logger::FileWriterOptions options;  // the product's maximum
  options.path = log_.string();
  logger::FileWriter writer(options);
  ASSERT_EQ(writer.Write("kept\n"), std::nullopt);

  const std::string huge(104'857'601, 'x');
  auto err = writer.Write(huge);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->message, "write length 104857601 exceeds maximum file size 104857600");
  EXPECT_EQ(ReadFile(log_), "kept\n");
  EXPECT_EQ(Names(), std::set<std::string>{kLogName});

  // A line of exactly the maximum is no error.
  auto small = MakeWriter(10, 7, (dir_ / "small.log").string());
  // A line of exactly max_size fits an empty file; one byte more is refused even though the writer
  // could rotate.
  ASSERT_EQ(small->Write("0123456789"), std::nullopt);
  err = small->Write("0123456789x");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->message, "write length 11 exceeds maximum file size 10");
}

TEST_F(FileWriterTest, RotationsKeepTheNewestBackups) {
  // The first line goes to a new file. Lines b to e each rotate the previous line out, at .042,
  // .043, .044 and .045. With two backups kept, only c's (.044) and d's (.045) remain.
  auto writer = MakeWriter(10, 2);
  // Each line fills the file, so each line after the first rotates.
  for (char c = 'a'; c <= 'e'; ++c) ASSERT_EQ(writer->Write(std::string(10, c)), std::nullopt);
  writer->WaitForCleanup();
  const std::string third = "norvex_mail_notification-2024-03-05T06-07-09.044.log";
  const std::string fourth = "norvex_mail_notification-2024-03-05T06-07-09.045.log";
  EXPECT_EQ(Names(), (std::set<std::string>{kLogName, third, fourth}));
  EXPECT_EQ(ReadFile(dir_ / third), std::string(10, 'c'));
  EXPECT_EQ(ReadFile(dir_ / fourth), std::string(10, 'd'));
  EXPECT_EQ(ReadFile(log_), std::string(10, 'e'));
}

TEST_F(FileWriterTest, CleanupDeletesOnlyTheOldestBackups) {
  const std::string stem = "norvex_mail_notification-";
  std::set<std::string> kept = {kLogName}, deleted;
  // Ten backups, made newest first so that file times disagree with names.
  for (int day = 10; day >= 1; --day) {
    const std::string name = fmt::format("{}2024-01-{:02}T12-00-00.000.log", stem, day);
    (day > 3 ? kept : deleted).insert(name);
  }
  // A compressed copy counts as the same backup; an old compressed one goes.
  kept.insert(stem + "2024-01-09T12-00-00.000.log.gz");
  deleted.insert(stem + "2023-12-31T23-59-59.999.log.gz");
  // Names that merely resemble backups stay, however old they look.
  for (const char* name : {
           "norvex_mail_notification-old.log",
           "norvex_mail_notification-2024-03-05T06-07-09.log",
           "norvex_mail_notification-2000-02-30T06-07-09.042.log",
           "norvex_mail_notification-2000-01-01T24-00-00.000.log",
           "norvex_mail_notification-2000-01-01T6-07-09.042.log",
           "norvex_mail_notification-2000-01-01T06-07-09.0420.log",
           "norvex_mail_notification-2000-01-01T06-07-09.042.txt",
           "norvex_mail_notification-2000-01-01T06-07-09.042.log.zip",
           "norvex_mail_notification2000-01-01T06-07-09.042.log",
           "other-2000-01-01T06-07-09.042.log",
           "norvex_mail_notification.log.1",
       })
    kept.insert(name);
  for (const auto& name : kept)
    if (name != kLogName) WriteFile(dir_ / name, "x");
  for (const auto& name : deleted) WriteFile(dir_ / name, "x");
  // Folders are never backups.
  fs::create_directory(dir_ / (stem + "1999-01-01T00-00-00.000.log"));
  kept.insert(stem + "1999-01-01T00-00-00.000.log");

  auto writer = MakeWriter(1000);
  // The log does not exist yet, so this line does not rotate; cleanup still runs when the file is
  // opened.
  ASSERT_EQ(writer->Write("line\n"), std::nullopt);
  writer->WaitForCleanup();
  EXPECT_EQ(Names(), kept);
}

TEST_F(FileWriterTest, NoCleanupLimitKeepsEveryBackup) {
  // Max size 1 makes every line after the first rotate, giving 11 backups plus the log; 0 backups
  // means no limit.
  auto writer = MakeWriter(1, 0);
  for (int i = 0; i < 12; ++i) ASSERT_EQ(writer->Write("x"), std::nullopt);
  writer->WaitForCleanup();
  EXPECT_EQ(Names().size(), 12u);
}

TEST_F(FileWriterTest, FailedRotationIsRetriedAtTheNextLine) {
  // 95 + 10 bytes passes the maximum of 100, so each write below needs a rotation.
  WriteFile(log_, std::string(95, 'o'));
  // A folder in the way of the backup name makes the rename fail.
  fs::create_directory(dir_ / kFirstBackup);
  // The folder is made non-empty, and the clock is fixed, so every retry targets the same blocked
  // name.
  fs::create_directory(dir_ / kFirstBackup / "keep");
  logger::FileWriterOptions options;
  options.path = log_.string();
  options.max_size = 100;
  options.now = [] { return kRotationTime; };
  logger::FileWriter writer(options);

  for (int attempt = 0; attempt < 2; ++attempt) {
    auto err = writer.Write("0123456789");
    ASSERT_TRUE(err);
    EXPECT_TRUE(err->message.starts_with("can't rename log file: ")) << err->message;
    EXPECT_NE(err->message.find(kLogName), std::string::npos) << err->message;
  }
  // The failed line is lost and the old content stays in place.
  EXPECT_EQ(ReadFile(log_), std::string(95, 'o'));

  fs::remove_all(dir_ / kFirstBackup);
  // With the way clear, the next write performs the rotation that was refused before.
  ASSERT_EQ(writer.Write("0123456789"), std::nullopt);
  EXPECT_EQ(ReadFile(dir_ / kFirstBackup), std::string(95, 'o'));
  EXPECT_EQ(ReadFile(log_), "0123456789");
}

// Whether this process may write to a file whose owner-write bit is off
// (a superuser may).
bool PermissionBitsBind(const fs::path& p) {
  WriteFile(p, "probe");
  fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // Opening for append fails only when the cleared bits are enforced for this user.
  const bool binds = !std::ofstream(p, std::ios::app);
  // Write permission is given back before the probe is deleted.
  fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
  fs::remove(p);
  return binds;
}

TEST_F(FileWriterTest, ReadOnlyLogFileIsMovedAside) {
  if (!PermissionBitsBind(dir_ / "probe")) GTEST_SKIP() << "permission bits don't bind this user";
  WriteFile(log_, "old\n");
  fs::permissions(log_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  auto writer = MakeWriter(1000);
  // The writer cannot append, so it moves the old file to the backup name and starts a new one.
  ASSERT_EQ(writer->Write("new\n"), std::nullopt);
  ASSERT_EQ(writer->Write("more\n"), std::nullopt);
  EXPECT_EQ(Names(), (std::set<std::string>{kLogName, kFirstBackup}));
  EXPECT_EQ(ReadFile(dir_ / kFirstBackup), "old\n");
  EXPECT_EQ(ReadFile(log_), "new\nmore\n");
  // The new file keeps the old one's permission bits.
  EXPECT_EQ(fs::status(log_).permissions() & fs::perms::owner_write, fs::perms::none);
}

// Lines from many threads, with rotations among them, arrive whole and once.
TEST_F(FileWriterTest, ConcurrentLinesNeverInterleave) {
  constexpr int kThreads = 4, kLines = 300;
  // With no backup limit every rotated file stays, so all lines can be counted.
  auto writer = MakeWriter(4096, 0);
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kLines; ++i) {
        std::string line = fmt::format("thread {} line {} {}\n", t, i, std::string(i % 50, '.'));
        if (writer->Write(line)) ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  writer->WaitForCleanup();
  EXPECT_EQ(failures, 0);

  std::map<std::pair<int, int>, int> seen;
  size_t files = 0;
  for (auto& e : fs::directory_iterator(dir_)) {
    ++files;
    const std::string data = ReadFile(e.path());
    EXPECT_LE(data.size(), 4096u);
    std::istringstream in(data);
    for (std::string line; std::getline(in, line);) {
      int t = -1, i = -1;
      char rest[64] = "";
      // At least two fields, because when i % 50 is 0 there are no dots and rest is not filled.
      ASSERT_GE(std::sscanf(line.c_str(), "thread %d line %d %63s", &t, &i, rest), 2) << line;
      // Rebuilding the exact line catches lines that were torn apart or run together.
      EXPECT_EQ(line, fmt::format("thread {} line {} {}", t, i, std::string(i % 50, '.')));
      ++seen[{t, i}];
    }
  }
  // Together the lines come to tens of kilobytes; more than five files proves rotations happened
  // while threads wrote.
  EXPECT_GT(files, 5u);
  EXPECT_EQ(seen.size(), size_t{kThreads * kLines});
  for (auto& [key, count] : seen) EXPECT_EQ(count, 1) << key.first << " " << key.second;
}

// Two writers of one file (a --test-mail run beside the service): every line
// goes to the end, whether the writer opened the file, created it, or
// created it by a rotation.
TEST_F(FileWriterTest, TwoWritersOfOneFileLoseNoLine) {
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated);
    // The whole folder is recreated for each round so the second starts with no log and no
    // backups.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // 98 bytes plus "a1\n" passes 100, so the first writer's line rotates and creates the file
    // anew.
    if (rotated) WriteFile(log_, std::string(97, 'x') + "\n");  // the first line rotates
    auto first = MakeWriter(100);
    ASSERT_FALSE(first->Write("a1\n"));
    auto second = MakeWriter(100);
    ASSERT_FALSE(second->Write("b1\n"));
    ASSERT_FALSE(first->Write("a2\n"));
    ASSERT_FALSE(second->Write("b2\n"));
    // Interleaved order shows each write lands at the current end of the file, not at a position
    // the writer kept.
    EXPECT_EQ(ReadFile(log_), "a1\nb1\na2\nb2\n") << testing::PrintToString(Names());
  }
}

}  // namespace
