/*
 * Formats broken-down times and offsets as fixed texts for logs, event lines, mail dates, RFC
 * 3339, backup stamps and durations. Each form is built by appending pieces to one string.
 * AppendPadded sets the widths, AppendDate and AppendClock make the calendar and clock parts, and
 * the offset helpers turn seconds or minutes into signed hours and minutes.
 */
#include "base/timeText.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace norvex {

namespace {

// Sign, hours (at least two digits), `separator`, minutes.
void AppendOffset(std::string& out, bool negative, int minutes, std::string_view separator) {
  out += negative ? '-' : '+';
  AppendPadded(out, minutes / 60, 2);
  out += separator;
  AppendPadded(out, minutes % 60, 2);
}

// The offset with the sign of its seconds and its magnitude in whole minutes.
void AppendOffsetBySeconds(std::string& out, int offset_seconds, std::string_view separator) {
  // The sign comes from the seconds, so -30 s shows as -0000, while OffsetHhmm gives +0000 for the
  // same value.
  const int magnitude = offset_seconds < 0 ? -offset_seconds : offset_seconds;
  AppendOffset(out, offset_seconds < 0, magnitude / 60, separator);
}

void AppendDateAndClock(std::string& out, const CivilTime& t, char between, char separator) {
  AppendDate(out, t.year, t.month, t.day);
  out += between;
  AppendClock(out, t.hour, t.minute, t.second, separator);
}

}  // namespace

void AppendPadded(std::string& out, int64_t value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, std::end(digits), value).ptr;
  const char* first = digits;
  // The sign goes before the zeros, and the width counts digits only: -5 at width 4 is -0005, and
  // 12345 stays whole.
  if (*first == '-') out += *first++;
  const int count = static_cast<int>(end - first);
  if (count < width) out.append(static_cast<size_t>(width - count), '0');
  out.append(first, static_cast<size_t>(end - first));
}

void AppendDate(std::string& out, int64_t year, int month, int day) {
  AppendPadded(out, year, 4);
  out += '-';
  AppendPadded(out, month, 2);
  out += '-';
  AppendPadded(out, day, 2);
}

void AppendClock(std::string& out, int hour, int minute, int second, char separator) {
  AppendPadded(out, hour, 2);
  out += separator;
  AppendPadded(out, minute, 2);
  out += separator;
  AppendPadded(out, second, 2);
}

void AppendFraction(std::string& out, int64_t nanosecond) {
  if (nanosecond == 0) return;
  std::string digits;
  AppendPadded(digits, nanosecond, 9);
  // Trailing zeros go, so 500000000 ns shows as .5. A digit other than zero always exists here,
  // because 0 returned above.
  digits.erase(digits.find_last_not_of('0') + 1);
  out += '.';
  out += digits;
}

// Division truncates toward zero: -16966 s gives -282 minutes, shown as -0442.
std::string OffsetHhmm(int offset_seconds) {
  // Whole minutes, as a numeric zone can show no more.
  const int minutes = offset_seconds / 60;
  std::string out;
  AppendOffset(out, minutes < 0, minutes < 0 ? -minutes : minutes, "");
  return out;
}

std::string OffsetZOrHhColonMm(int offset_minutes) {
  // Takes minutes, not seconds, so 330 gives +05:30.
  if (offset_minutes == 0) return "Z";
  std::string out;
  AppendOffset(out, offset_minutes < 0, offset_minutes < 0 ? -offset_minutes : offset_minutes, ":");
  return out;
}

std::string LogTimeText(const CivilTime& t) {
  std::string out;
  AppendDateAndClock(out, t, ' ', ':');
  out += '.';
  AppendPadded(out, t.nanosecond / 1'000'000, 3);  // truncated, not rounded
  return out;
}

std::string WriteErrorTimeText(const CivilTime& t) {
  std::string out;
  AppendDateAndClock(out, t, ' ', ':');
  AppendFraction(out, t.nanosecond);
  out += ' ';
  AppendOffsetBySeconds(out, t.offset_seconds, "");
  out += ' ';
  // Without an abbreviation the numeric offset shows twice, so the text keeps the same number of
  // fields.
  if (t.abbreviation.empty())
    AppendOffsetBySeconds(out, t.offset_seconds, "");
  else
    out += t.abbreviation;
  return out;
}

void AppendEventTime(std::string& out, const CivilTime& t) {
  AppendDateAndClock(out, t, ' ', ':');
  out += ' ';
  const std::string offset = OffsetHhmm(t.offset_seconds);
  out += offset;
  out += ' ';
  out += t.abbreviation.empty() ? offset : t.abbreviation;
}

std::string MailDateText(const CivilTime& t) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // weekday must be 0-6 and month 1-12, as both index the name tables directly.
  std::string out = kDays[t.weekday];
  out += ", ";
  AppendPadded(out, t.day, 2);
  out += ' ';
  out += kMonths[t.month - 1];
  out += ' ';
  AppendPadded(out, t.year, 4);
  out += ' ';
  AppendClock(out, t.hour, t.minute, t.second);
  out += ' ';
  out += OffsetHhmm(t.offset_seconds);
  return out;
}

// The offset is always numeric here, so UTC shows as +00:00, never Z.
std::string Rfc3339Text(const CivilTime& t) {
  std::string out;
  AppendDateAndClock(out, t, 'T', ':');
  AppendOffsetBySeconds(out, t.offset_seconds, ":");  // RFC 3339 has no offset seconds
  return out;
}

std::string BackupStampText(const CivilTime& utc) {
  std::string out;
  // The clock uses '-' between its parts, so the stamp holds no colon, and the milliseconds are
  // truncated.
  AppendDateAndClock(out, utc, 'T', '-');
  out += '.';
  AppendPadded(out, utc.nanosecond / 1'000'000, 3);
  return out;
}

std::string DurationText(std::chrono::milliseconds d) {
  // Whole seconds drop to the larger unit: 2000 ms is 2s, 1500 ms stays 1500ms, and 0 is 0s.
  if (d.count() % 1000 == 0) return std::to_string(d.count() / 1000) + "s";
  return std::to_string(d.count()) + "ms";
}

}  // namespace norvex
