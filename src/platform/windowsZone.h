#pragma once
// Local time as Windows keeps it: a bias and one yearly rule with two
// changes, which Windows applies to every year. Portable arithmetic, fed the
// system's settings by clock_windows.cpp and tested on every platform.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::winzone {

// A change date as TIME_ZONE_INFORMATION holds it in a SYSTEMTIME. With
// year 0 (the usual form) `day` is the week of the month, 1 to 4 or 5 for
// the last, of `day_of_week`; otherwise `day` is the day of the month.
struct ChangeDate {
  int year = 0;
  int month = 0;  // 1-12; 0: no change
  int day_of_week = 0;  // 0 = Sunday
  int day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The zone settings, in TIME_ZONE_INFORMATION's terms (UTC = local + bias).
struct ZoneSettings {
  int bias = 0;           // minutes
  int standard_bias = 0;  // minutes, added in standard time
  int daylight_bias = 0;  // minutes, added in daylight time
  ChangeDate standard_date;  // back to standard time, in daylight local time
  ChangeDate daylight_date;  // into daylight time, in standard local time
  std::string standard_abbreviation;
  std::string daylight_abbreviation;
};

struct ZoneState {
  int offset_seconds = 0;  // east of UTC
  std::string_view abbreviation;
};

// The settings' rule applied to each year from `year` - 100 to `year` + 100.
// Before the first change of that span standard time holds; after the last
// one, the state it brought.
class YearlyZone {
 public:
  YearlyZone(ZoneSettings settings, int64_t year);
  // The state at `unix_ms`, milliseconds since 1970-01-01 00:00:00 UTC.
  ZoneState At(int64_t unix_ms) const;

 private:
  struct Change {
    int64_t when_ms;
    bool daylight;
  };
  ZoneSettings settings_;
  int standard_offset_ = 0, daylight_offset_ = 0;
  std::vector<Change> changes_;  // sorted by time
};

// The instant, in milliseconds since 1970 as if the local wall clock were
// UTC, at which `date`'s change happens in `year`; nullopt when the date is
// not a usable one.
std::optional<int64_t> ChangeInYear(int64_t year, const ChangeDate& date);

// Standard and daylight abbreviations of a Windows zone by its English name
// ("Pacific Standard Time" -> PST, PDT), from a table generated out of CLDR
// and the tz database; nullopt for a name not in it.
std::optional<std::pair<std::string_view, std::string_view>> FindAbbreviations(
    std::string_view english_name);

// The capital letters A to Z of `name`, in order: "Hora de verano" -> "H".
std::string CapitalLetters(std::string_view name);

// The abbreviations for a zone whose system names are `standard_name` and
// `daylight_name`: the table row of the standard name, else of `key_name`
// (the English registry key name, may be empty), else of the English name
// `english_name` finds for translated names, else the capital letters.
std::pair<std::string, std::string> ChooseAbbreviations(
    std::string_view standard_name, std::string_view daylight_name, std::string_view key_name,
    const std::function<std::optional<std::string>()>& english_name);

}  // namespace platform::winzone
