#pragma once
// Wall-clock time broken down in the local zone or in UTC.

#include <chrono>
#include <cstdint>
#include <string>

#include "base/civil.h"

namespace platform {

// Broken down by the base layer's calendar (base/civil.h).
using CivilTime = norvex::CivilTime;

using SystemTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

// `t` in the local time zone (Linux: the tz database through TZ/localtime;
// Windows: the system's zone settings, read once per process).
CivilTime ToLocal(SystemTime t);
// `t` in UTC (offset 0, abbreviation "UTC").
CivilTime ToUtc(SystemTime t);

// `t` shifted by `offset_seconds` and broken down, with the given abbreviation.
CivilTime BreakDown(SystemTime t, int offset_seconds, std::string abbreviation);

inline SystemTime Now() {
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}
inline SystemTime FromUnixSeconds(int64_t s) { return SystemTime(std::chrono::seconds(s)); }

}  // namespace platform
