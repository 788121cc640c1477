#pragma once
// File-system failures made on purpose: while a FailFileCalls lives, every
// call of one kind ("open", "write", "sync", "close", "rename", "remove") on
// the files whose path holds a given part fails with a given system error.
// An open file counts from its open on. Other files, the log that tells of
// the failure among them, are left alone. One at a time.

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace testsupport {

// System error codes for the failures the tests make (errno values on
// POSIX, Windows error codes on Windows).
struct FaultErrors {
  int tooManyFiles;
  int diskFull;
  int io;
};
extern const FaultErrors kFaultErrors;

class FailFileCalls {
 public:
  FailFileCalls(const char* call, int error, std::string part);
  ~FailFileCalls();
  FailFileCalls(const FailFileCalls&) = delete;
  FailFileCalls& operator=(const FailFileCalls&) = delete;

  // How many calls failed so far.
  int failed() const;

  // For the per-OS hooks: whether this call on `path` (or on the open file
  // `file`) fails; counts it when it does. Opened and Closed track the
  // matching files that are open.
  static bool Fails(const char* call, std::string_view path);
  static bool Fails(const char* call, uintptr_t file);
  static void Opened(std::string_view path, uintptr_t file);
  static void Closed(uintptr_t file);
  static int error();

 private:
  // Swap the system's calls for the hooks, and back (per OS).
  static void Install();
  static void Restore();
  static bool Count(const char* call);

  struct State {
    std::string call;
    int error;
    std::string part;
    std::set<uintptr_t> files;
    int failed;
  };
  static inline std::mutex mu_;
  static inline State state_;
};

}  // namespace testsupport
