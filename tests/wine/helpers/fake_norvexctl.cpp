// A stand-in for norvexctl in the Windows tests: copied under the names the
// lookup should find (norvexctl.exe, norvexctl.com), it does what its first
// argument says:
//   whoami                  prints its own path
//   cwd                     prints its working folder
//   args A B ...            prints each argument as [A][B]... (quoting round trip)
//   exit N [OUT [ERR]]      writes OUT and ERR, then exits with code N (0x.. allowed)
//   sleep MS                sleeps
//   spawn-sleep MS          starts "sleep MS" as its own child, prints that child's
//                           process id and exits, the child keeping the pipes open
//   flood                   writes to standard output without end
//   err-then-out N          writes N bytes to standard error, then "end" to output
//   stdin                   reads standard input to its end and prints the count
// and with anything else ("list event -s INFO --format json") prints an event
// list with one event whose Detail holds the arguments.

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Narrow(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

void Write(DWORD which, const std::string& data) {
  HANDLE h = GetStdHandle(which);
  size_t done = 0;
  while (done < data.size()) {
    DWORD n = 0;
    if (!WriteFile(h, data.data() + done, static_cast<DWORD>(data.size() - done), &n, nullptr)) return;
    done += n;
  }
}

std::wstring Self() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, n);
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** wargv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(Narrow(wargv[i]));
  const std::string cmd = args.empty() ? "" : args[0];
  auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };

  if (cmd == "cwd") {
    wchar_t cwd[MAX_PATH];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH, cwd);
    Write(STD_OUTPUT_HANDLE, Narrow(std::wstring(cwd, n)));
  } else if (cmd == "whoami") {
    Write(STD_OUTPUT_HANDLE, Narrow(Self()));
  } else if (cmd == "args") {
    std::string out;
    for (size_t i = 1; i < args.size(); ++i) out += "[" + args[i] + "]";
    Write(STD_OUTPUT_HANDLE, out);
  } else if (cmd == "exit") {
    Write(STD_OUTPUT_HANDLE, arg(2));
    Write(STD_ERROR_HANDLE, arg(3));
    ExitProcess(static_cast<UINT>(std::strtoul(arg(1).c_str(), nullptr, 0)));
  } else if (cmd == "sleep") {
    Sleep(static_cast<DWORD>(std::strtoul(arg(1).c_str(), nullptr, 0)));
  } else if (cmd == "spawn-sleep") {
    std::wstring line = L"\"" + Self() + L"\" sleep " + std::wstring(wargv[2]);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(Self().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
      return 3;
    Write(STD_OUTPUT_HANDLE, std::to_string(pi.dwProcessId));
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  } else if (cmd == "flood") {
    const std::string block(65536, 'x');
    for (;;) Write(STD_OUTPUT_HANDLE, block);
  } else if (cmd == "err-then-out") {
    Write(STD_ERROR_HANDLE, std::string(std::strtoul(arg(1).c_str(), nullptr, 0), 'e'));
    Write(STD_OUTPUT_HANDLE, "end");
  } else if (cmd == "stdin") {
    char buf[4096];
    DWORD n = 0, total = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buf, sizeof buf, &n, nullptr) && n > 0) total += n;
    Write(STD_OUTPUT_HANDLE, std::to_string(total));
  } else {
    std::string joined;
    for (const std::string& a : args) joined += (joined.empty() ? "" : " ") + a;
    Write(STD_OUTPUT_HANDLE,
          R"({"Result":[{"Id":1,"Epoch":1700000000,"Severity":"INFO","Component":"Controller",)"
          R"("ComponentId":0,"Detail":")" + joined + R"("}]})");
  }
  LocalFree(wargv);
  return 0;
}
