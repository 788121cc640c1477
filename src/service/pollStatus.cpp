/*
 * Builds the service status record from what the polling steps report. Observe wraps each step in
 * a lambda that runs the original and notes its result in this object's fields, so those wrappers
 * must not outlive it. Begin stamps the poll time and clears the per-poll outcome. The Poll it
 * returns calls Finish when destroyed, which picks the state, sends an event on each change
 * between failing and working, and writes the record.
 */
#include "service/pollStatus.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/maskSecrets.h"
#include "logger/logger.h"

namespace service {

PollStatus::PollStatus(Write write, Now now, Event event)
    : write_(std::move(write)), now_(std::move(now)), event_(std::move(event)) {}

PollingSteps PollStatus::Observe(PollingSteps steps) {
  steps.LoadLatestEventId = [this, load = std::move(steps.LoadLatestEventId)] {
    core::LatestEventId id = load();
    status_.lastMailedEventId = id.EventId;
    return id;
  };
  steps.LoadConfiguration = [this, load = std::move(steps.LoadConfiguration)] {
    logger::ErrorLineCapture failure;
    core::MailConfiguration config = load();
    // Whatever the capture holds after the load replaces the previous error, so a load that logs
    // nothing clears it.
    configurationError_ = failure.Last();
    return config;
  };
  steps.GetNorvexEvents = [this, fetch = std::move(steps.GetNorvexEvents)](
                              const core::MailConfiguration& config) {
    logger::ErrorLineCapture failure;
    auto events = fetch(config);
    // A tool error is kept only when the fetch failed and logged a line.
    if (failure.Last() && !events) {
      toolError_ = failure.Last();
    } else {
      status_.eventsWaiting = 0;  // until the selection finds some to mail
    }
    return events;
  };
  steps.MergePendingEvents = [this, merge = std::move(steps.MergePendingEvents)](
                                 const core::PendingEvents& pending) {
    status_.eventsWaiting =
        static_cast<int64_t>(pending.NorvexEvents.size() + pending.MdEvents.size());
    return merge(pending);
  };
  steps.SendEventMail = [this, send = std::move(steps.SendEventMail)](
                            const core::MailConfiguration& config,
                            const std::vector<std::string>& lines,
                            const core::MailedFunc& mailed) {
    logger::ErrorLineCapture failure;
    // Taken before sending so that each count subtracts from the poll's total: with 5 waiting, 3
    // taken leaves 2, and 7 taken leaves 0.
    const int64_t waiting = status_.eventsWaiting;
    // Each report taken counts, also when a later one fails.
    const bool sent = send(config, lines, [&](size_t count) {
      status_.eventsWaiting = std::max<int64_t>(0, waiting - static_cast<int64_t>(count));
      status_.lastMail = platform::ToLocal(now_());
      mailed(count);
    });
    if (sent) {
      mailed_ = true;
      // Full success clears the count and sets the mail time even when no callback ran.
      status_.eventsWaiting = 0;
      status_.lastMail = platform::ToLocal(now_());
    } else {
      // Masked where the line was made already; again here, as this file
      // outlives the log.
      mailError_ = core::MaskSecrets(failure.Last().value_or(""), config);
    }
    return sent;
  };
  steps.UpdateLatestEventId = [this, update = std::move(steps.UpdateLatestEventId)](
                                  const core::LatestEventId& id) {
    status_.lastMailedEventId = id.EventId;
    return update(id);
  };
  return steps;
}

void PollStatus::Started() {
  status_.pollTime = platform::ToLocal(now_());
  status_.state = core::PollState::Starting;
  write_(status_);
}

PollStatus::Poll PollStatus::Begin() {
  status_.pollTime = platform::ToLocal(now_());
  toolError_.reset();
  mailError_.reset();
  mailed_ = false;
  // Poll cannot be copied, so returning it here relies on guaranteed copy elision.
  return Poll(*this);
}

PollStatus::Poll::Poll(PollStatus& status) : status_(status) {}
// Runs on any exit from the poll's scope, including unwinding by an exception.
PollStatus::Poll::~Poll() { status_.Finish(); }

void PollStatus::Finish() {
  using core::PollState;
  // A configuration that failed to load is the cause of whatever follows.
  if (configurationError_) {
    status_.state = PollState::ConfigurationFailed;
    status_.error = *configurationError_;
  } else if (mailError_) {
    status_.state = PollState::MailFailed;
    status_.error = *mailError_;
  } else if (mailed_) {
    status_.state = PollState::EventsMailed;
    status_.error.clear();
  } else if (toolError_) {
    status_.state = PollState::ToolFailed;
    status_.error = *toolError_;
  } else {
    status_.state = PollState::NothingNew;
    status_.error.clear();
  }
  const bool failed = status_.state != PollState::EventsMailed && status_.state != PollState::NothingNew;
  // Events fire only on a change: the first failing poll stores its time in failingSince, and the
  // first working poll after it reports that time and clears it.
  if (!failed && status_.failingSince) {
    if (event_) {
      event_(platform::EventType::kInformation, platform::kEventPollsRecovered,
             fmt::format("Polls work again ({}) after failing since {}",
                         core::PollStateText(status_.state), core::Rfc3339(*status_.failingSince)));
    }
    status_.failingSince.reset();
  } else if (failed && !status_.failingSince) {
    status_.failingSince = status_.pollTime;
    if (event_) {
      event_(platform::EventType::kError, platform::kEventPollsFailing,
             fmt::format("Polls are failing ({}): {}", core::PollStateText(status_.state),
                         status_.error));
    }
  }
  // Written after every poll, whether or not the state changed.
  write_(status_);
}

}  // namespace service
