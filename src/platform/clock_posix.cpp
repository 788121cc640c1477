/*
 * POSIX local time: localtime_r supplies the second's offset and zone abbreviation, and BreakDown
 * does the calendar.
 */
#include <time.h>

#include "base/civil.h"
#include "platform/clock.h"

namespace platform {

CivilTime ToLocal(SystemTime t) {
  const time_t secs =
      static_cast<time_t>(norvex::civil::FloorDiv(t.time_since_epoch().count(), 1'000'000'000));
  struct tm tm {};
  // If localtime_r fails, the result is the UTC breakdown.
  if (localtime_r(&secs, &tm) == nullptr) return ToUtc(t);
  return BreakDown(t, static_cast<int>(tm.tm_gmtoff), tm.tm_zone ? tm.tm_zone : "");
}

}  // namespace platform
