#include "core/eventSelect.h"

#include <span>

#include "logger/logger.h"

namespace core {

namespace {

// True when the listed events show that the controller's numbering started
// again after the event (lastId, lastEpoch) was mailed: that event is listed
// with another time, or is gone while newer ids are listed. Which of the two
// it is goes to the log.
bool NumberingRestarted(std::span<const EventResult> events, int64_t lastId, int64_t lastEpoch) {
  for (size_t i = events.size(); i-- > 0;) {
    if (events[i].Id != lastId) continue;
    if (events[i].Epoch == lastEpoch) return false;
    logger::FileInfof(
        "Event ids restarted: listed event {} has the time {} where the last mailed one had {}",
        lastId, events[i].Epoch, lastEpoch);
    return true;
  }
  if (events.back().Id <= lastId) return false;  // the rules without the time decide
  logger::FileInfof("Event ids restarted: the last mailed id {} is no longer listed while newer ids are",
                    lastId);
  return true;
}

// Index of the first pending event (events.size() when none).
size_t FirstPending(std::span<const EventResult> events, int64_t lastId,
                    std::optional<int64_t> lastEpoch) {
  if (lastId == -1) return 0;
  if (events.empty()) return 0;
  if (lastEpoch && NumberingRestarted(events, lastId, *lastEpoch)) return 0;
  if (events.back().Id == lastId) return events.size();
  // The controller's numbering started again (a reset, a cleared log, a new
  // controller): waiting for the ids to pass lastId would hide every new
  // event until then, a failed disk included. Mailing all may repeat an old
  // event once; it loses none.
  if (events.back().Id < lastId) {
    logger::FileInfof("Event ids restarted: newest listed id {} is below the last mailed id {}",
                      events.back().Id, lastId);
    return 0;
  }
  // The backward scan: just after the last event (from the end) with an Id
  // at or below lastId.
  for (size_t i = events.size(); i-- > 0;) {
    logger::FileDebugf("current id = {}, last id = {}\n", events[i].Id, lastId);
    if (events[i].Id <= lastId) return i + 1;
  }
  // Every listed event is newer than the last mailed one (the controller's
  // log was cleared or ran over since): all are pending.
  return 0;
}

}  // namespace

std::vector<EventResult> SelectPending(std::vector<EventResult> events, int64_t lastId,
                                       std::optional<int64_t> lastEpoch) {
  const auto first = static_cast<ptrdiff_t>(FirstPending(events, lastId, lastEpoch));
  events.erase(events.begin(), events.begin() + first);
  return events;
}

}  // namespace core
