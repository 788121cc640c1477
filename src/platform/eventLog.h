#pragma once
// Entries in the Windows Application log, under the source "Norvex Mail
// Notification" that the installer registers, where administrators and their
// monitoring look. Nothing is written elsewhere, and nothing before
// OpenEventSource: only the service writes entries.

#include <cstdint>
#include <string_view>

#include "base/error.h"

namespace platform {

enum class EventType { kInformation, kWarning, kError };

// The entries' ids: stable, listed in the README, each with its text in the
// executable's message table (src/resources/messages.mc).
enum EventId : uint32_t {
  kEventServiceStarted = 1000,  // information
  kEventServiceStopped = 1001,  // information
  kEventLogFileFailed = 1002,   // warning: the log file cannot be written
  kEventPollsFailing = 1003,    // error: the first failed poll of a spell
  kEventPollsRecovered = 1004,  // information: the poll that ends the spell
};

// Registers this process as the source of its entries. Windows only; nothing
// elsewhere.
[[nodiscard]] norvex::Status OpenEventSource();

// Writes one entry whose text is `text` (one insertion string). Does nothing
// until OpenEventSource has succeeded.
[[nodiscard]] norvex::Status WriteEvent(EventType type, EventId id, std::string_view text);

}  // namespace platform
