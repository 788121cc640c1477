#pragma once
// A broken-down time for tests of the time texts, its weekday worked out.

#include <cstdint>
#include <string>

#include "base/civil.h"

namespace testsupport {

inline norvex::CivilTime Civil(int64_t year, int month, int day, int hour, int minute, int second,
                               int64_t nanosecond, int offset = 0,
                               std::string abbreviation = "UTC") {
  norvex::CivilTime t;
  t.year = year, t.month = month, t.day = day;
  t.hour = hour, t.minute = minute, t.second = second;
  t.weekday = norvex::civil::Weekday(norvex::civil::DaysFromCivil(year, month, day));
  t.nanosecond = nanosecond;
  t.offset_seconds = offset;
  t.abbreviation = std::move(abbreviation);
  return t;
}

}  // namespace testsupport
