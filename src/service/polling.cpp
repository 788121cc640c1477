#include "service/polling.h"

#include <algorithm>

#include "base/stopDeadline.h"
#include "base/timeText.h"
#include "core/eventHandle.h"
#include "core/eventSelect.h"
#include "core/mailSender.h"
#include "logger/logger.h"
#include "service/pollStatus.h"

namespace service {

PollingSteps PollingSteps::Product() {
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
      .WriteStatus = [](const core::ServiceStatus& s) { core::WriteStatusFile(s); },
      .WriteEvent = [](platform::EventType type, platform::EventId id, const std::string& text) {
        (void)platform::WriteEvent(type, id, text);
      },
  };
}

void StartMailNotificationService(std::stop_token ctx) {
  StartMailNotificationService(ctx, PollingOptions{});
}

PollOutcome Poll(const PollingSteps& step, Progress& progress) {
  core::PendingEvents eventsPending;
  core::LatestEventId& latestEventId = progress.id;

  // The time is recorded first, so a file that fails to load is not tried
  // again until it changes once more.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) {
    step.UpdateLastModified(mtime);
    core::mailConfig = step.LoadConfiguration();
  }
  const core::MailConfiguration config = core::mailConfig;

  // Written now, not with the next mail: a restart before then would read the
  // old progress and mail the last report again.
  if (progress.unsaved) progress.unsaved = !step.UpdateLatestEventId(latestEventId);

  std::optional<std::vector<core::EventResult>> events = step.GetNorvexEvents(config);
  if (!events || events->empty()) {
    logger::FileInfof("Trevalon Events and MD Events is empty");
    return PollOutcome::kNoEvents;
  }
  eventsPending.NorvexEvents = core::SelectPending(std::move(*events), latestEventId.EventId, latestEventId.Epoch);
  if (eventsPending.NorvexEvents.empty()) return PollOutcome::kNothingNew;

  // Each report the server takes moves the progress to its last event at
  // once, before the connection ends. What did not go out stays pending for
  // the next poll, together with any newer events.
  const auto mailed = [&](size_t count) {
    count = std::min(count, eventsPending.NorvexEvents.size());
    if (count == 0) return;
    const core::EventResult& last = eventsPending.NorvexEvents[count - 1];
    latestEventId = core::LatestEventId{
        .MdEventId = latestEventId.MdEventId, .EventId = last.Id, .Epoch = last.Epoch};
    progress.unsaved = !step.UpdateLatestEventId(latestEventId);
    logger::FileDebugf("Updated latest norvex event id: {}, lateset md event id: {}",
                       latestEventId.EventId, latestEventId.MdEventId);
  };
  if (!step.SendEventMail(config, step.MergePendingEvents(eventsPending), mailed))
    return PollOutcome::kMailFailed;
  return PollOutcome::kMailed;
}

namespace {

// A poll that throws must not end the process unseen: it is logged and the
// next tick tries again. The progress only ever moves after a mail.
PollOutcome GuardedPoll(const PollingSteps& step, Progress& progress) {
  try {
    return Poll(step, progress);
  } catch (const std::exception& e) {
    logger::FileErrorf("Poll Failed: {}", e.what());
  } catch (...) {
    logger::FileErrorf("Poll Failed: unknown exception");
  }
  return PollOutcome::kFailed;
}

}  // namespace

void StartMailNotificationService(std::stop_token ctx, const PollingOptions& options) {
  PollStatus status(options.steps.WriteStatus, platform::Now, options.steps.WriteEvent);
  const PollingSteps step = status.Observe(options.steps);
  // A stop lets the poll in progress finish, but within the grace: the waits
  // of its tool run and its mail end by then (base/stopDeadline.h).
  const norvex::StopDeadline stopDeadline(ctx, options.stopGrace);

  Progress progress{.id = step.LoadLatestEventId()};
  core::mailConfig = step.LoadConfiguration();
  // Records the file's time so that the first poll does not load it again.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) step.UpdateLastModified(mtime);
  status.Started();

  Ticker ticker(*options.clock, options.period);
  while (ticker.Wait(ctx)) {
    const PollStatus::Poll poll = status.Begin();  // writes the status file when the poll ends
    const PollOutcome outcome = GuardedPoll(step, progress);
    if (stopDeadline.Passed() && outcome != PollOutcome::kMailed &&
        outcome != PollOutcome::kNothingNew)
      logger::FileErrorf(
          "Poll cut short by the stop request after {}: unmailed events stay pending until the "
          "next start",
          norvex::DurationText(options.stopGrace));
  }
  logger::FileInfof("Trevalon Mail Notification Close!");
}

}  // namespace service
