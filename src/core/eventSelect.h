#pragma once
// Which of the controller's listed events are still to be mailed.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/eventList.h"

namespace core {

// The events of `events` (the tool's order, oldest first) still to be mailed
// after the last mailed id `lastId`, taken out without copies:
// - lastId -1 (nothing mailed yet): all of them;
// - an unchanged newest Id: none;
// - a newest Id below lastId: the controller's numbering restarted, so all
//   of them (logged at info level);
// - otherwise the events after the last one (from the end) whose Id is at or
//   below lastId, or all when none is. Logs one debug line per event this
//   backward scan looks at.
// With `lastEpoch`, the time of the last mailed event, a restart is also seen
// when the new numbering has already reached lastId: the listed event with
// Id lastId has another Epoch, or none has that Id while newer ones are
// listed. Then all of them are pending (logged at info level).
std::vector<EventResult> SelectPending(std::vector<EventResult> events, int64_t lastId,
                                       std::optional<int64_t> lastEpoch = std::nullopt);

}  // namespace core
