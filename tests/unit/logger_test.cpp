#include "logger/logger.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
