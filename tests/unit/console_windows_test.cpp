// Lines to a console and to a pipe: the console shows the text and colours,
// a pipe gets the bytes unchanged.
#include "platform/console_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kLine = "\x1b[32m[INFO ]\x1b[0m Z\xC3\xBCrich \xE2\x82\xAC\n";

TEST(ConsoleOutput, AConsoleShowsTheTextAndTakesTheColours) {
  FreeConsole();
  const BOOL alloc = AllocConsole();
  const DWORD allocErr = GetLastError();
  HANDLE screen = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE) << alloc << " " << allocErr << " " << GetLastError();
  DWORD mode = 0;
  ASSERT_TRUE(GetConsoleMode(screen, &mode));
  SetConsoleMode(screen, mode & ~ENABLE_VIRTUAL_TERMINAL_PROCESSING);  // as conhost starts

  EXPECT_FALSE(platform::WriteToHandle(screen, kLine));

  ASSERT_TRUE(GetConsoleMode(screen, &mode));
  EXPECT_TRUE(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  wchar_t row[40] = {};
  DWORD n = 0;
  ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, row, 40, COORD{0, 0}, &n));
  EXPECT_EQ(std::wstring(row, 16), L"[INFO ] Z\u00FCrich \u20AC");
  CloseHandle(screen);
}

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
