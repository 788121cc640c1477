#include "service/polling.h"

#include <algorithm>

#include "base/stopDeadline.h"
#include "base/timeText.h"
#include "core/eventHandle.h"
#include "core/eventSelect.h"
#include "core/mailSender.h"
#include "core/maskSecrets.h"
#include "logger/logger.h"

namespace service {

PollingSteps PollingSteps::Real() {
  return PollingSteps{
      .LoadLatestEventId = [] { return core::LoadLatestEventId(); },
      .LoadConfiguration = [] { return core::LoadConfiguration(); },
      .CheckConfigModified = [] { return core::CheckConfigModified(); },
      .UpdateLastModified = [](int64_t mtime) { core::UpdateLastModified(mtime); },
      .GetNorvexEvents = [](const core::MailConfiguration& c) { return core::GetNorvexEvents(c); },
      .MergePendingEvents = [](const core::PendingEvents& p) { return core::MergePendingEvents(p); },
      .SendEventMail = [](const core::MailConfiguration& c, const std::vector<std::string>& lines,
                          const core::MailedFunc& mailed) {
        return core::SendEventMail(c, lines, mailed);
      },
      .UpdateLatestEventId = [](const core::LatestEventId& id) {
        return core::UpdateLatestEventId(id);
      },
      .WriteStatus = [](const core::StatusRecord& s) { core::WriteStatusFile(s); },
      .WriteEvent = [](platform::EventType type, platform::EventId id, const std::string& text) {
        (void)platform::WriteEvent(type, id, text);
      },
  };
}

void StartMailNotificationService(std::stop_token ctx) {
  StartMailNotificationService(ctx, PollingOptions{});
}

namespace {

using core::PollOutcome;

// Loads the configuration into mailConfig: the file's, or an empty one
// after a failure, which stays the cause until a load succeeds.
void LoadMailConfig(const PollingSteps& step, JobState& state) {
  norvex::Result<core::MailConfiguration> loaded = step.LoadConfiguration();
  if (loaded) {
    state.configurationError.reset();
    core::mailConfig = std::move(*loaded);
  } else {
    state.configurationError = loaded.error().message;
    core::mailConfig = core::MailConfiguration();
  }
}

// The poll's steps; `report` follows them, so that it holds what happened
// also when a step throws.
PollOutcome PollSteps(const PollingSteps& step, JobState& state, core::PollReport& report) {
  core::PendingEvents eventsPending;
  Progress& progress = state.progress;
  core::LatestEventId& latestEventId = progress.id;

  // The time is recorded first, so a file that fails to load is not tried
  // again until it changes once more.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) {
    step.UpdateLastModified(mtime);
    LoadMailConfig(step, state);
  }
  const core::MailConfiguration config = core::mailConfig;

  // Written now, not with the next mail: a restart before then would read the
  // old progress and mail the last report again.
  if (progress.unsaved) progress.unsaved = !step.UpdateLatestEventId(latestEventId);

  norvex::Result<std::vector<core::EventResult>> events = step.GetNorvexEvents(config);
  if (!events) {
    report.error = std::move(events.error().message);
    logger::FileInfof("Trevalon Events and MD Events is empty");
    return PollOutcome::kToolFailed;
  }
  report.eventsWaiting = 0;  // until the selection finds some to mail
  if (events->empty()) {
    logger::FileInfof("Trevalon Events and MD Events is empty");
    return PollOutcome::kNoEvents;
  }
  eventsPending.NorvexEvents = core::SelectPending(std::move(*events), latestEventId.EventId, latestEventId.Epoch);
  if (eventsPending.NorvexEvents.empty()) return PollOutcome::kNothingNew;

  const int64_t waiting =
      static_cast<int64_t>(eventsPending.NorvexEvents.size() + eventsPending.MdEvents.size());
  report.eventsWaiting = waiting;
  // Each report the server takes moves the progress to its last event at
  // once, before the connection ends. What did not go out stays pending for
  // the next poll, together with any newer events.
  const auto mailed = [&](size_t count) {
    report.eventsWaiting = std::max<int64_t>(0, waiting - static_cast<int64_t>(count));
    report.lastMail = platform::ToLocal(platform::Now());
    count = std::min(count, eventsPending.NorvexEvents.size());
    if (count == 0) return;
    const core::EventResult& last = eventsPending.NorvexEvents[count - 1];
    latestEventId = core::LatestEventId{
        .MdEventId = latestEventId.MdEventId, .EventId = last.Id, .Epoch = last.Epoch};
    progress.unsaved = !step.UpdateLatestEventId(latestEventId);
    logger::FileDebugf("Updated latest norvex event id: {}, lateset md event id: {}",
                       latestEventId.EventId, latestEventId.MdEventId);
  };
  const norvex::Result<void> sent =
      step.SendEventMail(config, step.MergePendingEvents(eventsPending), mailed);
  if (!sent) {
    // Masked where the line was made already; again here, as the status file
    // outlives the log.
    report.error = core::MaskSecrets(sent.error().message, config);
    return PollOutcome::kMailFailed;
  }
  report.eventsWaiting = 0;
  report.lastMail = platform::ToLocal(platform::Now());
  return PollOutcome::kMailed;
}

}  // namespace

// A poll that throws must not end the process unseen: it is logged and the
// next tick tries again. The progress only ever moves after a mail.
core::PollReport Poll(const PollingSteps& step, JobState& state) {
  core::PollReport report;
  try {
    report.outcome = PollSteps(step, state, report);
  } catch (const std::exception& e) {
    logger::FileErrorf("Poll Failed: {}", e.what());
    report.outcome = PollOutcome::kFailed;
  } catch (...) {
    logger::FileErrorf("Poll Failed: unknown exception");
    report.outcome = PollOutcome::kFailed;
  }
  report.configurationError = state.configurationError;
  report.lastMailedEventId = state.progress.id.EventId;
  return report;
}

void StartMailNotificationService(std::stop_token ctx, const PollingOptions& options) {
  const PollingSteps& step = options.steps;
  // A stop lets the poll in progress finish, but within the grace: the waits
  // of its tool run and its mail end by then (base/stopDeadline.h).
  const norvex::StopDeadline stopDeadline(ctx, options.stopGrace);

  JobState state;
  state.progress.id = step.LoadLatestEventId();
  LoadMailConfig(step, state);
  // Records the file's time so that the first poll does not load it again.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) step.UpdateLastModified(mtime);
  core::StatusRecord status;
  status.pollTime = platform::ToLocal(platform::Now());
  status.state = core::PollState::Starting;
  status.lastMailedEventId = state.progress.id.EventId;
  step.WriteStatus(status);

  Ticker ticker(*options.clock, options.period);
  while (ticker.Wait(ctx)) {
    const platform::CivilTime pollTime = platform::ToLocal(platform::Now());
    const core::PollReport report = Poll(step, state);
    if (stopDeadline.Passed() && report.outcome != PollOutcome::kMailed &&
        report.outcome != PollOutcome::kNothingNew)
      logger::FileErrorf(
          "Poll cut short by the stop request after {}: unmailed events stay pending until the "
          "next start",
          norvex::DurationText(options.stopGrace));
    const core::StatusRecord next = core::NextStatus(status, report, pollTime);
    if (auto event = core::StatusChangeEvent(status, next); event && step.WriteEvent)
      step.WriteEvent(event->type, event->id, event->text);
    status = next;
    step.WriteStatus(status);
  }
  logger::FileInfof("Trevalon Mail Notification Close!");
}

}  // namespace service
