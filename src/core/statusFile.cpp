/*
 * Builds and writes the status file for monitoring. NextStatus starts from a copy of the previous
 * record and applies one PollReport, so fields the report leaves unset carry over between polls.
 * StatusChangeEvent compares two records and yields an event-log entry only when failing starts or
 * ends. RenderStatus turns a record into JSON text, which WriteStatusFile writes atomically to
 * StatusFilePath.
 */
#include "core/statusFile.h"

#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/timeText.h"
#include "platform/fs.h"
#include "platform/platform.h"

namespace core {

std::string_view PollStateText(PollState state) {
  switch (state) {
    case PollState::Starting: return "starting";
    case PollState::EventsMailed: return "events mailed";
    case PollState::NothingNew: return "nothing new";
    case PollState::ToolFailed: return "tool failed";
    case PollState::MailFailed: return "mail failed";
    case PollState::ConfigurationFailed: return "configuration failed";
  }
  // Reached only for a value outside the enumerators.
  return "unknown";
}

std::string Rfc3339(const platform::CivilTime& t) { return norvex::Rfc3339Text(t); }

std::string RenderStatus(const StatusRecord& status) {
  auto time = [](const std::optional<platform::CivilTime>& t) {
    return t ? nlohmann::ordered_json(Rfc3339(*t)) : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json json;
  json["poll_time"] = Rfc3339(status.pollTime);
  json["state"] = PollStateText(status.state);
  json["error"] = status.error.empty() ? nlohmann::ordered_json(nullptr)
                                       : nlohmann::ordered_json(status.error);
  json["events_waiting"] = status.eventsWaiting;
  // The -1 meaning nothing mailed yet is written as null, not as a number.
  json["last_mailed_event_id"] = status.lastMailedEventId == -1
                                     ? nlohmann::ordered_json(nullptr)
                                     : nlohmann::ordered_json(status.lastMailedEventId);
  json["last_mail_time"] = time(status.lastMail);
  json["failing_since"] = time(status.failingSince);
  // Error texts may carry a tool's bytes that are not UTF-8.
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string StatusFilePath() {
  return platform::JoinPath(platform::LogsDir(), "norvex_mail_notification.status.json");
}

void WriteStatusFile(const StatusRecord& status) {
  (void)platform::WriteFileAtomic(StatusFilePath(), RenderStatus(status), 0644);
}

StatusRecord NextStatus(const StatusRecord& previous, const PollReport& report,
                        const platform::CivilTime& pollTime) {
  StatusRecord next = previous;
  next.pollTime = pollTime;
  // An unknown count keeps the previous one; lastMail likewise stays unless this poll mailed.
  next.eventsWaiting = report.eventsWaiting.value_or(previous.eventsWaiting);
  next.lastMailedEventId = report.lastMailedEventId;
  if (report.lastMail) next.lastMail = report.lastMail;
  // Cleared on every poll, so only the failing branches below set an error.
  next.error.clear();
  if (report.configurationError) {
    next.state = PollState::ConfigurationFailed;
    next.error = *report.configurationError;
  } else if (report.outcome == PollOutcome::kMailFailed) {
    next.state = PollState::MailFailed;
    next.error = report.error;
  } else if (report.outcome == PollOutcome::kMailed) {
    next.state = PollState::EventsMailed;
  } else if (report.outcome == PollOutcome::kToolFailed) {
    next.state = PollState::ToolFailed;
    next.error = report.error;
  } else {
    // Any other outcome counts as nothing new.
    next.state = PollState::NothingNew;
  }
  // Failing polls in a row keep the first one's time: failures at 10:00 and 10:02 leave
  // failingSince at 10:00, and a mail at 10:04 clears it.
  const bool failed = next.state != PollState::EventsMailed && next.state != PollState::NothingNew;
  if (!failed) next.failingSince.reset();
  else if (!previous.failingSince) next.failingSince = pollTime;
  return next;
}

std::optional<StatusEvent> StatusChangeEvent(const StatusRecord& previous, const StatusRecord& next) {
  // Only a change between failing and not failing makes an entry; a move from one failing state to
  // another makes none.
  if (previous.failingSince && !next.failingSince) {
    return StatusEvent{platform::EventType::kInformation, platform::kEventPollsRecovered,
                       fmt::format("Polls work again ({}) after failing since {}",
                                   PollStateText(next.state), Rfc3339(*previous.failingSince))};
  }
  if (!previous.failingSince && next.failingSince) {
    return StatusEvent{platform::EventType::kError, platform::kEventPollsFailing,
                       fmt::format("Polls are failing ({}): {}", PollStateText(next.state), next.error)};
  }
  return std::nullopt;
}

}  // namespace core
