#include "platform/clock.h"

#include "base/civil.h"

namespace platform {

CivilTime BreakDown(SystemTime t, int offset_seconds, std::string abbreviation) {
  const int64_t ns = t.time_since_epoch().count();
  const int64_t whole = norvex::civil::FloorDiv(ns, 1'000'000'000);
  const int64_t secs = whole + offset_seconds;
  CivilTime c;
  c.nanosecond = ns - whole * 1'000'000'000;
  const int64_t days = norvex::civil::FloorDiv(secs, 86400);
  const int64_t rem = secs - days * 86400;
  norvex::civil::FromDays(days, c.year, c.month, c.day);
  c.weekday = norvex::civil::Weekday(days);
  c.hour = static_cast<int>(rem / 3600);
  c.minute = static_cast<int>(rem / 60 % 60);
  c.second = static_cast<int>(rem % 60);
  c.offset_seconds = offset_seconds;
  c.abbreviation = std::move(abbreviation);
  return c;
}

CivilTime ToUtc(SystemTime t) { return BreakDown(t, 0, "UTC"); }

}  // namespace platform
