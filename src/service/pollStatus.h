#pragma once
// Follows the polling job's steps and writes the status file: at start, and
// when each poll ends.

#include <functional>
#include <optional>
#include <string>

#include "core/statusFile.h"
#include "service/polling.h"

namespace service {

class PollStatus {
 public:
  using Write = std::function<void(const core::ServiceStatus&)>;
  using Now = std::function<platform::SystemTime()>;
  using Event = std::function<void(platform::EventType, platform::EventId, const std::string&)>;

  // `event` hears when polls begin failing and when they work again, once
  // for each change, never at every poll.
  explicit PollStatus(Write write, Now now = platform::Now, Event event = {});

  // `steps` with each step telling this status what it came to. The status
  // must outlive them.
  PollingSteps Observe(PollingSteps steps);

  // Writes the status "starting".
  void Started();

  // One poll: begun when made; its status is written when it is destroyed,
  // whichever way the poll ends.
  class Poll {
   public:
    ~Poll();
    Poll(const Poll&) = delete;
    Poll& operator=(const Poll&) = delete;

   private:
    friend class PollStatus;
    explicit Poll(PollStatus& status);
    PollStatus& status_;
  };
  [[nodiscard]] Poll Begin();

 private:
  void Finish();

  const Write write_;
  const Now now_;
  const Event event_;
  core::ServiceStatus status_;
  // The failure of the configuration in use, until a load succeeds.
  std::optional<std::string> configurationError_;
  // This poll's outcome.
  std::optional<std::string> toolError_;
  std::optional<std::string> mailError_;
  bool mailed_ = false;
};

}  // namespace service
