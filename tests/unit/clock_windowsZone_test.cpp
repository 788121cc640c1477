// The Windows local-time rules, computed portably.
#include "platform/windowsZone.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/civil.h"

namespace {

using platform::winzone::ChangeDate;
using platform::winzone::ChangeInYear;
using platform::winzone::YearlyZone;
using platform::winzone::ZoneSettings;

// Milliseconds since 1970 of a UTC date and time.
int64_t Utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  using namespace std::chrono;
  const sys_days days = year{y} / month{m} / day{d};
  return ((days.time_since_epoch().count() * 24LL + hh) * 60 + mm) * 60'000LL + ss * 1000LL;
}

ChangeDate Nth(int month, int week, int day_of_week, int hour, int minute = 0) {
  return ChangeDate{0, month, day_of_week, week, hour, minute, 0, 0};
}

TEST(WindowsChangeDate, WeekdayOfTheMonth) {
  struct Case {
    int64_t year;
    ChangeDate date;
    int64_t expected;
  } cases[] = {
      {2023, Nth(3, 2, 0, 2), Utc(2023, 3, 12, 2)},   // second Sunday of March
      {2023, Nth(11, 1, 0, 2), Utc(2023, 11, 5, 2)},  // first Sunday of November
      {2023, Nth(10, 5, 0, 3), Utc(2023, 10, 29, 3)},  // last Sunday, a month with five
      {2023, Nth(2, 5, 0, 0), Utc(2023, 2, 26, 0)},   // last Sunday, a month with four
      {2024, Nth(2, 5, 4, 23, 59), Utc(2024, 2, 29, 23, 59)},  // last Thursday, leap year
      {2023, Nth(4, 1, 6, 0), Utc(2023, 4, 1, 0)},    // first Saturday on the 1st
      {1950, Nth(3, 2, 0, 2), Utc(1950, 3, 12, 2)},
      {1500, Nth(3, 2, 0, 2), Utc(1500, 3, 11, 2)},
      // Absolute form: the day of the month, in every year.
      {2030, ChangeDate{2019, 9, 0, 15, 1, 30, 0, 0}, Utc(2030, 9, 15, 1, 30)},
      {2023, ChangeDate{2020, 2, 0, 30, 0, 0, 0, 0}, Utc(2023, 2, 28)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChangeInYear(c.year, c.date), c.expected) << c.year << "-" << c.date.month;
  }
  // Years outside SYSTEMTIME's range work all the same.
  const auto far = ChangeInYear(40000, Nth(3, 2, 0, 2));
  ASSERT_TRUE(far.has_value());
  const int64_t far_days = norvex::civil::FloorDiv(*far, 86'400'000);
  int64_t y;
  int m, d;
  norvex::civil::FromDays(far_days, y, m, d);
  EXPECT_EQ(std::tuple(y, m, norvex::civil::Weekday(far_days)), std::tuple(40000, 3, 0));
  EXPECT_TRUE(d >= 8 && d <= 14) << d;
  EXPECT_EQ(*far - far_days * 86'400'000, 2 * 3'600'000);

  ChangeDate ms = Nth(12, 5, 0, 23, 59);
  ms.second = 59, ms.millisecond = 999;
  EXPECT_EQ(ChangeInYear(2023, ms), Utc(2023, 12, 31, 23, 59, 59) + 999);
  EXPECT_EQ(ChangeInYear(2023, Nth(0, 1, 0, 0)), std::nullopt);
  EXPECT_EQ(ChangeInYear(2023, Nth(13, 1, 0, 0)), std::nullopt);
  EXPECT_EQ(ChangeInYear(2023, Nth(3, 1, 7, 0)), std::nullopt);
}

ZoneSettings Eastern() {
  ZoneSettings s;
  s.bias = 300;
  s.daylight_bias = -60;
  s.standard_date = Nth(11, 1, 0, 2);
  s.daylight_date = Nth(3, 2, 0, 2);
  s.standard_abbreviation = "EST";
  s.daylight_abbreviation = "EDT";
  return s;
}

ZoneSettings Sydney() {
  ZoneSettings s;
  s.bias = -600;
  s.daylight_bias = -60;
  s.standard_date = Nth(4, 1, 0, 3);
  s.daylight_date = Nth(10, 1, 0, 2);
  s.standard_abbreviation = "AEST";
  s.daylight_abbreviation = "AEDT";
  return s;
}

void ExpectState(const YearlyZone& zone, int64_t ms, int offset_hours, std::string_view abbr) {
  const auto state = zone.At(ms);
  EXPECT_EQ(state.offset_seconds, offset_hours * 3600) << ms;
  EXPECT_EQ(state.abbreviation, abbr) << ms;
}

TEST(WindowsYearlyZone, ChangesHappenOnTheWallClockTheyEnd) {
  const YearlyZone zone(Eastern(), 2023);
  // 02:00 EST on 12 March is 07:00 UTC; 02:00 EDT on 5 November is 06:00 UTC.
  ExpectState(zone, Utc(2023, 3, 12, 7) - 1000, -5, "EST");
  ExpectState(zone, Utc(2023, 3, 12, 7), -4, "EDT");
  ExpectState(zone, Utc(2023, 11, 5, 6) - 1000, -4, "EDT");
  ExpectState(zone, Utc(2023, 11, 5, 6), -5, "EST");
  ExpectState(zone, Utc(2023, 1, 1), -5, "EST");
}

TEST(WindowsYearlyZone, TodaysRuleForEveryYearOfTheSpan) {
  const YearlyZone zone(Eastern(), 2023);
  // On 20 March 1990 New York still kept standard time, but Windows shows
  // every year with the rule of today.
  ExpectState(zone, Utc(1990, 3, 20, 12), -4, "EDT");
  ExpectState(zone, Utc(1924, 7, 1), -4, "EDT");
  ExpectState(zone, Utc(2123, 7, 1), -4, "EDT");
  // Outside the span: standard time before it, the last state after it.
  ExpectState(zone, Utc(1922, 7, 1), -5, "EST");
  ExpectState(zone, Utc(2124, 7, 1), -5, "EST");
  ExpectState(zone, INT64_MIN, -5, "EST");
  ExpectState(zone, INT64_MAX, -5, "EST");
}

TEST(WindowsYearlyZone, SouthernHemisphere) {
  const YearlyZone zone(Sydney(), 2023);
  ExpectState(zone, Utc(2023, 1, 15), 11, "AEDT");
  ExpectState(zone, Utc(2023, 7, 15), 10, "AEST");
  // 03:00 AEDT on 2 April 2023 is 16:00 UTC the day before.
  ExpectState(zone, Utc(2023, 4, 1, 16) - 1000, 11, "AEDT");
  ExpectState(zone, Utc(2023, 4, 1, 16), 10, "AEST");
  // The last change of the span is into daylight time, which then stays.
  ExpectState(zone, Utc(2124, 7, 15), 11, "AEDT");
  ExpectState(zone, Utc(1922, 1, 15), 10, "AEST");
}

TEST(WindowsYearlyZone, WithoutDaylightTime) {
  ZoneSettings s;
  s.bias = -480;
  s.standard_bias = 30;  // ignored without a daylight rule
  s.daylight_bias = -60;
  s.standard_abbreviation = "CST";
  s.daylight_abbreviation = "CDT";
  const YearlyZone zone(s, 2023);
  for (int64_t ms : {INT64_MIN, Utc(1970, 1, 1), Utc(2023, 7, 1), INT64_MAX})
    ExpectState(zone, ms, 8, "CST");
  s.bias = -345;
  const YearlyZone nepal(s, 2023);
  EXPECT_EQ(nepal.At(0).offset_seconds, 5 * 3600 + 45 * 60);
}

TEST(WindowsYearlyZone, MillisecondsOfTheChangeCount) {
  ZoneSettings s = Eastern();
  s.standard_date = ChangeDate{0, 11, 0, 1, 1, 59, 59, 999};
  const YearlyZone zone(s, 2023);
  const int64_t change = Utc(2023, 11, 5, 5, 59, 59) + 999;  // 01:59:59.999 EDT
  ExpectState(zone, change - 1, -4, "EDT");
  ExpectState(zone, change, -5, "EST");
}

TEST(WindowsZoneNames, TableRows) {
  using platform::winzone::FindAbbreviations;
  using Pair = std::pair<std::string_view, std::string_view>;
  EXPECT_EQ(FindAbbreviations("Pacific Standard Time"), Pair("PST", "PDT"));
  EXPECT_EQ(FindAbbreviations("China Standard Time"), Pair("CST", "CST"));
  EXPECT_EQ(FindAbbreviations("W. Europe Standard Time"), Pair("CET", "CEST"));
  EXPECT_EQ(FindAbbreviations("UTC"), Pair("GMT", "GMT"));
  EXPECT_EQ(FindAbbreviations("Arabian Standard Time"), Pair("+04", "+04"));
  EXPECT_EQ(FindAbbreviations("AUS Central Standard Time"), Pair("ACST", "ACST"));  // first row
  EXPECT_EQ(FindAbbreviations("Yukon Standard Time"), Pair("MST", "MST"));          // last row
  EXPECT_EQ(FindAbbreviations("pacific standard time"), std::nullopt);
  EXPECT_EQ(FindAbbreviations(""), std::nullopt);
}

TEST(WindowsZoneNames, ChoiceOfAbbreviations) {
  using platform::winzone::ChooseAbbreviations;
  using Pair = std::pair<std::string, std::string>;
  int lookups = 0;
  auto registry = [&lookups](std::optional<std::string> english) {
    return [&lookups, english]() {
      ++lookups;
      return english;
    };
  };
  // The system's own name, when it is the English one.
  EXPECT_EQ(ChooseAbbreviations("Pacific Standard Time", "Pacific Daylight Time", "",
                                registry("China Standard Time")),
            Pair("PST", "PDT"));
  // The registry key name, where the standard name differs from it.
  EXPECT_EQ(ChooseAbbreviations("Coordinated Universal Time", "Coordinated Universal Time", "UTC",
                                registry(std::nullopt)),
            Pair("GMT", "GMT"));
  EXPECT_EQ(lookups, 0);
  // A translated name, through the English name found in the registry.
  EXPECT_EQ(ChooseAbbreviations("Pacifique (heure normale)", "Pacifique (heure d\xE2\x80\x99\xC3\xA9t\xC3\xA9)",
                                "", registry("Pacific Standard Time")),
            Pair("PST", "PDT"));
  // Nothing known: the capital letters of each name.
  EXPECT_EQ(ChooseAbbreviations("Mitteleurop\xC3\xA4ische Zeit", "Mitteleurop\xC3\xA4ische Sommerzeit",
                                "Unknown Zone", registry(std::nullopt)),
            Pair("MZ", "MS"));
  EXPECT_EQ(ChooseAbbreviations("zone", "", "", registry("No Such Zone")), Pair("", ""));
  EXPECT_EQ(lookups, 3);
}

}  // namespace
