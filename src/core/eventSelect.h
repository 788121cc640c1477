#pragma once
// Which of the controller's listed events are still to be mailed.

#include <cstdint>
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
std::vector<EventResult> SelectPending(std::vector<EventResult> events, int64_t lastId);

}  // namespace core
