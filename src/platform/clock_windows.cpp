#include <windows.h>

#include <mutex>

#include "platform/civil.h"
#include "platform/clock.h"
#include "platform/utf16_windows.h"

namespace platform {

namespace {

struct Zone {
  bool known = false;
  TIME_ZONE_INFORMATION tzi{};
  std::string std_abbr, dst_abbr;
};

std::string Capitals(const wchar_t* name) {
  std::string out;
  for (; *name; ++name)
    if (*name >= L'A' && *name <= L'Z') out += static_cast<char>(*name);
  return out;
}

// The system's zone, read once: later changes are not seen by this process.
const Zone& LocalZone() {
  static const Zone zone = [] {
    Zone z;
    if (GetTimeZoneInformation(&z.tzi) == TIME_ZONE_ID_INVALID) return z;
    z.known = true;
    z.std_abbr = Capitals(z.tzi.StandardName);
    z.dst_abbr = Capitals(z.tzi.DaylightName);
    return z;
  }();
  return zone;
}

}  // namespace

CivilTime ToLocal(SystemTime t) {
  const Zone& zone = LocalZone();
  if (!zone.known) return BreakDown(t, 0, "UTC");
  CivilTime utc = ToUtc(t);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(utc.year);
  st.wMonth = static_cast<WORD>(utc.month);
  st.wDay = static_cast<WORD>(utc.day);
  st.wHour = static_cast<WORD>(utc.hour);
  st.wMinute = static_cast<WORD>(utc.minute);
  st.wSecond = static_cast<WORD>(utc.second);
  SYSTEMTIME local{};
  TIME_ZONE_INFORMATION tzi = zone.tzi;
  if (utc.year < 1601 || utc.year > 30827 || !SystemTimeToTzSpecificLocalTime(&tzi, &st, &local))
    return BreakDown(t, static_cast<int>(-zone.tzi.Bias * 60), zone.std_abbr);
  FILETIME fu, fl;
  SystemTimeToFileTime(&st, &fu);
  SystemTimeToFileTime(&local, &fl);
  auto ticks = [](FILETIME f) { return (static_cast<int64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
  const int offset = static_cast<int>((ticks(fl) - ticks(fu)) / 10'000'000);
  const bool standard = offset == -static_cast<int>(zone.tzi.Bias + zone.tzi.StandardBias) * 60;
  return BreakDown(t, offset, standard ? zone.std_abbr : zone.dst_abbr);
}

}  // namespace platform
