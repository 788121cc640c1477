#include "platform/platform.h"
#include "platform/platformTestSeams.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <cstdio>
#include <mutex>

#include "platform/console_windows.h"
#include "platform/utf16_windows.h"

namespace platform {

const char kPathSeparator = '\\';

namespace {

// The Program Files folder the system reports (the 64-bit one, for this
// 64-bit program), as the installer's ProgramFiles64Folder is. Not the
// ProgramFiles variable: a process's environment can say anything.
std::string SystemProgramFiles() {
  PWSTR path = nullptr;
  std::string dir;
  // Not verified on disk: the answer is the registered folder either way.
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, KF_FLAG_DONT_VERIFY, nullptr, &path)))
    dir = Narrow(path);
  CoTaskMemFree(path);  // owed whether the call succeeded or not
  return dir.empty() ? "C:\\Program Files" : dir;
}

std::mutex programFilesMu;
std::optional<std::string> programFilesForTesting;  // guarded by programFilesMu

std::string InstallRoot() {
  static const std::string system = SystemProgramFiles();
  std::lock_guard lock(programFilesMu);
  return programFilesForTesting.value_or(system) + "\\Trevalon";
}

}  // namespace

std::string ConfigDir() { return InstallRoot() + "\\conf"; }
std::string LogsDir() { return InstallRoot() + "\\logs"; }
std::string LogFilePath() { return LogsDir() + "\\norvex_mail_notification.log"; }

void SetProgramFilesForTesting(std::optional<std::string> dir) {
  std::lock_guard lock(programFilesMu);
  programFilesForTesting = std::move(dir);
}

std::optional<std::string> GetEnv(std::string_view name) {
  std::wstring wname = Widen(name);
  DWORD n = GetEnvironmentVariableW(wname.c_str(), nullptr, 0);
  if (n == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(n, L'\0');
  n = GetEnvironmentVariableW(wname.c_str(), value.data(), n);
  value.resize(n);
  return Narrow(value);
}

std::vector<std::string> CommandLineArgs(int, char**) {
  std::vector<std::string> args;
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr) return args;
  for (int i = 1; i < argc; ++i) args.push_back(Narrow(argv[i]));
  LocalFree(argv);
  return args;
}

norvex::Result<std::string> ParentProcessName() {
  ScopedHandle snap(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snap.valid()) return norvex::Fail("CreateToolhelp32Snapshot", static_cast<int>(GetLastError()));
  const DWORD self = GetCurrentProcessId();
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  DWORD parent = 0;
  bool found = false;
  for (BOOL ok = Process32FirstW(snap.get(), &entry); ok; ok = Process32NextW(snap.get(), &entry)) {
    if (entry.th32ProcessID == self) {
      parent = entry.th32ParentProcessID;
      found = true;
      break;
    }
  }
  if (!found) return norvex::Fail("process not found in snapshot");
  entry.dwSize = sizeof entry;
  for (BOOL ok = Process32FirstW(snap.get(), &entry); ok; ok = Process32NextW(snap.get(), &entry)) {
    if (entry.th32ProcessID == parent) return Narrow(entry.szExeFile);
  }
  return norvex::Fail("parent process not found in snapshot");
}

norvex::Result<std::string> HostName() {
  wchar_t name[256];
  DWORD n = 256;
  if (!GetComputerNameExW(ComputerNameDnsHostname, name, &n)) {
    DWORD err = GetLastError();
    return norvex::Fail("GetComputerNameExW: " + ErrorText(static_cast<int>(err)), static_cast<int>(err));
  }
  std::string host = Narrow(std::wstring_view(name, n));
  return host.substr(0, host.find('.'));
}

std::string ErrorText(int code) {
  wchar_t* buf = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&buf), 0,
                           nullptr);
  // Codes such as HRESULTs and SECURITY_STATUS values read best in hex.
  if (n == 0 || buf == nullptr) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
    return std::string("Windows error ") + hex;
  }
  std::wstring text(buf, n);
  LocalFree(buf);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
    text.pop_back();
  return Narrow(text);
}

norvex::Status WriteToHandle(HANDLE h, std::string_view data) {
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return norvex::MakeError("no standard handle");
  const auto failed = [] {
    const DWORD err = GetLastError();
    return norvex::MakeError("write: " + ErrorText(static_cast<int>(err)), static_cast<int>(err));
  };
  DWORD mode = 0;
  if (GetConsoleMode(h, &mode)) {
    // Older consoles refuse the flag; they show the text, uncoloured tags and all.
    if (!(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING))
      SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    std::wstring text = Widen(data);
    for (std::wstring_view rest = text; !rest.empty();) {
      DWORD written = 0;
      if (!WriteConsoleW(h, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr))
        return failed();
      rest.remove_prefix(written);
    }
    return std::nullopt;
  }
  while (!data.empty()) {
    DWORD written = 0;
    if (!WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr))
      return failed();
    data.remove_prefix(written);
  }
  return std::nullopt;
}

static norvex::Status WriteAll(DWORD which, std::string_view data) {
  return WriteToHandle(GetStdHandle(which), data);
}

norvex::Status WriteStdout(std::string_view data) { return WriteAll(STD_OUTPUT_HANDLE, data); }
norvex::Status WriteStderr(std::string_view data) { return WriteAll(STD_ERROR_HANDLE, data); }

void IgnoreBrokenPipes() {}

// Ends the process at once, every thread with it, as _exit does on Linux.
// ExitProcess would end the other threads and then run the libraries'
// detach code; under Wine the other threads are ended asynchronously, so a
// thread could still be running, or be cut off inside the heap, while that
// code runs: a crash after a clean stop. Every file write has reached the
// system by now, and nothing is left to flush.
void ExitProcess(int status) {
  ::TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  ::ExitProcess(static_cast<UINT>(status));  // not reached
}

}  // namespace platform
