#include "core/dbHandle.h"

#include <sqlite3.h>

namespace core {

const char* const kCreateEventsTable =
    "CREATE TABLE IF NOT EXISTS events (\n"
    "\t\tid INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "\t\tepoch INTEGER NOT NULL,\n"
    "\t\tseverity TEXT NOT NULL,\n"
    "\t\tcomponent_type TEXT NOT NULL,\n"
    "\t\tcomponent_id INTEGER NOT NULL,\n"
    "\t\tdetail TEXT NOT NULL\n"
    "\t)";

namespace {

// Filled by InitDB and cleared by CloseDB; nullptr means no database is open.
sqlite3* db = nullptr;

// SQLite's error as the cause, under a text that names the step.
norvex::Error SqliteError(const char* step, sqlite3* handle) {
  // sqlite3_open_v2 leaves a null handle only when it cannot allocate one, so the text then falls
  // back to out of memory and the cause carries no system errno.
  const char* text = handle != nullptr ? sqlite3_errmsg(handle) : "out of memory";
  norvex::Error cause = norvex::MakeError(text, handle != nullptr ? sqlite3_system_errno(handle) : 0);
  return norvex::WrapError(std::string(step) + ": " + text, std::move(cause));
}

}  // namespace

norvex::Status InitDB(const std::string& dbFile, std::chrono::milliseconds busyTimeout) {
  // Closing first keeps a repeated InitDB from leaving the earlier handle open.
  CloseDB();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(dbFile.c_str(), &db, flags, nullptr) != SQLITE_OK)
    return SqliteError("open event database", db);
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
  const char* settings = "PRAGMA locking_mode = NORMAL; PRAGMA synchronous = NORMAL;";
  if (sqlite3_exec(db, settings, nullptr, nullptr, nullptr) != SQLITE_OK)
    return SqliteError("configure event database", db);
  if (sqlite3_exec(db, kCreateEventsTable, nullptr, nullptr, nullptr) != SQLITE_OK)
    return SqliteError("create events table", db);
  return std::nullopt;
}

void CloseDB() {
  if (db == nullptr) return;
  (void)sqlite3_close_v2(db);
  db = nullptr;
}

}  // namespace core
