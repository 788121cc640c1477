// Stands in for the Windows desktop shell: started as
//   explorer.exe PROGRAM [ARGUMENTS...]
// it runs the rest of its own command line as a child process with the same
// standard handles, waits for it and returns the child's exit code. The
// child then sees a parent named "explorer.exe".

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The command line after the first word, quoting kept as written. The first
// word follows the rules for a program name: quoted up to the next quote,
// otherwise up to the first blank.
std::wstring RestOfCommandLine(const wchar_t* line) {
  const wchar_t* p = line;
  if (*p == L'"') {
    ++p;
    while (*p != L'\0' && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p != L'\0' && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

void Inheritable(DWORD which) {
  HANDLE h = GetStdHandle(which);
  if (h != nullptr && h != INVALID_HANDLE_VALUE)
    SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
}

}  // namespace

int main() {
  std::wstring child = RestOfCommandLine(GetCommandLineW());
  if (child.empty()) {
    std::fputs("usage: explorer.exe PROGRAM [ARGUMENTS...]\n", stderr);
    return 2;
  }
  Inheritable(STD_INPUT_HANDLE);
  Inheritable(STD_OUTPUT_HANDLE);
  Inheritable(STD_ERROR_HANDLE);

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, child.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                      &pi)) {
    std::fprintf(stderr, "explorer.exe: CreateProcessW failed: %lu\n", GetLastError());
    return 2;
  }
  CloseHandle(pi.hThread);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}
