// Reads an .exe's resources the way Windows programs do, for the tests.
//
//   resource_probe version PATH          the fixed file and product versions,
//                                        then each string of the version
//                                        resource's first translation, as
//                                        "Name=value" lines
//   resource_probe message PATH ID TEXT  the message ID of PATH's message
//                                        table, formatted with TEXT as %1
//   resource_probe manifest PATH         the application manifest
//
// Everything goes to standard output as UTF-8; failures say "error <code>"
// and exit with status 1.

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/utf16_windows.h"

namespace {

using platform::Narrow;
using platform::Widen;

// GetLastError is read first, before any other call can change it, and the failure goes to
// standard output as "error WHAT CODE"; callers return the 1 as the exit status.
int Fail(const char* what) {
  std::printf("error %s %lu\n", what, GetLastError());
  return 1;
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string Version(DWORD ms, DWORD ls) {
  return std::to_string(HIWORD(ms)) + "." + std::to_string(LOWORD(ms)) + "." +
         std::to_string(HIWORD(ls)) + "." + std::to_string(LOWORD(ls));
}

int VersionInfo(const std::wstring& path) {
  DWORD ignored = 0;
  // A size of zero means there is no readable version resource; the handle out-parameter is not
  // used.
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return Fail("GetFileVersionInfoSizeW");
  std::vector<BYTE> data(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return Fail("GetFileVersionInfoW");

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root path "\\" yields the fixed-size VS_FIXEDFILEINFO block.
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length))
    return Fail("VerQueryValueW");
  Print("fixed file=" + Version(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + "\n");
  Print("fixed product=" + Version(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + "\n");

  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  // Translation is an array of language/code-page pairs; only the first pair is used, and a value
  // too short to hold one counts as a failure.
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation)
    return Fail("Translation");
  wchar_t block[64];
  // Each half is formatted as four lowercase hex digits; e.g. language 0x0409 and code page 0x04B0
  // give "\StringFileInfo\040904b0\".
  std::swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language,
                translation->codePage);
  Print("translation=" + Narrow(block) + "\n");
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                              L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    wchar_t* value = nullptr;
    // Missing or empty strings are skipped rather than failed; length counts the characters
    // including the terminating null, which length - 1 drops.
    if (VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(),
                       reinterpret_cast<void**>(&value), &length) &&
        length > 0)
      Print(Narrow(name) + "=" + Narrow(std::wstring(value, length - 1)) + "\n");
  }
  return 0;
}

int Message(const std::wstring& path, DWORD id, const std::wstring& text) {
  // Loading as a data file allows resources to be read without running the module's code.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return Fail("LoadLibraryExW");
  // With FORMAT_MESSAGE_ARGUMENT_ARRAY the arguments are read as an array of pointer-sized values,
  // so text is inserted as %1.
  DWORD_PTR args[] = {reinterpret_cast<DWORD_PTR>(text.c_str())};
  wchar_t* buffer = nullptr;
  // The system allocates buffer, which is released with LocalFree, and n is its length in
  // characters without the null; language 0 lets the lookup choose the language.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_ARGUMENT_ARRAY,
      module, id, 0, reinterpret_cast<wchar_t*>(&buffer), 0, reinterpret_cast<va_list*>(args));
  if (n == 0) {
    const int status = Fail("FormatMessageW");
    // The module is freed on this path too, after Fail has already read the error code.
    FreeLibrary(module);
    return status;
  }
  Print(Narrow(std::wstring(buffer, n)));
  LocalFree(buffer);
  FreeLibrary(module);
  return 0;
}

int Manifest(const std::wstring& path) {
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return Fail("LoadLibraryExW");
  // Only manifest ID 1 is looked up; a failure at find, load or lock is reported as a
  // FindResourceW failure.
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) {
    const int status = Fail("FindResourceW");
    FreeLibrary(module);
    return status;
  }
  // The resource bytes have no terminator, so SizeofResource bounds the copy, and they are printed
  // raw.
  Print(std::string(static_cast<const char*>(bytes), SizeofResource(module, found)));
  FreeLibrary(module);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // the texts' own line ends, unchanged
  const std::vector<std::string> args = platform::CommandLineArgs(argc, argv);
  // Each command needs an exact argument count; any other input gets the usage line and status 2,
  // unlike the status 1 of a failed lookup.
  if (args.size() == 2 && args[0] == "version") return VersionInfo(Widen(args[1]));
  if (args.size() == 4 && args[0] == "message")
    return Message(Widen(args[1]), static_cast<DWORD>(std::stoul(args[2])), Widen(args[3]));
  if (args.size() == 2 && args[0] == "manifest") return Manifest(Widen(args[1]));
  std::fprintf(stderr, "usage: resource_probe version PATH | message PATH ID TEXT | manifest PATH\n");
  return 2;
}
