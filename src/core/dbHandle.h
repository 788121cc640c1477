#pragma once
// The event database: an SQLite file holding the (empty) events table, kept
// open while service mode runs.

#include <chrono>
#include <string>

#include "base/error.h"

namespace core {

// The statement that makes sure the events table exists.
extern const char* const kCreateEventsTable;

// Opens (creating if missing) the database `dbFile` read-write, serialized,
// with the given busy timeout, locking_mode NORMAL and synchronous NORMAL, and
// creates the events table unless a table of that name exists. The error
// wraps SQLite's (its cause holds SQLite's text). The handle is kept even
// after a failure; CloseDB releases it. Does not log.
[[nodiscard]] norvex::Status InitDB(const std::string& dbFile,
                      std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));

// Closes the handle that InitDB left, if any; a failure to close is ignored.
void CloseDB();

}  // namespace core
