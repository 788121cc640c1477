// The shared test helpers of tests/support/: what the other tests rely on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "envGuard.h"
#include "logCapture.h"
#include "platform/platform.h"
#include "tempFolder.h"

namespace {

namespace fs = std::filesystem;

// WithoutLogTime removes only a leading "[date time] " stamp. LogMessage also removes the level
// tag after it. A line of any other shape comes back whole, including a continuation line, a
// bracketed word like "[a]" and the empty string. A tag with nothing after it gives an empty
// message.
TEST(TestSupportLogLines, TheTimeAndTheLevelTagComeOff) {
  struct Case {
    std::string line, without_time, message;
  };
  const Case cases[] = {
      {"[2024-03-05 14:07:09.042] [ERROR] Load Mail Config Failed: x",
       "[ERROR] Load Mail Config Failed: x", "Load Mail Config Failed: x"},
      {"[2024-03-05 14:07:09.042] [INFO ] Send Mail Successfully.", "[INFO ] Send Mail Successfully.",
       "Send Mail Successfully."},
      {"[2024-03-05 14:07:09.042] [LEVEL(9)] ", "[LEVEL(9)] ", ""},
      // The second line of a message has neither.
      {"second line of a message, long enough", "second line of a message, long enough",
       "second line of a message, long enough"},
      {"[a] b", "[a] b", "[a] b"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testsupport::WithoutLogTime(c.line), c.without_time) << c.line;
    EXPECT_EQ(testsupport::LogMessage(c.line), c.message) << c.line;
  }
}

// While a LogCapture is alive, TREVALON_HOME points elsewhere, and the variable gets its old value
// back when the capture ends. At the default level the debug line is dropped. A message with a
// newline yields its second line as a separate line with no time or tag.
TEST(TestSupportLogCapture, HandsOutTheLinesOfItsOwnFileAndGivesTheHomeBack) {
  const auto home = platform::GetEnv("TREVALON_HOME");
  {
    testsupport::LogCapture log;
    EXPECT_NE(platform::GetEnv("TREVALON_HOME"), home);
    logger::FileInfof("Load Mail Config");
    logger::FileDebugf("not at the info level");
    logger::FileErrorf("Send Mail Failed: {}", "451 later\nsecond line");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[INFO ] Load Mail Config",
                                                     "[ERROR] Send Mail Failed: 451 later",
                                                     "second line"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Load Mail Config",
                                                        "Send Mail Failed: 451 later",
                                                        "second line"}));
  }
  EXPECT_EQ(platform::GetEnv("TREVALON_HOME"), home);
  {
    // With kDebug as the capture's level, debug lines are kept as well.
    testsupport::LogCapture log(testsupport::LogCapture::Level::kDebug);
    logger::FileDebugf("at the debug level");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[DEBUG] at the debug level"});
  }
}

// Two folders made with the same prefix are distinct. Write returns the file's path and keeps
// embedded NUL bytes. Names lists only the top level, in order. Clear removes everything, even a
// read-only file inside a subfolder. The folder is gone after its scope ends, even with files
// written after Clear.
TEST(TestSupportTempFolder, IsFreshAndGoesWithItsContent) {
  fs::path dir;
  {
    testsupport::TempFolder one("norvex-support-test-"), two("norvex-support-test-");
    dir = one.dir();
    EXPECT_NE(one.dir(), two.dir());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(one.Write("a.txt", std::string("x\0y", 3)), one.Path("a.txt"));
    EXPECT_EQ(one.Read("a.txt"), std::string("x\0y", 3));
    fs::create_directories(dir / "sub");
    one.Write("sub/b.txt", "b");
    fs::permissions(dir / "sub" / "b.txt", fs::perms::owner_read);  // read-only
    EXPECT_EQ(one.Names(), (std::vector<std::string>{"a.txt", "sub"}));
    one.Clear();
    EXPECT_EQ(one.Names(), std::vector<std::string>{});
    one.Write("c.txt", "c");
  }
  EXPECT_FALSE(fs::exists(dir));
}

// The variable is unset first so the outer guard's old value is known to be absent. The inner
// guard unsets it. When each guard ends it restores what it found: the value "set" even after the
// test changed it, and then absence.
TEST(TestSupportEnvGuard, GivesTheValueOrItsAbsenceBack) {
  const std::string name = "NORVEX_SUPPORT_TEST";
  (void)platform::UnsetEnv(name);
  {
    testsupport::EnvGuard guard(name, "set");
    EXPECT_EQ(guard.old(), std::nullopt);
    EXPECT_EQ(platform::GetEnv(name), "set");
    {
      testsupport::EnvGuard inner(name, std::nullopt);
      EXPECT_EQ(inner.old(), "set");
      EXPECT_EQ(platform::GetEnv(name), std::nullopt);
      (void)platform::SetEnv(name, "changed by the test");
    }
    EXPECT_EQ(platform::GetEnv(name), "set");
  }
  EXPECT_EQ(platform::GetEnv(name), std::nullopt);
}

}  // namespace
