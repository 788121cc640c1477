#pragma once
// Entry points for tests only; the product never calls them.

#include <string>

#include "platform/eventLog.h"

namespace logger {

// Closes the log file and drops file lines until New runs again.
void CloseFileLogForTesting();

// Puts another writer in place of the system's event log for the warning of
// a failing log file (nullptr: the system's again); returns the one before.
using EventWriter = void (*)(platform::EventType, platform::EventId, const std::string&);
EventWriter SetEventWriterForTesting(EventWriter writer);

}  // namespace logger
