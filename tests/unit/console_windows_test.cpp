// Lines to a pipe get the bytes unchanged. (The console side needs a real
// console: the Wine test of --test-mail runs one through a terminal.)
#include "platform/console_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kLine = "\x1b[32m[INFO ]\x1b[0m Z\xC3\xBCrich \xE2\x82\xAC\n";

TEST(ConsoleOutput, APipeGetsTheBytesAsTheyAre) {
  HANDLE read = nullptr, write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  const std::string bytes = kLine + "\xFF\xFE not UTF-8\n";
  EXPECT_FALSE(platform::WriteToHandle(write, bytes));
  CloseHandle(write);
  std::string got;
  char buf[256];
  for (DWORD n = 0; ReadFile(read, buf, sizeof buf, &n, nullptr) && n > 0;) got.append(buf, n);
  CloseHandle(read);
  EXPECT_EQ(got, bytes);
}

}  // namespace
