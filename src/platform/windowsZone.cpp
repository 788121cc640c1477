/*
 * Turns a Windows time zone's bias and two yearly change dates into the UTC offset and
 * abbreviation at any instant, and picks abbreviations for a zone's names. ChangeInYear resolves a
 * change date to a wall-clock instant in one year. YearlyZone's constructor uses it to build a
 * sorted list of changes around a given year, and At binary-searches that list. The abbreviation
 * lookup binary-searches a name-sorted table and falls back to capital letters.
 */
#include "platform/windowsZone.h"

#include <algorithm>

#include "base/civil.h"

namespace platform::winzone {

namespace {

struct ZoneRow {
  std::string_view name, standard, daylight;
};

// Must stay sorted by name, because FindAbbreviations binary-searches it.
constexpr ZoneRow kZones[] = {
#include "platform/windowsZones.inc"
};

using norvex::civil::DaysFromCivil;
using norvex::civil::DaysInMonth;

}  // namespace

std::optional<int64_t> ChangeInYear(int64_t year, const ChangeDate& date) {
  if (date.month < 1 || date.month > 12) return std::nullopt;
  const int last = DaysInMonth(year, date.month);
  int day;
  if (date.year == 0) {
    if (date.day_of_week < 0 || date.day_of_week > 6) return std::nullopt;
    const int week = std::clamp(date.day, 1, 5);
    const int first = norvex::civil::Weekday(DaysFromCivil(year, date.month, 1));
    // The first day of the month that falls on day_of_week, plus whole weeks: for Sunday (0) in a
    // month starting on a Wednesday (3), the first is 1 + 4 = 5, and week 2 is 12.
    day = 1 + (date.day_of_week - first + 7) % 7 + (week - 1) * 7;
    // For example, with the first Sunday on the 3rd of a 30-day month, week 5 gives 31, so it
    // becomes 24.
    if (day > last) day -= 7;  // week 5 means the last one
  } else {
    day = std::clamp(date.day, 1, last);
  }
  const int64_t seconds = DaysFromCivil(year, date.month, day) * 86400 + date.hour * 3600 +
                          date.minute * 60 + date.second;
  return seconds * 1000 + date.millisecond;
}

YearlyZone::YearlyZone(ZoneSettings settings, int64_t year) : settings_(std::move(settings)) {
  // Both dates must resolve; month 0 on either one means the zone keeps one offset all year.
  const bool daylight = ChangeInYear(year, settings_.standard_date).has_value() &&
                        ChangeInYear(year, settings_.daylight_date).has_value();
  if (!daylight) {
    // Without daylight time Windows ignores the standard bias.
    standard_offset_ = daylight_offset_ = -settings_.bias * 60;
    return;
  }
  standard_offset_ = -(settings_.bias + settings_.standard_bias) * 60;
  daylight_offset_ = -(settings_.bias + settings_.daylight_bias) * 60;
  changes_.reserve(2 * 201);
  for (int64_t y = year - 100; y <= year + 100; ++y) {
    // Each change is given on the wall clock of the state it ends.
    changes_.push_back({*ChangeInYear(y, settings_.daylight_date) - standard_offset_ * 1000LL, true});
    changes_.push_back({*ChangeInYear(y, settings_.standard_date) - daylight_offset_ * 1000LL, false});
  }
  std::stable_sort(changes_.begin(), changes_.end(),
                   [](const Change& a, const Change& b) { return a.when_ms < b.when_ms; });
}

ZoneState YearlyZone::At(int64_t unix_ms) const {
  // The last change at or before unix_ms decides the state; a change exactly at unix_ms has
  // already happened.
  auto next = std::upper_bound(changes_.begin(), changes_.end(), unix_ms,
                               [](int64_t t, const Change& c) { return t < c.when_ms; });
  if (next != changes_.begin() && std::prev(next)->daylight)
    return {daylight_offset_, settings_.daylight_abbreviation};
  return {standard_offset_, settings_.standard_abbreviation};
}

std::optional<std::pair<std::string_view, std::string_view>> FindAbbreviations(
    std::string_view english_name) {
  auto row = std::lower_bound(std::begin(kZones), std::end(kZones), english_name,
                              [](const ZoneRow& r, std::string_view n) { return r.name < n; });
  if (row == std::end(kZones) || row->name != english_name) return std::nullopt;
  return std::pair{row->standard, row->daylight};
}

std::string CapitalLetters(std::string_view name) {
  std::string out;
  for (char c : name)
    if (c >= 'A' && c <= 'Z') out += c;
  return out;
}

std::pair<std::string, std::string> ChooseAbbreviations(
    std::string_view standard_name, std::string_view daylight_name, std::string_view key_name,
    const std::function<std::optional<std::string>()>& english_name) {
  auto row = FindAbbreviations(standard_name);
  if (!row && !key_name.empty()) row = FindAbbreviations(key_name);
  if (!row) {
    if (std::optional<std::string> english = english_name()) row = FindAbbreviations(*english);
  }
  if (row) return {std::string(row->first), std::string(row->second)};
  return {CapitalLetters(standard_name), CapitalLetters(daylight_name)};
}

}  // namespace platform::winzone
