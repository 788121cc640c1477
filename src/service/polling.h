#pragma once
// The polling job: every SEND_TIMEOUT seconds, fetch the controller's events,
// mail the new ones in one report, and record the newest mailed id.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "core/configParser.h"
#include "core/eventList.h"
#include "core/latestEventId.h"
#include "core/mailSender.h"
#include "core/statusFile.h"
#include "platform/eventLog.h"
#include "service/pollClock.h"

namespace service {

// The polling period, in seconds.
inline constexpr int SEND_TIMEOUT = 30;

// What one poll works with. The real steps by default; tests replace any of
// them. A step that fails logs its failure and returns its log message.
struct PollingSteps {
  std::function<core::LatestEventId()> LoadLatestEventId;
  std::function<norvex::Result<core::MailConfiguration>()> LoadConfiguration;
  std::function<std::pair<bool, int64_t>()> CheckConfigModified;
  std::function<void(int64_t)> UpdateLastModified;
  std::function<norvex::Result<std::vector<core::EventResult>>(const core::MailConfiguration&)>
      GetNorvexEvents;
  std::function<std::vector<std::string>(const core::PendingEvents&)> MergePendingEvents;
  std::function<norvex::Result<void>(const core::MailConfiguration&, const std::vector<std::string>&,
                                     const core::MailedFunc&)>
      SendEventMail;
  // True when the progress file holds `id`.
  std::function<bool(const core::LatestEventId&)> UpdateLatestEventId;
  // Replaces the status file for monitoring.
  std::function<void(const core::StatusRecord&)> WriteStatus;
  // Writes an entry to the system's event log (the service's Application
  // log on Windows): when polls begin failing, and when they work again.
  std::function<void(platform::EventType, platform::EventId, const std::string&)> WriteEvent;

  static PollingSteps Real();
};

// What a stop request leaves the poll in progress: after it, the tool run and
// the SMTP waits of the rest of the poll have this much time in all.
inline constexpr std::chrono::milliseconds kStopGrace = std::chrono::seconds(30);

struct PollingOptions {
  std::chrono::nanoseconds period = std::chrono::seconds(SEND_TIMEOUT);
  PollClock* clock = &SteadyClock();
  PollingSteps steps = PollingSteps::Real();
  std::chrono::milliseconds stopGrace = kStopGrace;
};

// The progress as the job holds it, and whether the file still lacks it: a
// failed write is tried again at the next poll, whatever that poll finds.
struct Progress {
  core::LatestEventId id;
  bool unsaved = false;
};

// What the job carries from one poll to the next.
struct JobState {
  Progress progress;
  // The log message of the configuration in use, when it failed to load;
  // it stays until a load succeeds.
  std::optional<std::string> configurationError;
};

// One poll: reload the configuration if its file changed, write a progress
// the file still lacks, fetch the events, mail the pending ones, and move the
// progress on as each report is taken. A step that throws is logged ("Poll
// Failed: ...") and ends the poll as kFailed. The report says what happened,
// as far as the poll got.
core::PollReport Poll(const PollingSteps& step, JobState& state);

// The job: polls until `ctx` is cancelled. A cancellation during a poll lets
// the poll finish within options.stopGrace; the loop ends at its next wait. A
// poll whose step throws is logged and counts as failed; polling goes on.
void StartMailNotificationService(std::stop_token ctx);
void StartMailNotificationService(std::stop_token ctx, const PollingOptions& options);

}  // namespace service
