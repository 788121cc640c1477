#pragma once
// The status file that monitoring watches: service mode replaces
// logs/norvex_mail_notification.status.json after every poll, and at start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace core {

// What the last poll came to.
enum class PollState { Starting, EventsMailed, NothingNew, ToolFailed, MailFailed, ConfigurationFailed };

// "starting", "events mailed", "nothing new", "tool failed", "mail failed",
// "configuration failed".
std::string_view PollStateText(PollState state);

struct ServiceStatus {
  platform::CivilTime pollTime;  // when the poll began (at start: the start)
  PollState state = PollState::Starting;
  std::string error;               // the failure's log message; empty otherwise
  int64_t eventsWaiting = 0;       // events still waiting for a successful mail
  int64_t lastMailedEventId = -1;  // -1: nothing mailed yet
  std::optional<platform::CivilTime> lastMail;      // last successful mail of this run
  std::optional<platform::CivilTime> failingSince;  // first of the failing polls in a row
};

// "2026-12-15T12:20:05+01:00": seconds, and the offset in hours and minutes
// (norvex::Rfc3339Text).
std::string Rfc3339(const platform::CivilTime& t);

// The file's content: one JSON object, two-space indented, ending in a line
// feed. Absent values (no error, no mail yet, not failing) are null.
std::string RenderStatus(const ServiceStatus& status);

// LogsDir() + "norvex_mail_notification.status.json".
std::string StatusFilePath();

// Replaces the status file atomically. A failure is not reported anywhere:
// the file is for monitoring, whose check then finds it old.
void WriteStatusFile(const ServiceStatus& status);

}  // namespace core
