#pragma once
// How Windows finds a program and passes it its arguments, as pure functions,
// so the rules are tested on every platform; process_windows.cpp supplies the
// environment and the file system.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace platform::wincmd {

// What the search looks at.
struct Search {
  std::string path;     // PATH
  std::string pathext;  // PATHEXT; empty or unset: ".com;.exe;.bat;.cmd"
  // The current folder is searched first, unless NoDefaultCurrentDirectoryInExePath
  // is set (to anything).
  bool current_dir = true;
  // True when `path` names an existing file that is not a folder.
  std::function<bool(const std::string& path)> is_file;
  // True when both paths name the same file.
  std::function<bool(const std::string& a, const std::string& b)> same_file;
  // The machine's PATH as it is stored now, read only when `path` leads
  // nowhere: a service keeps the PATH it had when the system started, so a
  // tool installed since is found only this way until the next restart.
  std::function<std::optional<std::string>()> stored_path = {};
};

// The program `name` runs as (see LookPath in process.h): the name with each
// PATHEXT extension in the current folder ("." + '\\' + name) and then in each
// PATH folder, and then in each folder of the stored PATH; the first folder
// with a match decides. A name holding ':', '\\' or '/' is only tried with
// the extensions.
[[nodiscard]] norvex::Result<std::string> LookPath(std::string_view name, const Search& search);

// True for a .bat or .cmd file, which only cmd.exe can run.
bool IsBatch(std::string_view path);

// The command line that starts `program` with `args`, each argument quoted
// the way CommandLineToArgvW and the C runtime read it back.
std::string CommandLine(std::string_view program, const std::vector<std::string>& args);

// The command line that runs the batch file `path` with `args` through
// `cmd` (cmd.exe's path): "cmd.exe" /d /e:ON /v:OFF /s /c ""path" args".
// Error "fork/exec <path>: ..." when the path or an argument holds '"', '%'
// or a line break (or an argument a NUL), which cmd.exe cannot take safely.
[[nodiscard]] norvex::Result<std::string> BatchCommandLine(std::string_view cmd, const std::string& path,
                                             const std::vector<std::string>& args);

}  // namespace platform::wincmd
