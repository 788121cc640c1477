/*
 * Breaks a nanosecond time point into calendar fields at a fixed offset; UTC is offset zero.
 */
#include "platform/clock.h"

#include "base/civil.h"

namespace platform {

CivilTime BreakDown(SystemTime t, int offset_seconds, std::string abbreviation) {
  const int64_t ns = t.time_since_epoch().count();
  // Floor division keeps the fraction non-negative before 1970: -1 ns gives whole -1 and
  // nanosecond 999,999,999.
  const int64_t whole = norvex::civil::FloorDiv(ns, 1'000'000'000);
  CivilTime c = norvex::civil::FromUnixSeconds(whole, offset_seconds);
  c.nanosecond = ns - whole * 1'000'000'000;
  c.abbreviation = std::move(abbreviation);
  return c;
}

CivilTime ToUtc(SystemTime t) { return BreakDown(t, 0, "UTC"); }

}  // namespace platform
