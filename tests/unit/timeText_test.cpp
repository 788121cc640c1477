// Every time text, form by form, over the edge cases each can meet.
#include "base/timeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "base/civil.h"
#include "civilTime.h"

namespace {

using namespace std::chrono_literals;

using testsupport::Civil;

// A leap day at midnight in UTC; a year below 1000 with a negative offset
// with minutes and a full fraction; an offset with minutes and no zone name;
// a negative offset under a minute.
const norvex::CivilTime kLeapMidnight = Civil(2024, 2, 29, 0, 0, 0, 0, 0, "UTC");
// A year below 1000 is zero-padded to four digits in every form. This time also has the largest
// fraction, which shows how each form cuts or trims it.
const norvex::CivilTime kOldYear =
    Civil(987, 12, 31, 23, 59, 59, 999'999'999, -(3 * 3600 + 30 * 60), "NST");
const norvex::CivilTime kNoName = Civil(2023, 3, 7, 14, 5, 9, 42'133'700, 5 * 3600 + 45 * 60, "");
// A -30 s offset is under a minute, and the forms differ on its sign. Write error gives "-0000",
// RFC 3339 gives "-00:00", while event time and mail date give "+0000".
const norvex::CivilTime kSubMinute = Civil(2024, 3, 5, 6, 7, 9, 500'000'000, -30, "");

// AppendEventTime appends to a string, so this wraps it to fit the one-argument form the table
// below expects.
std::string EventTime(const norvex::CivilTime& t) {
  std::string out;
  norvex::AppendEventTime(out, t);
  return out;
}

// Each form is checked on all four times. The log line and backup stamp keep three fraction
// digits, cut without rounding: 999999999 gives .999. The write-error form keeps the fraction with
// trailing zeros trimmed. The other forms drop it. Where there is no zone name, the offset is
// written again in its place.
TEST(TimeText, EachFormOverItsEdges) {
  const struct {
    const char* form;
    std::function<std::string(const norvex::CivilTime&)> text;
    const char* leap_midnight;
    const char* old_year;
    const char* no_name;
    const char* sub_minute;
  } forms[] = {
      {"log line", norvex::LogTimeText, "2024-02-29 00:00:00.000", "0987-12-31 23:59:59.999",
       "2023-03-07 14:05:09.042", "2024-03-05 06:07:09.500"},
      {"write error", norvex::WriteErrorTimeText, "2024-02-29 00:00:00 +0000 UTC",
       "0987-12-31 23:59:59.999999999 -0330 NST", "2023-03-07 14:05:09.0421337 +0545 +0545",
       "2024-03-05 06:07:09.5 -0000 -0000"},
      {"event time", EventTime, "2024-02-29 00:00:00 +0000 UTC", "0987-12-31 23:59:59 -0330 NST",
       "2023-03-07 14:05:09 +0545 +0545", "2024-03-05 06:07:09 +0000 +0000"},
      {"mail date", norvex::MailDateText, "Thu, 29 Feb 2024 00:00:00 +0000",
       "Mon, 31 Dec 0987 23:59:59 -0330", "Tue, 07 Mar 2023 14:05:09 +0545",
       "Tue, 05 Mar 2024 06:07:09 +0000"},
      {"rfc 3339", norvex::Rfc3339Text, "2024-02-29T00:00:00+00:00", "0987-12-31T23:59:59-03:30",
       "2023-03-07T14:05:09+05:45", "2024-03-05T06:07:09-00:00"},
      {"backup stamp", norvex::BackupStampText, "2024-02-29T00-00-00.000", "0987-12-31T23-59-59.999",
       "2023-03-07T14-05-09.042", "2024-03-05T06-07-09.500"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.form);
    EXPECT_EQ(f.text(kLeapMidnight), f.leap_midnight);
    EXPECT_EQ(f.text(kOldYear), f.old_year);
    EXPECT_EQ(f.text(kNoName), f.no_name);
    EXPECT_EQ(f.text(kSubMinute), f.sub_minute);
  }
}

// OffsetHhmm takes seconds and cuts toward zero to whole minutes. So -90 gives "-0001", while -30
// and 59 both give "+0000". OffsetZOrHhColonMm takes minutes instead and writes 0 as "Z".
TEST(TimeText, Offsets) {
  const std::pair<int, const char*> hhmm[] = {
      {0, "+0000"},      {3600, "+0100"}, {-(3 * 3600 + 30 * 60), "-0330"}, {5 * 3600 + 45 * 60, "+0545"},
      {14 * 3600, "+1400"}, {-12 * 3600, "-1200"}, {-30, "+0000"}, {59, "+0000"}, {-90, "-0001"},
  };
  for (const auto& [seconds, text] : hhmm) EXPECT_EQ(norvex::OffsetHhmm(seconds), text) << seconds;
  const std::pair<int, const char*> colon[] = {
      {0, "Z"}, {60, "+01:00"}, {-210, "-03:30"}, {345, "+05:45"}, {-1, "-00:01"}, {-720, "-12:00"},
  };
  for (const auto& [minutes, text] : colon) EXPECT_EQ(norvex::OffsetZOrHhColonMm(minutes), text) << minutes;
}

TEST(TimeText, PaddingDatesClocksAndFractions) {
  const struct {
    int64_t value;
    int width;
    const char* text;
  } padded[] = {{5, 4, "0005"},     {-44, 4, "-0044"}, {12345, 4, "12345"}, {0, 2, "00"},
                {7, 1, "7"},        {-7, 1, "-7"},     {INT64_MIN, 1, "-9223372036854775808"}};
  // The width is a minimum for the digits only; a minus sign comes on top of it, so -44 at width 4
  // gives "-0044". Wider values are never cut, and INT64_MIN is written in full.
  for (const auto& p : padded) {
    std::string out = "x";
    norvex::AppendPadded(out, p.value, p.width);
    EXPECT_EQ(out, std::string("x") + p.text) << p.value;
  }
  std::string date;
  // A year far beyond four digits is written in full.
  norvex::AppendDate(date, 292277026596, 12, 4);
  EXPECT_EQ(date, "292277026596-12-04");
  std::string clock;
  norvex::AppendClock(clock, 0, 0, 0);
  // The optional last argument replaces the colon between fields. Both clocks append to the same
  // string, which is why the expected text is the two run together.
  norvex::AppendClock(clock, 23, 5, 9, '-');
  EXPECT_EQ(clock, "00:00:0023-05-09");
  // Trailing zeros are trimmed, and a zero fraction writes nothing at all, not even the dot.
  const std::pair<int64_t, const char*> fractions[] = {
      {0, ""}, {500'000'000, ".5"}, {1, ".000000001"}, {42'133'700, ".0421337"}, {999'999'999, ".999999999"}};
  for (const auto& [ns, text] : fractions) {
    std::string out;
    norvex::AppendFraction(out, ns);
    EXPECT_EQ(out, text) << ns;
  }
}

// Whole seconds are written in s and anything else in ms. Ten minutes therefore comes out as
// "600s", and zero as "0s".
TEST(TimeText, Durations) {
  EXPECT_EQ(norvex::DurationText(30s), "30s");
  EXPECT_EQ(norvex::DurationText(0ms), "0s");
  EXPECT_EQ(norvex::DurationText(1500ms), "1500ms");
  EXPECT_EQ(norvex::DurationText(10min), "600s");
}

// The calendar under the event time, for every int64 second.
TEST(CivilFromUnixSeconds, Edges) {
  // The weekday counts from Sunday as 0, so 1 January 1970 gives 4. The offset is applied before
  // the date is worked out: 0 s with an offset of -3600 falls at 23:00 on the previous day.
  const struct {
    int64_t seconds;
    int offset;
    const char* text;  // Rfc3339Text of the result
    int weekday;
  } cases[] = {
      {0, 0, "1970-01-01T00:00:00+00:00", 4},
      {-1, 0, "1969-12-31T23:59:59+00:00", 3},
      {0, -3600, "1969-12-31T23:00:00-01:00", 3},
      {951782400, 0, "2000-02-29T00:00:00+00:00", 2},
      {951782400 - 1, 5 * 3600 + 30 * 60, "2000-02-29T05:29:59+05:30", 2},
      {INT64_MAX, 0, "292277026596-12-04T15:30:07+00:00", 0},
      {INT64_MAX, 3600, "292277026596-12-04T16:30:07+01:00", 0},
  };
  for (const auto& c : cases) {
    const norvex::CivilTime t = norvex::civil::FromUnixSeconds(c.seconds, c.offset);
    EXPECT_EQ(norvex::Rfc3339Text(t), c.text) << c.seconds;
    EXPECT_EQ(t.weekday, c.weekday) << c.seconds;
    EXPECT_EQ(t.nanosecond, 0);
    EXPECT_TRUE(t.abbreviation.empty());
  }
  // The far past: day and second are taken apart, so nothing overflows.
  EXPECT_TRUE(norvex::Rfc3339Text(norvex::civil::FromUnixSeconds(INT64_MIN, 0)).starts_with("-292277022657-01-27T"));
}

}  // namespace
