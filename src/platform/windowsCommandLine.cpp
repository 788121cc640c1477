#include "platform/windowsCommandLine.h"

#include <cctype>
#include <optional>
#include <utility>

#include "base/text.h"
#include "platform/processSystem.h"

namespace platform::wincmd {

namespace {

bool IsSlash(char c) { return c == '\\' || c == '/'; }

// "C:\x" and "\\server\share\x" are absolute; "x", ".\x", "\x" and "C:x" are not.
bool IsAbs(std::string_view p) {
  if (p.size() >= 2 && IsSlash(p[0]) && IsSlash(p[1])) return true;
  return p.size() >= 3 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' &&
         IsSlash(p[2]);
}

std::string Join(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && !IsSlash(path.back())) path += '\\';
  return path + std::string(name);
}

// PATH's folders; a ';' inside double quotes belongs to the folder name.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> dirs;
  if (list.empty()) return dirs;
  std::string dir;
  bool quoted = false;
  for (char c : list) {
    if (c == '"') quoted = !quoted;
    else if (c == ';' && !quoted) dirs.push_back(std::exchange(dir, {}));
    else dir += c;
  }
  dirs.push_back(dir);
  return dirs;
}

// The executable extensions, lower-cased and with their dots.
std::vector<std::string> Extensions(const std::string& list) {
  if (list.empty()) return {".com", ".exe", ".bat", ".cmd"};
  std::vector<std::string> exts;
  size_t start = 0;
  for (;;) {
    size_t end = list.find(';', start);
    std::string ext = norvex::LowerAscii(list.substr(start, end - start));
    if (!ext.empty()) exts.push_back(ext.front() == '.' ? ext : "." + ext);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return exts;
}

// The first of `base` + extension that is a file.
std::optional<std::string> FindExecutable(const std::string& base,
                                          const std::vector<std::string>& exts,
                                          const Search& search) {
  for (const std::string& ext : exts)
    if (search.is_file(base + ext)) return base + ext;
  return std::nullopt;
}

}  // namespace

norvex::Result<std::string> LookPath(std::string_view name, const Search& search) {
  const std::string file(name);
  const std::vector<std::string> exts = Extensions(search.pathext);
  if (file.find_first_of(":\\/") != std::string::npos) {
    if (auto f = FindExecutable(file, exts, search)) return *f;
    return std::unexpected(ExecError(file, "file does not exist"));
  }
  // The current folder first, as cmd.exe does; a match there is only noted,
  // since running whatever sits in the current folder is how tools get
  // hijacked.
  std::optional<std::string> dot;
  if (search.current_dir) dot = FindExecutable(".\\" + file, exts, search);
  const auto refused = [&] {
    return std::unexpected(
        ExecError(file, "cannot run executable found relative to current directory"));
  };
  const auto searchIn = [&](const std::string& path) -> std::optional<norvex::Result<std::string>> {
    for (const std::string& dir : SplitList(path)) {
      std::optional<std::string> found = FindExecutable(Join(dir, file), exts, search);
      if (!found) continue;
      if (!IsAbs(*found) || (dot && !search.same_file(*dot, *found))) return refused();
      return *found;
    }
    return std::nullopt;
  };
  if (auto found = searchIn(search.path)) return *found;
  if (search.stored_path) {
    if (const std::optional<std::string> stored = search.stored_path();
        stored && *stored != search.path) {
      if (auto found = searchIn(*stored)) return *found;
    }
  }
  if (dot) return refused();
  return std::unexpected(ExecError(file, "executable file not found in %PATH%"));
}

bool IsBatch(std::string_view path) {
  std::string lower = norvex::LowerAscii(path);
  return lower.ends_with(".bat") || lower.ends_with(".cmd");
}

std::string CommandLine(std::string_view program, const std::vector<std::string>& args) {
  std::string line = "\"" + std::string(program) + "\"";
  for (const std::string& arg : args) {
    line += ' ';
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == arg.npos) {
      line += arg;
      continue;
    }
    line += '"';
    size_t slashes = 0;
    for (char c : arg) {
      if (c == '\\') {
        ++slashes;
        continue;
      }
      // Backslashes double only where a quote follows them.
      line.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
      slashes = 0;
      line += c;
    }
    line.append(2 * slashes, '\\');
    line += '"';
  }
  return line;
}

// A batch file runs in cmd.exe, which reads the whole line with its own rules:
// started the documented way ("cmd.exe /c"), with no AutoRun commands and no
// delayed expansion, and with every argument that is not a plain word quoted.
// '"' and '%' cannot be passed safely at all (cmd expands %...% even inside
// quotes), so they are refused rather than risk running a command.
norvex::Result<std::string> BatchCommandLine(std::string_view cmd, const std::string& path,
                                             const std::vector<std::string>& args) {
  auto unsafe = [](std::string_view s) { return s.find_first_of("\"%\r\n") != s.npos; };
  if (unsafe(path)) return norvex::Fail("fork/exec " + path + ": batch file path holds '\"' or '%'");
  std::string line = "\"" + path + "\"";
  for (const std::string& arg : args) {
    if (unsafe(arg) || arg.find('\0') != arg.npos)
      return norvex::Fail("fork/exec " + path + ": argument " + norvex::Quote(arg) +
                          " cannot be passed to a batch file safely");
    bool plain = !arg.empty();
    for (char c : arg)
      plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c < 0 ||
                        std::string_view("-_.:/\\+@").find(c) != std::string_view::npos);
    line += plain ? " " + arg : " \"" + arg + "\"";
  }
  // /s: strip exactly the outer quotes and keep the rest as it stands.
  return "\"" + std::string(cmd) + "\" /d /e:ON /v:OFF /s /c \"" + line + "\"";
}

}  // namespace platform::wincmd
