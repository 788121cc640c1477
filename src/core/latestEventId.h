#pragma once
// The progress file (latest_event_id): the newest mailed event id, kept
// across restarts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace core {

// The progress record; -1 means nothing mailed yet. Epoch is the time of the
// last mailed event as the controller listed it: with it a controller whose
// numbering started again is told apart from one that only moved on, even
// when the new numbering has already reached EventId. Files written before it
// existed have none.
struct LatestEventId {
  int64_t MdEventId = -1;
  int64_t EventId = -1;
  std::optional<int64_t> Epoch = std::nullopt;
  bool operator==(const LatestEventId&) const = default;
};

// Loads the progress file (in the configuration folder by default). Always
// gives a record: what could not be read stays -1, and failures are logged.
LatestEventId LoadLatestEventId();
LatestEventId LoadLatestEventId(const std::string& dir);
// Replaces the progress file atomically. False, logged, when it failed.
bool UpdateLatestEventId(const LatestEventId& id);
bool UpdateLatestEventId(const LatestEventId& id, const std::string& dir);
// Removes the temporary files that a process killed inside
// UpdateLatestEventId left behind (platform::RemoveStaleTemporaries).
// Failures are ignored.
// REQUIRES: no other process writes the progress file (the instance lock).
void RemoveStaleLatestEventIdFiles();
void RemoveStaleLatestEventIdFiles(const std::string& dir);

// Decodes the JSON text of the progress file into `id`.
//
// The text must be one JSON value, with blanks, tabs and line ends allowed
// around it. A syntax error, or a top-level value other than an object or
// null, leaves `id` untouched and is returned. In an object, a key names a
// field when it equals the field's name, or else equals it without regard to
// ASCII letter case; other keys are skipped and a later duplicate wins. A
// field takes a JSON integer in the int64 range; null leaves it alone; any
// other value leaves it alone too, the other keys are still decoded, and the
// first such error is returned at the end.
[[nodiscard]] norvex::Status DecodeLatestEventId(std::string_view json, LatestEventId& id);

// The file's form: {"MdEventId":-1,"EventId":1234}, no blanks, no line end;
// with a known Epoch, {"MdEventId":-1,"EventId":1234,"Epoch":1678169109}.
std::string EncodeLatestEventId(const LatestEventId& id);

}  // namespace core
