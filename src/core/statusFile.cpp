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
  return "unknown";
}

std::string Rfc3339(const platform::CivilTime& t) { return norvex::Rfc3339Text(t); }

std::string RenderStatus(const ServiceStatus& status) {
  auto time = [](const std::optional<platform::CivilTime>& t) {
    return t ? nlohmann::ordered_json(Rfc3339(*t)) : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json json;
  json["poll_time"] = Rfc3339(status.pollTime);
  json["state"] = PollStateText(status.state);
  json["error"] = status.error.empty() ? nlohmann::ordered_json(nullptr)
                                       : nlohmann::ordered_json(status.error);
  json["events_waiting"] = status.eventsWaiting;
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

void WriteStatusFile(const ServiceStatus& status) {
  (void)platform::WriteFileAtomic(StatusFilePath(), RenderStatus(status), 0644);
}

}  // namespace core
