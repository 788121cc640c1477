// The event database against real SQLite files.
#include "core/dbHandle.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tempFolder.h"

namespace {

namespace fs = std::filesystem;

class EventDatabase : public testing::Test {
 protected:
  // Closes the core handle first and then every connection opened through Other. Both happen
  // before the members are destroyed, so no file is still open when TempFolder goes away with the
  // fixture.
  void TearDown() override {
    core::CloseDB();
    for (sqlite3* c : others_) sqlite3_close(c);
  }
  // Every test uses the same default file name inside its own temporary folder.
  // FailuresWrapSqlitesError passes another name so that a junk file can sit beside it.
  std::string Path(const char* name = "mdEvents.db") const { return (dir_ / name).string(); }

  // Another connection to the file, as another program would open it.
  sqlite3* Other(const std::string& path) {
    sqlite3* c = nullptr;
    // The handle is pushed even when this expectation fails, so TearDown still closes it;
    // sqlite3_close accepts a null pointer.
    EXPECT_EQ(sqlite3_open(path.c_str(), &c), SQLITE_OK);
    others_.push_back(c);
    return c;
  }
  static void Exec(sqlite3* c, const char* sql) {
    char* err = nullptr;
    // The error text from SQLite goes into the failure message, and sqlite3_free on the null
    // pointer left by a successful call does nothing.
    EXPECT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
  }
  // The first column of every row of `sql`, as text.
  static std::vector<std::string> Column(sqlite3* c, const char* sql) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(c, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(c);
    // The loop ends on SQLITE_DONE or on any error from sqlite3_step, so a failed query yields the
    // rows read so far.
    while (sqlite3_step(st) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
  }

  // folder_ must be declared before dir_, because dir_ is initialised from it and members are
  // built in declaration order.
  testsupport::TempFolder folder_{"norvex-db-"};
  fs::path dir_ = folder_.dir();
  std::vector<sqlite3*> others_;
};

TEST_F(EventDatabase, AFreshFileHoldsTheEmptyEventsTable) {
  ASSERT_EQ(core::InitDB(Path()), std::nullopt);
  sqlite3* c = Other(Path());
  // The schema text is compared byte for byte, including its tabs and line feeds, so any change to
  // the CREATE statement fails here.
  EXPECT_EQ(Column(c, "SELECT sql FROM sqlite_master WHERE name = 'events'"),
            std::vector<std::string>{
                "CREATE TABLE events (\n\t\tid INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                "\t\tepoch INTEGER NOT NULL,\n\t\tseverity TEXT NOT NULL,\n"
                "\t\tcomponent_type TEXT NOT NULL,\n\t\tcomponent_id INTEGER NOT NULL,\n"
                "\t\tdetail TEXT NOT NULL\n\t)"});
  // sqlite_sequence appears because the table uses AUTOINCREMENT; SQLite creates that table on its
  // own.
  EXPECT_EQ(Column(c, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            (std::vector<std::string>{"events", "sqlite_sequence"}));
  EXPECT_EQ(Column(c, "SELECT count(*) FROM events"), std::vector<std::string>{"0"});
}

TEST_F(EventDatabase, AnExistingEventsTableIsLeftAlone) {
  sqlite3* c = Other(Path());
  // The events table already exists here with a different layout and one row, before InitDB ever
  // runs.
  Exec(c, "CREATE TABLE events (note TEXT); INSERT INTO events VALUES ('kept')");
  ASSERT_EQ(core::InitDB(Path()), std::nullopt);
  EXPECT_EQ(Column(c, "SELECT sql FROM sqlite_master WHERE name = 'events'"),
            std::vector<std::string>{"CREATE TABLE events (note TEXT)"});
  EXPECT_EQ(Column(c, "SELECT note FROM events"), std::vector<std::string>{"kept"});
  // A second start finds the table and changes nothing either.
  core::CloseDB();
  ASSERT_EQ(core::InitDB(Path()), std::nullopt);
  EXPECT_EQ(Column(c, "SELECT note FROM events"), std::vector<std::string>{"kept"});
}

TEST_F(EventDatabase, OtherProgramsCanWriteWhileItIsOpen) {
  ASSERT_EQ(core::InitDB(Path()), std::nullopt);
  sqlite3* c = Other(Path());
  // The other connection can take an exclusive lock only if InitDB's connection holds no lock or
  // open transaction after it starts.
  Exec(c,
       "BEGIN EXCLUSIVE; INSERT INTO events (epoch, severity, component_type, component_id, "
       "detail) VALUES (1, 'INFO', 'VD', 0, 'x'); COMMIT");
  EXPECT_EQ(Column(c, "SELECT count(*) FROM events"), std::vector<std::string>{"1"});
}

TEST_F(EventDatabase, FailuresWrapSqlitesError) {
  {
    SCOPED_TRACE("not a database");
    // 8192 bytes of 'x' fill a file that SQLite rejects as not being a database.
    std::ofstream(Path("junk.db"), std::ios::binary) << std::string(8192, 'x');
    norvex::Status err = core::InitDB(Path("junk.db"));
    ASSERT_NE(err, std::nullopt);
    ASSERT_NE(err->cause, nullptr);
    EXPECT_EQ(err->cause->message, "file is not a database");
    // The outer message must contain SQLite's text, not only carry it in cause.
    EXPECT_NE(err->message.find(err->cause->message), std::string::npos);
  }
  {
    SCOPED_TRACE("missing folder");
    const std::string path = (dir_ / "no-such-folder" / "mdEvents.db").string();
    norvex::Status err = core::InitDB(path);
    ASSERT_NE(err, std::nullopt);
    ASSERT_NE(err->cause, nullptr);
    // InitDB must fail without creating the file or the folder.
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(EventDatabase, ALockHeldByAnotherConnectionEndsBusyAfterTheTimeout) {
  sqlite3* c = Other(Path());
  // The transaction stays open, so this connection keeps its lock while InitDB waits.
  Exec(c, "CREATE TABLE other (x); BEGIN EXCLUSIVE; INSERT INTO other VALUES (1)");
  // The 20 ms timeout keeps the expected busy failure short.
  norvex::Status err = core::InitDB(Path(), std::chrono::milliseconds(20));
  ASSERT_NE(err, std::nullopt);
  ASSERT_NE(err->cause, nullptr);
  EXPECT_EQ(err->cause->message, "database is locked");
  // After COMMIT the lock is released, so the same call with the same timeout succeeds.
  Exec(c, "COMMIT");
  EXPECT_EQ(core::InitDB(Path(), std::chrono::milliseconds(20)), std::nullopt);
}

TEST_F(EventDatabase, CloseWithoutOpenDoesNothing) {
  core::CloseDB();
  core::CloseDB();
}

}  // namespace
