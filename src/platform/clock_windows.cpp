/*
 * Reads the system's Windows time zone once and converts time points to local calendar time.
 * ReadSystemZone takes biases and change dates from GetTimeZoneInformation and builds a YearlyZone
 * for the current UTC year. For abbreviations it hands ChooseAbbreviations a callable that can
 * find the zone's English registry key name through EnglishZoneName. EnglishZoneName scans the
 * "Time Zones" subkeys for one whose translated names match. ToLocal keeps the zone in a
 * function-local static and asks it for the offset at each millisecond.
 */
#include "platform/clock_windows.h"

#include <cwchar>
#include <optional>
#include <utility>

#include "base/civil.h"
#include "platform/clock.h"
#include "platform/utf16_windows.h"
#include "platform/windowsZone.h"

namespace platform {

namespace winzone {

namespace {

constexpr wchar_t kZonesKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
// TIME_ZONE_INFORMATION keeps 32 characters, the terminating zero included.
constexpr size_t kNameLength = 31;

// Closes the key it opened when destroyed; it cannot be copied, so each key is closed once.
class ScopedKey {
 public:
  ScopedKey() = default;
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;
  ~ScopedKey() {
    if (key_) RegCloseKey(key_);
  }
  bool Open(HKEY parent, const wchar_t* name) {
    return RegOpenKeyExW(parent, name, 0, KEY_READ, &key_) == ERROR_SUCCESS;
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

std::optional<std::wstring> MuiString(HKEY key, const wchar_t* value) {
  wchar_t buf[256];
  DWORD size = 0;
  // The buffer size is passed in bytes; wcsnlen bounds the copy to the buffer even without a
  // terminator.
  if (RegLoadMUIStringW(key, value, buf, sizeof buf, &size, 0, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(buf, wcsnlen(buf, std::size(buf)));
}

std::optional<std::wstring> TextValue(HKEY key, const wchar_t* value) {
  wchar_t buf[256];
  // size is in bytes on the way in.
  DWORD size = sizeof buf;
  if (RegGetValueW(key, nullptr, value, RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(buf, wcsnlen(buf, std::size(buf)));
}

// The translated standard and daylight names of one zone key.
std::optional<std::pair<std::wstring, std::wstring>> TranslatedNames(HKEY zone) {
  auto standard = MuiString(zone, L"MUI_Std");
  auto daylight = MuiString(zone, L"MUI_Dlt");
  // The plain Std and Dlt values replace both names together when either translated one is
  // missing.
  if (!standard || !daylight) {
    standard = TextValue(zone, L"Std");
    daylight = TextValue(zone, L"Dlt");
  }
  if (!standard || !daylight) return std::nullopt;
  // Cut to 31 characters to compare with names as GetTimeZoneInformation stores them.
  return std::pair{standard->substr(0, kNameLength), daylight->substr(0, kNameLength)};
}

// The fixed array need not be zero-terminated; wcsnlen stops at 32.
std::string FixedName(const WCHAR (&name)[32]) { return Narrow(std::wstring_view(name, wcsnlen(name, 32))); }

ChangeDate FromSystemTime(const SYSTEMTIME& st) {
  return ChangeDate{st.wYear, st.wMonth,  st.wDayOfWeek, st.wDay,
                    st.wHour, st.wMinute, st.wSecond,    st.wMilliseconds};
}

// The system's zone, or nullopt when its settings cannot be read.
std::optional<YearlyZone> ReadSystemZone() {
  TIME_ZONE_INFORMATION tzi{};
  // nullopt here makes ToLocal fall back to UTC for the whole process.
  if (GetTimeZoneInformation(&tzi) == TIME_ZONE_ID_INVALID) return std::nullopt;
  ZoneSettings settings;
  settings.bias = tzi.Bias;
  settings.standard_bias = tzi.StandardBias;
  settings.daylight_bias = tzi.DaylightBias;
  settings.standard_date = FromSystemTime(tzi.StandardDate);
  settings.daylight_date = FromSystemTime(tzi.DaylightDate);

  // The registry key name is the English name on every language of Windows.
  std::string key_name;
  DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
  // When this fails, key_name stays empty and is passed on as is.
  if (GetDynamicTimeZoneInformation(&dynamic) != TIME_ZONE_ID_INVALID)
    key_name = Narrow(std::wstring_view(dynamic.TimeZoneKeyName,
                                        wcsnlen(dynamic.TimeZoneKeyName, std::size(dynamic.TimeZoneKeyName))));
  const std::string standard_name = FixedName(tzi.StandardName);
  const std::string daylight_name = FixedName(tzi.DaylightName);
  std::tie(settings.standard_abbreviation, settings.daylight_abbreviation) =
      ChooseAbbreviations(standard_name, daylight_name, key_name, [&]() -> std::optional<std::string> {
        ScopedKey zones;
        if (!zones.Open(HKEY_LOCAL_MACHINE, kZonesKey)) return std::nullopt;
        return EnglishZoneName(zones.get(), standard_name, daylight_name);
      });

  SYSTEMTIME now{};
  GetSystemTime(&now);
  // The year is the current UTC date's year.
  return YearlyZone(std::move(settings), now.wYear);
}

}  // namespace

std::optional<std::string> EnglishZoneName(HKEY zones, std::string_view standard_name,
                                           std::string_view daylight_name) {
  const std::wstring standard = Widen(standard_name), daylight = Widen(daylight_name);
  // The loop ends only on a match or on an enumeration result other than success or
  // ERROR_MORE_DATA, such as the end of the list.
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    // The length is in characters and comes back as the name's length without its terminator.
    DWORD length = std::size(name);
    const LONG rc = RegEnumKeyExW(zones, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    // A name too long for a zone is skipped; any other failure would recur
    // at every index and never reach the end of the list.
    if (rc == ERROR_MORE_DATA) continue;
    if (rc != ERROR_SUCCESS) return std::nullopt;
    ScopedKey zone;
    // A subkey that cannot be opened is skipped.
    if (!zone.Open(zones, name)) continue;
    auto names = TranslatedNames(zone.get());
    // Both translated names must match exactly.
    if (names && names->first == standard && names->second == daylight)
      return Narrow(std::wstring_view(name, length));
  }
}

}  // namespace winzone

// The system's zone is read once: like Windows programs generally, this
// process keeps the zone it started with.
CivilTime ToLocal(SystemTime t) {
  // Static initialisation runs once, even with several threads; later changes to the system's zone
  // are not seen.
  static const std::optional<winzone::YearlyZone> zone = winzone::ReadSystemZone();
  if (!zone) return ToUtc(t);
  const winzone::ZoneState state =
      zone->At(norvex::civil::FloorDiv(t.time_since_epoch().count(), 1'000'000));
  return BreakDown(t, state.offset_seconds, std::string(state.abbreviation));
}

}  // namespace platform
