// Texts of Windows error codes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/eventLog.h"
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

namespace {

// The entries themselves show only in a real Event Viewer; here the calls
// must succeed, each entry text passed as one insertion string.
TEST(EventLogWindows, TheSourceOpensAndTakesEntries) {
  EXPECT_FALSE(platform::WriteEvent(platform::EventType::kInformation,
                                    platform::kEventServiceStarted, "before opening: nothing"));
  ASSERT_FALSE(platform::OpenEventSource());
  ASSERT_FALSE(platform::OpenEventSource());  // once is enough; twice does no harm
  for (auto [type, id] : {std::pair{platform::EventType::kInformation, platform::kEventServiceStarted},
                          std::pair{platform::EventType::kWarning, platform::kEventLogFileFailed},
                          std::pair{platform::EventType::kError, platform::kEventPollsFailing}}) {
    EXPECT_FALSE(platform::WriteEvent(type, id, "Polls are failing (tool failed): Ü 100% %1"));
  }
}

}  // namespace
