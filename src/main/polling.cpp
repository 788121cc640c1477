#include "main/polling.h"

#include <condition_variable>
#include <mutex>

#include "base/stopDeadline.h"
#include "core/eventHandle.h"
#include "core/eventSelect.h"
#include "core/mailSender.h"
#include "logger/logger.h"
#include "main/pollStatus.h"

namespace app {

namespace {

class SteadyPollClock final : public PollClock {
 public:
  time_point Now() override { return std::chrono::steady_clock::now(); }
  bool WaitUntil(time_point deadline, std::stop_token ctx) override {
    std::mutex mu;
    std::condition_variable_any cv;
    std::unique_lock lock(mu);
    cv.wait_until(lock, ctx, deadline, [] { return false; });
    return !ctx.stop_requested();
  }
};

}  // namespace

PollClock& SteadyClock() {
  static SteadyPollClock clock;
  return clock;
}

Ticker::Ticker(PollClock& clock, std::chrono::nanoseconds period)
    : clock_(clock), period_(period), start_(clock.Now()), next_(start_ + period) {}

bool Ticker::Wait(std::stop_token ctx) {
  // A stop and a due tick have the same standing; the stop is looked at first.
  if (ctx.stop_requested()) return false;
  if (clock_.Now() < next_ && !clock_.WaitUntil(next_, ctx)) return false;
  // This delivers the tick that fell due at next_; any later ones that fell
  // due meanwhile are dropped, and the grid resumes after now.
  const auto elapsed = clock_.Now() - start_;
  next_ = start_ + (elapsed / period_ + 1) * period_;
  return true;
}

PollingSteps PollingSteps::Product() {
  return PollingSteps{
      .LoadLatestEventId = [] { return core::LoadLatestEventId(); },
      .LoadConfiguration = [] { return core::LoadConfiguration(); },
      .CheckConfigModified = [] { return core::CheckConfigModified(); },
      .UpdateLastModified = [](int64_t mtime) { core::UpdateLastModified(mtime); },
      .GetNorvexEvents = [](const core::MailConfiguration& c) { return core::GetNorvexEvents(c); },
      .MergePendingEvents = [](const core::PendingEvents& p) { return core::MergePendingEvents(p); },
      .SendEventMail = [](const core::MailConfiguration& c,
                          const std::vector<std::string>& lines) {
        return core::SendEventMail(c, lines);
      },
      .UpdateLatestEventId = [](const core::LatestEventId& id) { core::UpdateLatestEventId(id); },
      .WriteStatus = [](const core::ServiceStatus& s) { core::WriteStatusFile(s); },
  };
}

void StartMailNotificationService(std::stop_token ctx) {
  StartMailNotificationService(ctx, PollingOptions{});
}

PollOutcome Poll(const PollingSteps& step, core::LatestEventId& latestEventId) {
  core::PendingEvents eventsPending;

  // The time is recorded first, so a file that fails to load is not tried
  // again until it changes once more.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) {
    step.UpdateLastModified(mtime);
    core::mailConfig = step.LoadConfiguration();
  }
  const core::MailConfiguration config = core::mailConfig;

  std::optional<std::vector<core::EventResult>> events = step.GetNorvexEvents(config);
  if (!events || events->empty()) {
    logger::FileInfof("Trevalon Events and MD Events is empty");
    return PollOutcome::kNoEvents;
  }
  eventsPending.NorvexEvents = core::SelectPending(std::move(*events), latestEventId.EventId, latestEventId.Epoch);
  if (eventsPending.NorvexEvents.empty()) return PollOutcome::kNothingNew;

  // A failed mail leaves the progress alone: the same events go out with the
  // next poll, together with any newer ones.
  if (!step.SendEventMail(config, step.MergePendingEvents(eventsPending)))
    return PollOutcome::kMailFailed;

  latestEventId = core::LatestEventId{.MdEventId = latestEventId.MdEventId,
                                      .EventId = eventsPending.NorvexEvents.back().Id,
                                      .Epoch = eventsPending.NorvexEvents.back().Epoch};
  step.UpdateLatestEventId(latestEventId);
  logger::FileDebugf("Updated latest norvex event id: {}, lateset md event id: {}",
                     latestEventId.EventId, latestEventId.MdEventId);
  return PollOutcome::kMailed;
}

namespace {

// A poll that throws must not end the process unseen: it is logged and the
// next tick tries again. The progress only ever moves after a mail.
PollOutcome GuardedPoll(const PollingSteps& step, core::LatestEventId& latestEventId) {
  try {
    return Poll(step, latestEventId);
  } catch (const std::exception& e) {
    logger::FileErrorf("Poll Failed: {}", e.what());
  } catch (...) {
    logger::FileErrorf("Poll Failed: unknown exception");
  }
  return PollOutcome::kFailed;
}

std::string SecondsText(std::chrono::milliseconds d) {
  if (d.count() % 1000 == 0) return std::to_string(d.count() / 1000) + "s";
  return std::to_string(d.count()) + "ms";
}

}  // namespace

void StartMailNotificationService(std::stop_token ctx, const PollingOptions& options) {
  PollStatus status(options.steps.WriteStatus);
  const PollingSteps step = status.Observe(options.steps);
  // A stop lets the poll in progress finish, but within the grace: the waits
  // of its tool run and its mail end by then (base/stopDeadline.h).
  const norvex::StopDeadline stopDeadline(ctx, options.stopGrace);

  core::LatestEventId latestEventId = step.LoadLatestEventId();
  core::mailConfig = step.LoadConfiguration();
  // Records the file's time so that the first poll does not load it again.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) step.UpdateLastModified(mtime);
  status.Started();

  Ticker ticker(*options.clock, options.period);
  while (ticker.Wait(ctx)) {
    const PollStatus::Poll poll = status.Begin();  // writes the status file when the poll ends
    const PollOutcome outcome = GuardedPoll(step, latestEventId);
    if (stopDeadline.Passed() && outcome != PollOutcome::kMailed &&
        outcome != PollOutcome::kNothingNew)
      logger::FileErrorf(
          "Poll cut short by the stop request after {}: unmailed events stay pending until the "
          "next start",
          SecondsText(options.stopGrace));
  }
  logger::FileInfof("Trevalon Mail Notification Close!");
}

}  // namespace app
