// Drives the service dispatcher and WinService through the real Service
// Control Manager, which the product itself only reaches from session 0.
//
//   svc_harness run NAME REPORT      be the service NAME: run the dispatcher
//                                    with a WinService whose work ends 3 s
//                                    after the cancel; REPORT gets a line for
//                                    the service test's answer, the shutdown
//                                    time-out's setting, the cancel, the end
//                                    of the work and the dispatcher's outcome
//   svc_harness control NAME CODE    send control CODE; prints "ok" or the error
//   svc_harness query NAME           prints "state accepts win32 specific
//                                    checkpoint waithint"
//   svc_harness preshutdown NAME     prints the preshutdown time-out in ms
//   svc_harness is-service           prints the service test's answer

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <fstream>
#include <mutex>
#include <string>

#include "service/winService.h"
#include "logger/logger.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/utf16_windows.h"

namespace {

std::string Answer(const norvex::Result<bool>& r) {
  if (!r) return "error " + r.error().message;
  return *r ? "true" : "false";
}

int Run(const std::string& name, const std::string& reportPath) {
  std::mutex mu;
  auto report = [&](const std::string& line) {
    std::lock_guard lock(mu);
    std::ofstream(reportPath, std::ios::app) << line << "\n";
  };
  report("service test: " + Answer(platform::IsWindowsService()));
  std::promise<bool> cancelled;  // true: by the handler
  // Work that needs a while to end after the cancel, as a poll in progress does.
  std::future<void> ended = std::async(std::launch::async, [&, cancel = cancelled.get_future()]() mutable {
    if (!cancel.get()) return;
    Sleep(3000);
    report("work ended");
  });
  service::WinService handler(
      [&] {
        report("cancel");
        cancelled.set_value(true);
      },
      {},
      [&](std::chrono::milliseconds wait) {
        return ended.wait_for(wait) == std::future_status::ready;
      },
      [&] {
        norvex::Status st = platform::SetPreshutdownTimeout(name, service::kPreshutdownTimeout);
        report(st ? "preshutdown time-out: " + st->message : "preshutdown time-out set");
        return st;
      });
  norvex::Status err = platform::RunServiceDispatcher(name, handler);
  report(err ? "dispatcher failed: " + err->message : "dispatcher returned");
  if (err) cancelled.set_value(false);  // the work thread must end before exit
  return 0;
}

struct ServiceHandles {
  SC_HANDLE manager = nullptr, service = nullptr;
  ~ServiceHandles() {
    if (service) CloseServiceHandle(service);
    if (manager) CloseServiceHandle(manager);
  }
};

bool Open(ServiceHandles& h, const std::string& name, DWORD access) {
  h.manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (h.manager) h.service = OpenServiceW(h.manager, platform::Widen(name).c_str(), access);
  if (h.service) return true;
  std::printf("error %lu\n", GetLastError());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::CommandLineArgs(argc, argv);
  const std::string cmd = args.empty() ? "" : args[0];
  logger::New();
  if (cmd == "run" && args.size() == 3) return Run(args[1], args[2]);
  if (cmd == "is-service") {
    std::printf("%s\n", Answer(platform::IsWindowsService()).c_str());
    return 0;
  }
  if (cmd == "control" && args.size() == 3) {
    ServiceHandles h;
    if (!Open(h, args[1], SERVICE_ALL_ACCESS)) return 1;
    SERVICE_STATUS status{};
    if (ControlService(h.service, static_cast<DWORD>(std::stoul(args[2])), &status))
      std::printf("ok\n");
    else
      std::printf("error %lu\n", GetLastError());
    return 0;
  }
  if (cmd == "query" && args.size() == 2) {
    ServiceHandles h;
    if (!Open(h, args[1], SERVICE_QUERY_STATUS)) return 1;
    SERVICE_STATUS s{};
    if (!QueryServiceStatus(h.service, &s)) {
      std::printf("error %lu\n", GetLastError());
      return 1;
    }
    std::printf("%lu %lu %lu %lu %lu %lu\n", s.dwCurrentState, s.dwControlsAccepted,
                s.dwWin32ExitCode, s.dwServiceSpecificExitCode, s.dwCheckPoint, s.dwWaitHint);
    return 0;
  }
  if (cmd == "preshutdown" && args.size() == 2) {
    ServiceHandles h;
    if (!Open(h, args[1], SERVICE_QUERY_CONFIG)) return 1;
    SERVICE_PRESHUTDOWN_INFO info{};
    DWORD needed = 0;
    if (!QueryServiceConfig2W(h.service, SERVICE_CONFIG_PRESHUTDOWN_INFO,
                              reinterpret_cast<BYTE*>(&info), sizeof info, &needed)) {
      std::printf("error %lu\n", GetLastError());
      return 1;
    }
    std::printf("%lu\n", info.dwPreshutdownTimeout);
    return 0;
  }
  std::fprintf(stderr, "usage: svc_harness run NAME REPORT | control NAME CODE | query NAME | "
                       "preshutdown NAME | is-service\n");
  return 2;
}
