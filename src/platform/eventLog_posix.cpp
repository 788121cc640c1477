/*
 * Event-log calls that do nothing and report success on POSIX.
 */
#include "platform/eventLog.h"

namespace platform {

norvex::Status OpenEventSource() { return std::nullopt; }

norvex::Status WriteEvent(EventType, EventId, std::string_view) { return std::nullopt; }

}  // namespace platform
