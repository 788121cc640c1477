#include "logger/logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "civilTime.h"
#include "core/common.h"
#include "logCapture.h"
#include "logger/fileWriter.h"
#include "logger/loggerTestSeams.h"
#include "tempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(LoggerTables, LevelTextsAndColours) {
  EXPECT_EQ(logger::LevelText(logger::InfoLevel), "[INFO ]");
  EXPECT_EQ(logger::LevelText(logger::DPanicLevel), "[DPANIC]");
  EXPECT_EQ(logger::LevelText(9), "[LEVEL(9)]");
  EXPECT_EQ(logger::ColoredLevelText(logger::ErrorLevel), "\x1b[31m[ERROR]\x1b[0m");
  EXPECT_EQ(logger::ColoredLevelText(logger::InfoLevel), "\x1b[32m[INFO ]\x1b[0m");
  EXPECT_EQ(logger::ColoredLevelText(-7), "\x1b[31m[LEVEL(-7)]\x1b[0m");
}

TEST(LoggerFormat, ListsAndErrors) {
  std::vector<std::string> two{"a", "b"}, none;
  EXPECT_EQ(fmt::format("Send mail to: {}", two), "Send mail to: [a b]");
  EXPECT_EQ(fmt::format("Send mail to: {}", none), "Send mail to: []");
  EXPECT_EQ(fmt::format("{}", norvex::MakeError("x")), "x");
}

using testsupport::Civil;

TEST(LoggerLines, FileLine) {
  struct Case {
    platform::CivilTime time;
    logger::Level level;
    std::string message, line;
  };
  const Case cases[] = {
      {Civil(2024, 3, 5, 14, 7, 9, 42'000'000), logger::InfoLevel, "Load Mail Config",
       "[2024-03-05 14:07:09.042] [INFO ] Load Mail Config\n"},
      {Civil(2024, 3, 5, 14, 7, 9, 42'900'000), logger::ErrorLevel, "x",  // truncated, not rounded
       "[2024-03-05 14:07:09.042] [ERROR] x\n"},
      {Civil(987, 12, 31, 0, 0, 0, 999'999'999), logger::DebugLevel, "two\nlines",
       "[0987-12-31 00:00:00.999] [DEBUG] two\nlines\n"},
      {Civil(2024, 1, 2, 3, 4, 5, 6'000'000), 9, "", "[2024-01-02 03:04:05.006] [LEVEL(9)] \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(logger::FileLine(c.time, c.level, c.message), c.line);
}

TEST(LoggerLines, ConsoleLine) {
  EXPECT_EQ(logger::ConsoleLine(logger::InfoLevel, "Send mail to: [a b]"),
            "\x1b[32m[INFO ]\x1b[0m Send mail to: [a b]\n");
  EXPECT_EQ(logger::ConsoleLine(logger::ErrorLevel, "Send Test Mail Failed: x"),
            "\x1b[31m[ERROR]\x1b[0m Send Test Mail Failed: x\n");
}

TEST(LoggerLines, WriteErrorReport) {
  struct Case {
    platform::CivilTime time;
    std::chrono::nanoseconds since;
    std::string report;
  };
  const Case cases[] = {
      {Civil(2024, 3, 5, 14, 7, 9, 42'133'700, 3600, "CET"), 3'512'004'501ns,
       "2024-03-05 14:07:09.0421337 +0100 CET m=+3.512004501 write error: e\n"},
      {Civil(2024, 3, 5, 14, 7, 9, 0, 0, "UTC"), 0ns,
       "2024-03-05 14:07:09 +0000 UTC m=+0.000000000 write error: e\n"},
      {Civil(2024, 3, 5, 14, 7, 9, 500'000'000, -(3 * 3600 + 1800), "NST"), 61s,
       "2024-03-05 14:07:09.5 -0330 NST m=+61.000000000 write error: e\n"},
      {Civil(2024, 3, 5, 14, 7, 9, 1, 19800, ""), 1ns,
       "2024-03-05 14:07:09.000000001 +0530 +0530 m=+0.000000001 write error: e\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(logger::WriteErrorReport(c.time, c.since, "e"), c.report);
}

using testsupport::ReadFile;
using testsupport::SplitLines;

// Standard error, redirected into a file for the lifetime of the object.
class StderrCapture {
 public:
  explicit StderrCapture(fs::path path) : path_(std::move(path)) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    int fd = ::open(path_.string().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~StderrCapture() { Text(); }
  // Restores standard error and gives what was written to it.
  std::string Text() {
    if (saved_ >= 0) {
      ::dup2(saved_, 2);
      ::close(saved_);
      saved_ = -1;
    }
    return ReadFile(path_);
  }

 private:
  fs::path path_;
  int saved_ = -1;
};

// Counts how often it is formatted.
struct Counted {
  int* formatted;
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<std::string_view> {
  auto format(const Counted& c, fmt::format_context& ctx) const {
    ++*c.formatted;
    return fmt::formatter<std::string_view>::format("counted", ctx);
  }
};

namespace {

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logger::FileWriterOptions options;
    options.path = log_.string();
    options.max_size = 1000;
    logger::New(options);
  }
  void TearDown() override {
    logger::CloseFileLogForTesting();
    logger::ConsoleLogLvl = logger::InfoLevel;
    logger::FileLogLvl = logger::InfoLevel;
  }

  testsupport::TempFolder folder_{"norvex_log_"};
  fs::path dir_ = folder_.dir(), log_ = dir_ / "logs" / "norvex_mail_notification.log";
};

const std::string kTime = R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] )";

TEST_F(LoggerTest, FileLines) {
  StderrCapture err(dir_ / "stderr");
  logger::FileDebugf("dropped {}", 1);
  logger::FileDebugf("dropped");
  logger::FileInfof("Load Mail Config");
  logger::FileInfof("Count %d");        // no values: verbatim
  logger::FileInfof("Braces {} stay");  // no values: verbatim
  logger::FileInfof("Send mail to: {}", std::vector<std::string>{"a", "b"});
  logger::FileErrorf("Get {} Events Failed: {} ({})", "Info", norvex::MakeError("boom"), -42);
  logger::ConInfof("console only");
  EXPECT_FALSE(core::LogOnError("Load Mail Config", std::nullopt));
  EXPECT_TRUE(core::LogOnError("Load Mail Config", norvex::MakeError("x")));

  const std::vector<std::string> expected = {
      "[INFO ] Load Mail Config",
      "[INFO ] Count %d",
      "[INFO ] Braces {} stay",
      "[INFO ] Send mail to: [a b]",
      "[ERROR] Get Info Events Failed: boom (-42)",
      "[ERROR] Load Mail Config Failed: x",
  };
  const std::vector<std::string> lines = SplitLines(ReadFile(log_));
  ASSERT_EQ(lines.size(), expected.size()) << ReadFile(log_);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_search(lines[i], std::regex("^" + kTime))) << lines[i];
    EXPECT_EQ(testsupport::WithoutLogTime(lines[i]), expected[i]);
  }
  EXPECT_EQ(err.Text(), "\x1b[32m[INFO ]\x1b[0m console only\n");
}

// The time text is that of the call, in local time, also after the second
// changes between two lines.
TEST_F(LoggerTest, FileLineTimeIsTheLocalTimeOfTheCall) {
  auto time_text = [] {
    return logger::FileLine(platform::ToLocal(platform::Now()), logger::InfoLevel, "").substr(0, 25);
  };
  std::vector<std::pair<std::string, std::string>> bounds;
  for (int i = 0; i < 2; ++i) {
    if (i == 1) {  // on into the next second
      const std::string first = time_text().substr(0, 20);
      while (time_text().substr(0, 20) == first) std::this_thread::sleep_for(10ms);
    }
    const std::string before = time_text();
    logger::FileInfof("line {}", i);
    bounds.emplace_back(before, time_text());
  }
  const std::vector<std::string> lines = SplitLines(ReadFile(log_));
  ASSERT_EQ(lines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const std::string t = lines[i].substr(0, 25);
    EXPECT_LE(bounds[i].first, t);
    EXPECT_LE(t, bounds[i].second);
  }
}

TEST_F(LoggerTest, ConsoleLines) {
  StderrCapture err(dir_ / "stderr");
  logger::ConInfof("Send mail to: {}", std::vector<std::string>{"a", "b"});
  logger::ConInfof("Send mail to: {}", std::vector<std::string>{});
  logger::ConErrorf("Send Test Mail Failed: {}", norvex::MakeError("reason"));
  logger::ConInfof("100%");
  logger::FileInfof("file only");
  EXPECT_EQ(err.Text(),
            "\x1b[32m[INFO ]\x1b[0m Send mail to: [a b]\n"
            "\x1b[32m[INFO ]\x1b[0m Send mail to: []\n"
            "\x1b[31m[ERROR]\x1b[0m Send Test Mail Failed: reason\n"
            "\x1b[32m[INFO ]\x1b[0m 100%\n");
  EXPECT_EQ(SplitLines(ReadFile(log_)).size(), 1u);
}

TEST_F(LoggerTest, BelowTheThresholdNothingIsFormatted) {
  int formatted = 0;
  logger::FileDebugf("{}", Counted{&formatted});
  logger::FileLogLvl = logger::ErrorLevel;
  logger::ConsoleLogLvl = logger::ErrorLevel;
  logger::FileInfof("{}", Counted{&formatted});
  logger::ConInfof("{}", Counted{&formatted});
  EXPECT_EQ(formatted, 0);
  EXPECT_FALSE(fs::exists(log_));  // nothing reached the writer, which opens lazily

  StderrCapture err(dir_ / "stderr");
  logger::FileErrorf("{}", Counted{&formatted});
  logger::ConErrorf("{}", Counted{&formatted});
  EXPECT_EQ(formatted, 2);
  EXPECT_EQ(err.Text(), "\x1b[31m[ERROR]\x1b[0m counted\n");
}

TEST_F(LoggerTest, WriteFailuresAreReportedOnStandardError) {
  StderrCapture err(dir_ / "stderr");
  logger::FileInfof("{}", std::string(1000, 'x'));  // 1000 + time, tag and line end
  logger::FileInfof("fits");
  const std::string text = err.Text();
  EXPECT_TRUE(std::regex_match(
      text, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d(\.\d{0,8}[1-9])? [+-]\d{4} \S+ )"
                       R"(m=\+\d+\.\d{9} write error: write length 1035 exceeds maximum file size 1000\n)")))
      << text;
  const std::vector<std::string> lines = SplitLines(ReadFile(log_));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with("[INFO ] fits"));
}

std::vector<std::string> eventsWritten;

TEST_F(LoggerTest, AFailingLogFileWritesOneEventPerSpell) {
  StderrCapture err(dir_ / "stderr");
  eventsWritten.clear();
  const logger::EventWriter before = logger::SetEventWriterForTesting(
      [](platform::EventType type, platform::EventId id, const std::string& text) {
        EXPECT_EQ(type, platform::EventType::kWarning);
        eventsWritten.push_back(std::to_string(id) + " " + text);
      });
  const std::string tooLong(1000, 'x');  // 1000 + time, tag and line end
  logger::FileInfof("{}", tooLong);
  logger::FileInfof("{}", tooLong);  // the same spell
  logger::FileInfof("fits");
  logger::FileInfof("{}", tooLong);  // a new spell
  logger::ConInfof("{}", tooLong);   // the console is not the log file
  logger::SetEventWriterForTesting(before);
  const std::string entry =
      "1002 The log file cannot be written: write length 1035 exceeds maximum file size 1000";
  EXPECT_EQ(eventsWritten, (std::vector<std::string>{entry, entry}));
}

TEST_F(LoggerTest, ConcurrentLinesNeverInterleave) {
  constexpr int kThreads = 4, kLines = 200;
  logger::FileWriterOptions options;
  options.path = log_.string();
  logger::New(options);
  StderrCapture err(dir_ / "stderr");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        logger::FileInfof("thread {} line {} {}", t, i, std::string(i % 40, '.'));
        logger::ConInfof("thread {} line {} {}", t, i, std::string(i % 40, '.'));
      }
    });
  }
  for (auto& th : threads) th.join();

  auto check = [&](const std::string& text, const std::string& prefix) {
    SCOPED_TRACE(prefix);
    std::map<std::pair<int, int>, int> seen;
    const std::regex line_re(prefix + R"(thread (\d+) line (\d+) (\.*))");
    for (const std::string& line : SplitLines(text)) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(line, m, line_re)) << line;
      const int t = std::stoi(m[1]), i = std::stoi(m[2]);
      EXPECT_EQ(m[3].length(), i % 40);
      ++seen[{t, i}];
    }
    EXPECT_EQ(seen.size(), size_t{kThreads * kLines});
    for (auto& [key, count] : seen) EXPECT_EQ(count, 1);
  };
  check(ReadFile(log_), kTime + R"(\[INFO \] )");
  check(err.Text(), "\x1b\\[32m\\[INFO \\]\x1b\\[0m ");
}

}  // namespace
