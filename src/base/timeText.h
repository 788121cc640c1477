#pragma once
// Every text the notifier makes of a time: the log line's, the log's own
// write-error report's, the report's event time, the mail's Date, the status
// file's, the log backup's name stamp, the configuration's TOML dates, and
// time limits. Each form is fixed: log readers, mail clients, monitoring and
// the backup cleanup read them back.

#include <chrono>
#include <cstdint>
#include <string>

#include "base/civil.h"

namespace norvex {

// `value` in decimal, zero-padded to `width` digits after any minus sign
// ("-0044"); wider values keep all their digits.
void AppendPadded(std::string& out, int64_t value, int width);

// "2024-03-05".
void AppendDate(std::string& out, int64_t year, int month, int day);
// "14:07:09", or with another `separator` ("14-07-09").
void AppendClock(std::string& out, int hour, int minute, int second, char separator = ':');
// ".0421337": `nanosecond` (0 to 999'999'999) without trailing zeros;
// nothing when 0.
void AppendFraction(std::string& out, int64_t nanosecond);

// Zone offsets in whole minutes, the seconds beyond dropped.
// "+0530", "-1200": the sign is that of the whole minutes, so an offset of
// -30 s shows as "+0000" (the mail's Date, the event time).
std::string OffsetHhmm(int offset_seconds);
// "Z" for zero, else "+01:00", "-03:30" (TOML's offset of a date-time).
std::string OffsetZOrHhColonMm(int offset_minutes);

// The log line's time: "2024-03-05 14:07:09.042", milliseconds truncated.
std::string LogTimeText(const CivilTime& t);
// The log's write-error report: "2024-03-05 14:07:09.0421337 +0100 CET", the
// fraction as AppendFraction, and the offset's sign that of the seconds (-30 s
// shows as "-0000"); a zone without an abbreviation is named by its offset.
std::string WriteErrorTimeText(const CivilTime& t);
// A report line's event time: "2023-03-07 14:05:09 +0800 CST", the offset as
// OffsetHhmm, which also names a zone without an abbreviation.
void AppendEventTime(std::string& out, const CivilTime& t);
// The mail's Date field (RFC 5322): "Tue, 07 Mar 2023 14:05:09 +0800", English
// names, the offset as OffsetHhmm.
std::string MailDateText(const CivilTime& t);
// The status file's RFC 3339 time: "2026-12-15T12:20:05+01:00", whole seconds,
// the offset in hours and minutes with the sign of its seconds ("+00:00" for
// UTC, never "Z").
std::string Rfc3339Text(const CivilTime& t);
// A log backup's name stamp: "2024-03-05T06-07-09.042" (no colons, which
// Windows file names cannot hold), milliseconds truncated. Zero padding makes
// the stamps of years 0 to 9999 sort in time order.
std::string BackupStampText(const CivilTime& utc);

// A time limit for a log line: whole seconds as "30s", anything else in
// milliseconds ("1500ms").
std::string DurationText(std::chrono::milliseconds d);

}  // namespace norvex
