// Local time on Linux comes from the tz database through TZ.
#include <stdlib.h>
#include <time.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/mailSender.h"
#include "envGuard.h"
#include "platform/clock.h"

namespace {

// Sets TZ for one test and puts the old value back.
class LocalZone : public ::testing::Test {
 protected:
  void TearDown() override {
    tz_.reset();
    tzset();
  }
  static void Use(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<testsupport::EnvGuard> tz_{std::in_place, "TZ"};
};

TEST_F(LocalZone, EpochZeroEastOfUtc) {
  Use("Asia/Shanghai");
  const platform::CivilTime t = platform::ToLocal(platform::FromUnixSeconds(0));
  EXPECT_EQ(t.year, 1970);
  EXPECT_EQ(t.hour, 8);
  EXPECT_EQ(t.offset_seconds, 8 * 3600);
  EXPECT_EQ(t.abbreviation, "CST");
  EXPECT_EQ(core::EventTimeText(0), "1970-01-01 08:00:00 +0800 CST");
}

TEST_F(LocalZone, EventTimeTexts) {
  struct Case {
    const char* zone;
    int64_t epoch;
    const char* expected;
  } cases[] = {
      {"Asia/Shanghai", 1678169109, "2023-03-07 14:05:09 +0800 CST"},
      {"Asia/Kolkata", 1678169109, "2023-03-07 11:35:09 +0530 IST"},
      {"Asia/Dubai", 0, "1970-01-01 04:00:00 +0400 +04"},
      {"America/St_Johns", 1678169109, "2023-03-07 02:35:09 -0330 NST"},
      {"America/New_York", 1678604399, "2023-03-12 01:59:59 -0500 EST"},
      {"America/New_York", 1678604400, "2023-03-12 03:00:00 -0400 EDT"},
      // The tz database keeps history: New York's 1990 change came in April.
      {"America/New_York", 637941600, "1990-03-20 09:00:00 -0500 EST"},
      {"Europe/London", -1, "1970-01-01 00:59:59 +0100 BST"},
      {"UTC", 0, "1970-01-01 00:00:00 +0000 UTC"},
      // A POSIX rule without a name: the offset stands in for it.
      {"<+0545>-5:45", 0, "1970-01-01 05:45:00 +0545 +0545"},
      // Beyond what a nanosecond clock holds, the calendar goes on.
      {"UTC", 253402300800, "10000-01-01 00:00:00 +0000 UTC"},
      {"UTC", -62135596800 - 86400, "0000-12-31 00:00:00 +0000 UTC"},
      {"UTC", 9223372036854775807, "292277026596-12-04 15:30:07 +0000 UTC"},
      {"Asia/Shanghai", 9223372036854775807, "292277026596-12-04 23:30:07 +0800 CST"},
  };
  for (const auto& c : cases) {
    Use(c.zone);
    EXPECT_EQ(core::EventTimeText(c.epoch), c.expected) << c.zone << " " << c.epoch;
  }
}

TEST_F(LocalZone, FractionsOfASecondAreKept) {
  Use("Asia/Tokyo");
  const platform::CivilTime t =
      platform::ToLocal(platform::SystemTime(std::chrono::nanoseconds(-1)));
  EXPECT_EQ(t.year, 1970);
  EXPECT_EQ(t.hour, 8);
  EXPECT_EQ(t.minute, 59);
  EXPECT_EQ(t.second, 59);
  EXPECT_EQ(t.nanosecond, 999'999'999);
  EXPECT_EQ(t.abbreviation, "JST");
}

}  // namespace
