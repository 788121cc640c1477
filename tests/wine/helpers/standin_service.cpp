// Stands in for the notifier as the installed service in installer tests.
// Under Wine the product's own service test answers false (Wine runs services
// outside session 0), so the product never stays running under the manager;
// this program does, through the product's dispatcher and handler.
//
//   standin_service --service   be the service norvex-mail-notification;
//                               logs\stand-in.log beside the bin folder gets
//                               "started <size of this .exe>" and "stopped"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "service/winService.h"
#include "logger/logger.h"
#include "platform/platform.h"
#include "platform/service.h"

namespace {

namespace fs = std::filesystem;

fs::path Self() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return fs::path(path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::CommandLineArgs(argc, argv);
  if (args.empty() || args[0] != "--service") return 2;
  const fs::path exe = Self();
  const fs::path log = exe.parent_path().parent_path() / "logs" / "stand-in.log";
  auto note = [&](const std::string& line) { std::ofstream(log, std::ios::app) << line << "\n"; };
  note("started " + std::to_string(fs::file_size(exe)));
  logger::New();
  service::WinService handler([&] { note("stopped"); });
  return platform::RunServiceDispatcher(service::kServiceName, handler) ? 1 : 0;
}
