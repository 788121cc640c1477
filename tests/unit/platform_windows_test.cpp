// Texts of Windows error codes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(WindowsErrorText, SystemTextOrTheCodeInHex) {
  // Wording differs between Windows and Wine; either way it is the system's.
  EXPECT_THAT(platform::ErrorText(2), ::testing::Not(::testing::StartsWith("Windows error")));
  // A code the system has no text for, with the high bit set as in HRESULTs
  // and SECURITY_STATUS values: hex, never a negative number.
  EXPECT_EQ(platform::ErrorText(static_cast<int>(0xA0F01234u)), "Windows error 0xA0F01234");
}

}  // namespace
