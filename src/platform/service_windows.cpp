#include "platform/service.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/platform.h"
#include "platform/utf16_windows.h"

namespace platform {

namespace {

constexpr NTSTATUS kStatusInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);
constexpr SYSTEM_INFORMATION_CLASS kSystemProcessInformation = static_cast<SYSTEM_INFORMATION_CLASS>(5);
constexpr size_t kFirstProcessListSize = 1024 * 264;  // 1,024 entries of 264 bytes
// The handler finds its state in `relay`, not in the context it is handed;
// the value is fixed so that every release registers the same one.
constexpr uintptr_t kRequestContext = 123456;

norvex::Error NtError(const char* call, NTSTATUS status) {
  const int code = static_cast<int>(RtlNtStatusToDosError(status));
  return norvex::MakeError(std::string(call) + ": " + ErrorText(code), code);
}

// The one service of this process, reached from the manager's callbacks.
struct Relay {
  std::wstring name;
  ServiceHandler* handler = nullptr;
  norvex::Channel<ChangeRequest> requests;
  norvex::Channel<ServiceStatus> statuses;
  SERVICE_STATUS_HANDLE statusHandle = nullptr;
  std::mutex mu;
  ServiceStatus current;  // the last status reported, guarded by mu
};
Relay* relay = nullptr;

BOOL Report(SERVICE_STATUS_HANDLE handle, const ServiceStatus& s, ServiceExit exit) {
  SERVICE_STATUS t{};
  t.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  t.dwCurrentState = s.State;
  if (s.Accepts & kAcceptStop) t.dwControlsAccepted |= SERVICE_ACCEPT_STOP;
  if (s.Accepts & kAcceptShutdown) t.dwControlsAccepted |= SERVICE_ACCEPT_SHUTDOWN;
  if (s.Accepts & kAcceptPreshutdown) t.dwControlsAccepted |= SERVICE_ACCEPT_PRESHUTDOWN;
  if (exit.exitCode == 0) {
    t.dwWin32ExitCode = NO_ERROR;
  } else if (exit.serviceSpecific) {
    t.dwWin32ExitCode = ERROR_SERVICE_SPECIFIC_ERROR;
    t.dwServiceSpecificExitCode = exit.exitCode;
  } else {
    t.dwWin32ExitCode = exit.exitCode;
  }
  t.dwCheckPoint = s.CheckPoint;
  t.dwWaitHint = s.WaitHint;
  return SetServiceStatus(handle, &t);
}

// Called by the manager; returns once the handler has taken the request (or
// at once when the handler has ended).
DWORD WINAPI ControlHandler(DWORD control, DWORD eventType, LPVOID eventData, LPVOID context) {
  ChangeRequest request;
  request.Cmd = control;
  request.EventType = eventType;
  request.EventData = reinterpret_cast<uintptr_t>(eventData);
  request.Context = reinterpret_cast<uintptr_t>(context);
  {
    std::lock_guard lock(relay->mu);
    request.CurrentStatus = relay->current;
  }
  (void)relay->requests.Send(request);
  return NO_ERROR;
}

void WINAPI ServiceMain(DWORD argc, LPWSTR* argv) {
  Relay& r = *relay;
  std::vector<std::string> args;
  for (DWORD i = 0; i < argc; ++i) args.push_back(Narrow(argv[i]));

  r.statusHandle = RegisterServiceCtrlHandlerExW(r.name.c_str(), ControlHandler,
                                                 reinterpret_cast<LPVOID>(kRequestContext));
  if (r.statusHandle == nullptr) {
    // Nothing can reach the manager. Closed queues tell the handler so, and
    // it stops the run instead of polling unnoticed.
    r.requests.Close();
    r.statuses.Close();
    (void)r.handler->Execute(args, r.requests, r.statuses);
    return;
  }

  ServiceExit exit;
  std::thread run([&] {
    exit = r.handler->Execute(args, r.requests, r.statuses);
    r.statuses.Close();
  });
  constexpr ServiceExit kRunning{true, 0};
  std::optional<DWORD> failure;
  while (std::optional<ServiceStatus> status = r.statuses.Receive()) {
    if (!Report(r.statusHandle, *status, kRunning)) {
      failure = GetLastError();
      break;
    }
    std::lock_guard lock(r.mu);
    r.current = *status;
  }
  // Ends any wait of the handler when the relay broke off, and any later
  // control request.
  r.requests.Close();
  r.statuses.Close();
  run.join();
  if (failure) exit = ServiceExit{true, *failure != 0 ? *failure : ERROR_EXCEPTION_IN_SERVICE};
  // The last touch of the relay: once the manager sees "stopped", the
  // dispatcher returns and the relay goes away.
  Report(r.statusHandle, ServiceStatus{.State = kServiceStopped}, exit);
}

}  // namespace

norvex::Result<bool> IsWindowsService() {
  PROCESS_BASIC_INFORMATION basic{};
  NTSTATUS status = NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation,
                                              &basic, sizeof basic, nullptr);
  if (!NT_SUCCESS(status)) return std::unexpected(NtError("NtQueryInformationProcess", status));
  const uintptr_t parent = basic.InheritedFromUniqueProcessId;

  std::vector<unsigned char> list(kFirstProcessListSize);
  for (;;) {
    ULONG needed = 0;
    status = NtQuerySystemInformation(kSystemProcessInformation, list.data(),
                                      static_cast<ULONG>(list.size()), &needed);
    if (status != kStatusInfoLengthMismatch) break;
    // The list may grow between two calls: never ask with the same size twice.
    list.resize(std::max<size_t>(needed, list.size() + list.size() / 2));
  }
  if (!NT_SUCCESS(status)) return std::unexpected(NtError("NtQuerySystemInformation", status));

  for (size_t offset = 0;;) {
    const auto* p = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + offset);
    if (reinterpret_cast<uintptr_t>(p->UniqueProcessId) == parent) {
      const std::wstring_view image(p->ImageName.Buffer, p->ImageName.Length / sizeof(wchar_t));
      return p->SessionId == 0 &&
             CompareStringOrdinal(image.data(), static_cast<int>(image.size()), L"services.exe",
                                  -1, TRUE) == CSTR_EQUAL;
    }
    if (p->NextEntryOffset == 0) return false;
    offset += p->NextEntryOffset;
  }
}

norvex::Status SetPreshutdownTimeout(std::string_view name, std::chrono::milliseconds timeout) {
  const auto fail = [](const char* call) { return SystemError(call, static_cast<int>(GetLastError())); };
  SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
  if (manager == nullptr) return fail("OpenSCManager");
  SC_HANDLE service = OpenServiceW(manager, Widen(name).c_str(), SERVICE_CHANGE_CONFIG);
  if (service == nullptr) {
    norvex::Error e = fail("OpenService");
    CloseServiceHandle(manager);
    return e;
  }
  SERVICE_PRESHUTDOWN_INFO info{static_cast<DWORD>(timeout.count())};
  norvex::Status result;
  if (!ChangeServiceConfig2W(service, SERVICE_CONFIG_PRESHUTDOWN_INFO, &info)) {
    result = fail("ChangeServiceConfig2");
  }
  CloseServiceHandle(service);
  CloseServiceHandle(manager);
  return result;
}

norvex::Status RunServiceDispatcher(std::string_view name, ServiceHandler& handler) {
  Relay r;
  r.name = Widen(name);
  r.handler = &handler;
  relay = &r;
  SERVICE_TABLE_ENTRYW table[] = {{r.name.data(), ServiceMain}, {nullptr, nullptr}};
  const BOOL ok = StartServiceCtrlDispatcherW(table);
  const DWORD err = GetLastError();
  relay = nullptr;
  if (!ok) return norvex::MakeError(ErrorText(static_cast<int>(err)), static_cast<int>(err));
  return std::nullopt;
}

}  // namespace platform
