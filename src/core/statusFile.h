#pragma once
// The status file that monitoring watches: service mode replaces
// logs/norvex_mail_notification.status.json after every poll, and at start.
// Its record follows from the one before and what the poll reports.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/eventLog.h"

namespace core {

// What the last poll came to.
enum class PollState { Starting, EventsMailed, NothingNew, ToolFailed, MailFailed, ConfigurationFailed };

// "starting", "events mailed", "nothing new", "tool failed", "mail failed",
// "configuration failed".
std::string_view PollStateText(PollState state);

// The monitoring record the status file holds.
struct StatusRecord {
  platform::CivilTime pollTime;  // when the poll began (at start: the start)
  PollState state = PollState::Starting;
  std::string error;               // the failure's log message; empty otherwise
  int64_t eventsWaiting = 0;       // events still waiting for a successful mail
  int64_t lastMailedEventId = -1;  // -1: nothing mailed yet
  std::optional<platform::CivilTime> lastMail;      // last successful mail of this run
  std::optional<platform::CivilTime> failingSince;  // first of the failing polls in a row
};

// How one poll ended.
enum class PollOutcome {
  kToolFailed,  // the tool gave no list
  kNoEvents,    // the tool listed none
  kNothingNew,  // nothing pending
  kMailed,      // the report went out; the progress moved on
  kMailFailed,  // not every event went out; the progress moved on to those that did
  kFailed,      // a step threw; the progress stays
};

// What one poll tells the status record.
struct PollReport {
  PollOutcome outcome = PollOutcome::kFailed;
  // With kToolFailed or kMailFailed: the failure's log message (the mail's
  // with the secrets masked).
  std::string error;
  // The log message of the configuration in use, when it failed to load.
  std::optional<std::string> configurationError;
  // Events still waiting after this poll; nullopt when the poll did not get
  // as far as to know (the tool failed, or a step threw before the list).
  std::optional<int64_t> eventsWaiting;
  // The progress id after this poll.
  int64_t lastMailedEventId = -1;
  // When the server last took a report in this poll.
  std::optional<platform::CivilTime> lastMail;
};

// The record after a poll that began at `pollTime`. A configuration that
// failed to load is the cause of whatever follows; then a mail failure, a
// mail, a tool failure, and otherwise nothing new. Failing polls in a row
// share the first one's time as failingSince.
StatusRecord NextStatus(const StatusRecord& previous, const PollReport& report,
                        const platform::CivilTime& pollTime);

// An entry for the system's event log.
struct StatusEvent {
  platform::EventType type;
  platform::EventId id;
  std::string text;
};

// The entry a change from `previous` to `next` makes: when polls begin
// failing, and when they work again; none otherwise.
std::optional<StatusEvent> StatusChangeEvent(const StatusRecord& previous, const StatusRecord& next);

// "2026-12-15T12:20:05+01:00": seconds, and the offset in hours and minutes
// (norvex::Rfc3339Text).
std::string Rfc3339(const platform::CivilTime& t);

// The file's content: one JSON object, two-space indented, ending in a line
// feed. Absent values (no error, no mail yet, not failing) are null.
std::string RenderStatus(const StatusRecord& status);

// LogsDir() + "norvex_mail_notification.status.json".
std::string StatusFilePath();

// Replaces the status file atomically. A failure is not reported anywhere:
// the file is for monitoring, whose check then finds it old.
void WriteStatusFile(const StatusRecord& status);

}  // namespace core
