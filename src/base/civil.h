#pragma once
// Calendar arithmetic on the proleptic Gregorian calendar, for any year
// (Howard Hinnant's algorithms).

#include <cstdint>
#include <string>

namespace norvex {

// A moment as a calendar and a clock show it in some zone.
struct CivilTime {
  int64_t year = 1970;
  int month = 1;        // 1-12
  int day = 1;          // 1-31
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;      // 0 = Sunday
  int64_t nanosecond = 0;
  int offset_seconds = 0;  // east of UTC
  std::string abbreviation;  // zone abbreviation in force, may be empty
};

}  // namespace norvex

namespace norvex::civil {

// Days since 1970-01-01 to year/month/day.
inline void FromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

// Year/month/day to days since 1970-01-01.
inline int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

inline bool IsLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// REQUIRES: 1 <= m <= 12.
inline int DaysInMonth(int64_t y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// 0 = Sunday.
inline int Weekday(int64_t days) {
  const int64_t w = (days + 4) % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

inline int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// `seconds` since 1970-01-01 UTC, shifted by `offset_seconds` and broken
// down, for every int64 value: the day and the second of the day are taken
// apart before the shift, so nothing overflows. The fraction is 0 and the
// abbreviation empty.
inline CivilTime FromUnixSeconds(int64_t seconds, int offset_seconds) {
  int64_t days = seconds / 86400;
  int64_t secs = seconds % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  secs += offset_seconds;
  const int64_t carry = FloorDiv(secs, 86400);
  days += carry;
  secs -= carry * 86400;
  CivilTime t;
  FromDays(days, t.year, t.month, t.day);
  t.weekday = Weekday(days);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  t.offset_seconds = offset_seconds;
  return t;
}

}  // namespace norvex::civil
