#pragma once
// The operating system behind one small interface, implemented once per OS
// (platform_posix.cpp, platform_windows.cpp). Text is UTF-8 everywhere; the
// Windows side converts to and from UTF-16 at this boundary.

#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "base/error.h"

namespace platform {

// The native folder separator: '\\' on Windows, '/' elsewhere.
extern const char kPathSeparator;

// dir + separator + name.
std::string JoinPath(std::string_view dir, std::string_view name);

// Install folders.
//   Windows: <Program Files>\Trevalon\conf and ...\logs, <Program Files>
//            being the folder the system reports (FOLDERID_ProgramFiles),
//            where the installer puts the product too; usually
//            "C:\Program Files\Trevalon\conf". "C:\Program Files" when the
//            system cannot say.
//   Linux:   $TREVALON_HOME/conf and $TREVALON_HOME/logs; the root is
//            /opt/trevalon when TREVALON_HOME is unset or empty.
std::string ConfigDir();
std::string LogsDir();
// The log file: LogsDir() + "\norvex_mail_notification.log" (Windows),
// LogsDir() + "/norvex_mail_notification.log" (Linux).
std::string LogFilePath();

// The environment variable's value, or nullopt when it is not set.
std::optional<std::string> GetEnv(std::string_view name);

// The process arguments after the program path, as UTF-8. On Windows they
// come from the UTF-16 command line; argc/argv are used elsewhere.
std::vector<std::string> CommandLineArgs(int argc, char** argv);

// The executable file name (no folder) of this process's parent.
[[nodiscard]] norvex::Result<std::string> ParentProcessName();

// The machine's host name without its domain.
[[nodiscard]] norvex::Result<std::string> HostName();

// Text of an OS error number (errno / GetLastError()), without a trailing
// line end.
std::string ErrorText(int code);

// The failure of the system call `call` with error number `code`:
// "<call>: <ErrorText(code)>", carrying the code.
norvex::Error SystemError(std::string_view call, int code);

// Writes all of `data` to standard output / standard error in as few system
// calls as possible (one, normally), bypassing C stdio buffers.
[[nodiscard]] norvex::Status WriteStdout(std::string_view data);
[[nodiscard]] norvex::Status WriteStderr(std::string_view data);

// Makes a write to a pipe whose reader is gone fail with an error instead of
// ending the process (POSIX: SIGPIPE is ignored; tools started later get the
// default back). Nothing to do on Windows.
// REQUIRES: called before any thread starts, so that every thread ignores it.
void IgnoreBrokenPipes();

// Ends the process at once with `status`, without running destructors.
[[noreturn]] void ExitProcess(int status);

}  // namespace platform
