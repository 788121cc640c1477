#include "main/polling.h"

#include <condition_variable>
#include <mutex>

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
      .SelectPendingEvents = [](std::vector<core::EventResult> events,
                                int64_t lastId) { return core::SelectPending(std::move(events), lastId); },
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

void StartMailNotificationService(std::stop_token ctx, const PollingOptions& options) {
  PollStatus status(options.steps.WriteStatus);
  const PollingSteps step = status.Observe(options.steps);

  core::LatestEventId latestEventId = step.LoadLatestEventId();
  core::mailConfig = step.LoadConfiguration();
  // Records the file's time so that the first poll does not load it again.
  if (auto [changed, mtime] = step.CheckConfigModified(); changed) step.UpdateLastModified(mtime);
  status.Started();

  Ticker ticker(*options.clock, options.period);
  while (ticker.Wait(ctx)) {
    const PollStatus::Poll poll = status.Begin();  // writes the status file when the poll ends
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
      continue;
    }
    eventsPending.NorvexEvents =
        step.SelectPendingEvents(std::move(*events), latestEventId.EventId);
    if (eventsPending.NorvexEvents.empty()) continue;

    const bool sent_ok = step.SendEventMail(config, step.MergePendingEvents(eventsPending));
    // A failed mail leaves the progress alone: the same events go out with
    // the next poll, together with any newer ones.
    if (!sent_ok) continue;

    latestEventId = core::LatestEventId{.MdEventId = latestEventId.MdEventId,
                                        .EventId = eventsPending.NorvexEvents.back().Id};
    step.UpdateLatestEventId(latestEventId);
    logger::FileDebugf("Updated latest norvex event id: {}, lateset md event id: {}",
                       latestEventId.EventId, latestEventId.MdEventId);
  }
  logger::FileInfof("Trevalon Mail Notification Close!");
}

}  // namespace app
