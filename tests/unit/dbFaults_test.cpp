// The event database when the file system fails: SQLite's own seam, a VFS
// wrapped around the system's, fails a chosen call, so root and
// administrators see the failures too.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/dbHandle.h"
#include "tempFolder.h"

namespace {

namespace fs = std::filesystem;

// Wraps the default VFS. While `failing` names a call ("open", "read",
// "write", "sync", "lock"), calls of that kind fail with `error`: from the
// `after`+1st such call on, or only that one when `once` is set.
struct FaultVfs {
  static inline sqlite3_vfs* real = nullptr;
  static inline std::string failing;
  static inline int error = SQLITE_IOERR;
  static inline int after = 0;
  static inline bool once = false;
  static inline int seen = 0;
  static inline int failed = 0;

  static void Fail(std::string call, int code, int afterCalls = 0, bool onlyOnce = false) {
    failing = std::move(call);
    error = code;
    after = afterCalls;
    once = onlyOnce;
    seen = failed = 0;
  }
  static void Heal() { failing.clear(); }

  static bool Fails(const char* call) {
    if (failing != call) return false;
    const int n = seen++;
    if (n < after || (once && n > after)) return false;
    ++failed;
    return true;
  }

  struct File {
    sqlite3_file base;
    sqlite3_file* real;  // allocated right after this struct
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* d, int n, sqlite3_int64 at) {
    return Fails("read") ? error : Real(f)->pMethods->xRead(Real(f), d, n, at);
  }
  static int Write(sqlite3_file* f, const void* d, int n, sqlite3_int64 at) {
    return Fails("write") ? error : Real(f)->pMethods->xWrite(Real(f), d, n, at);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
  }
  static int Sync(sqlite3_file* f, int flags) {
    return Fails("sync") ? error : Real(f)->pMethods->xSync(Real(f), flags);
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
  }
  static int Lock(sqlite3_file* f, int level) {
    return Fails("lock") ? error : Real(f)->pMethods->xLock(Real(f), level);
  }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
  }

  // Version 1 methods: no shared memory (WAL) or memory mapping, which the
  // notifier's rollback journal does not use.
  static inline const sqlite3_io_methods methods = {
      1,        Close,      Read,       Write,      Truncate,          Sync,
      FileSize, Lock,       Unlock,     CheckReservedLock,             FileControl,
      SectorSize, DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->base.pMethods = nullptr;
    if (Fails("open")) return SQLITE_CANTOPEN;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = real->xOpen(real, name, file->real, flags, outFlags);
    if (file->real->pMethods == nullptr) return rc;  // nothing to close
    file->base.pMethods = &methods;
    return rc;
  }
  static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
  }
  static int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
  }
  static int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
  }
  static int Randomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
  static int Sleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
  static int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
  static int GetLastError(sqlite3_vfs*, int n, char* out) {
    return real->xGetLastError != nullptr ? real->xGetLastError(real, n, out) : 0;
  }

  static inline sqlite3_vfs vfs{};

  // Makes the wrapper the default VFS, as InitDB uses it.
  static void Register() {
    if (real != nullptr) return;
    real = sqlite3_vfs_find(nullptr);
    vfs.iVersion = 1;
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = "norvex-faults";
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    ASSERT_EQ(sqlite3_vfs_register(&vfs, 1), SQLITE_OK);
  }
  static void Unregister() {
    if (real == nullptr) return;
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
    real = nullptr;
  }
};

class EventDatabaseFaults : public testing::Test {
 protected:
  void SetUp() override {
    FaultVfs::Register();
  }
  void TearDown() override {
    FaultVfs::Heal();
    core::CloseDB();
    FaultVfs::Unregister();
  }
  std::string Path() const { return (dir_ / "mdEvents.db").string(); }

  // Opens the file with the system's VFS, as another program would, and
  // returns the first column of `sql`'s rows.
  std::vector<std::string> Query(const char* sql) const {
    std::vector<std::string> out;
    sqlite3* c = nullptr;
    EXPECT_EQ(sqlite3_open_v2(Path().c_str(), &c, SQLITE_OPEN_READWRITE, FaultVfs::real->zName),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(c, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(c);
    while (sqlite3_step(st) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(c);
    return out;
  }
  void Exec(const char* sql) const {
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Path().c_str(), &c, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              FaultVfs::real->zName),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(c);
    sqlite3_close(c);
  }

  testsupport::TempFolder folder_{"norvex-dbfaults-"};
  fs::path dir_ = folder_.dir();
};

// Each failing call ends InitDB with SQLite's error as the cause; once the
// system is well again, the next start makes the table.
TEST_F(EventDatabaseFaults, AFailedCallIsReportedAndTheNextStartMakesTheTable) {
  const struct {
    const char* call;
    int code;
    const char* text;  // SQLite's text, the cause's message
  } cases[] = {
      {"open", SQLITE_CANTOPEN, "unable to open database file"},
      {"read", SQLITE_IOERR_READ, "disk I/O error"},
      {"write", SQLITE_IOERR_WRITE, "disk I/O error"},
      {"write", SQLITE_FULL, "database or disk is full"},
      {"sync", SQLITE_IOERR_FSYNC, "disk I/O error"},
      {"lock", SQLITE_IOERR_LOCK, "disk I/O error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.text);
    // A database another program filled: a fault must never cost its rows.
    std::error_code ec;
    fs::remove(Path(), ec);
    Exec("CREATE TABLE other (x); INSERT INTO other VALUES (1), (2)");
    FaultVfs::Fail(c.call, c.code);
    norvex::Status err = core::InitDB(Path());
    EXPECT_GE(FaultVfs::failed, 1);
    ASSERT_NE(err, std::nullopt);
    ASSERT_NE(err->cause, nullptr);
    EXPECT_EQ(err->cause->message, c.text);
    core::CloseDB();
    FaultVfs::Heal();

    EXPECT_EQ(Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Query("SELECT x FROM other"), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(core::InitDB(Path()), std::nullopt);
    core::CloseDB();
    EXPECT_EQ(Query("SELECT count(*) FROM events"), std::vector<std::string>{"0"});
  }
}

// A single write or sync failing at any point of the table's creation
// leaves a whole database: the old rows, and the table either made or not.
TEST_F(EventDatabaseFaults, OneFailureAnywhereInTheCreationLeavesTheFileWhole) {
  for (const char* call : {"write", "sync"}) {
    for (int n = 0;; ++n) {
      SCOPED_TRACE(std::string(call) + " number " + std::to_string(n + 1));
      std::error_code ec;
      fs::remove(Path(), ec);
      fs::remove(Path() + "-journal", ec);
      Exec("CREATE TABLE other (x); INSERT INTO other VALUES (1), (2)");
      FaultVfs::Fail(call, SQLITE_IOERR, n, /*onlyOnce=*/true);
      const bool failed = core::InitDB(Path()).has_value();
      core::CloseDB();
      const bool reached = FaultVfs::failed > 0;
      FaultVfs::Heal();
      EXPECT_EQ(failed, reached);
      EXPECT_EQ(Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
      EXPECT_EQ(Query("SELECT x FROM other"), (std::vector<std::string>{"1", "2"}));
      const std::vector<std::string> tables =
          Query("SELECT count(*) FROM sqlite_master WHERE name = 'events'");
      if (!failed) {
        EXPECT_EQ(tables, std::vector<std::string>{"1"});
      }
      if (!reached || n > 20) break;  // every call of this kind has failed once
    }
  }
}

}  // namespace
