#pragma once
// The Windows service interface: the test that tells a service start from a
// console start, and the dispatcher that connects the process to the Service
// Control Manager and relays between it and a ServiceHandler.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/channel.h"
#include "base/error.h"

namespace platform {

// Service states, accepted controls and control commands: the Windows values.
enum ServiceState : uint32_t {
  kServiceStopped = 1,
  kServiceStartPending = 2,
  kServiceStopPending = 3,
  kServiceRunning = 4,
};
enum ServiceAccepts : uint32_t { kAcceptStop = 1, kAcceptShutdown = 4, kAcceptPreshutdown = 0x100 };
enum ServiceCommand : uint32_t {
  kControlStop = 1,
  kControlInterrogate = 4,
  kControlShutdown = 5,
  kControlPreshutdown = 0x0F,
};

// A status as the handler reports it.
struct ServiceStatus {
  uint32_t State = 0;
  uint32_t Accepts = 0;
  uint32_t CheckPoint = 0;
  uint32_t WaitHint = 0;
  uint32_t ProcessId = 0;
  uint32_t Win32ExitCode = 0;
  uint32_t ServiceSpecificExitCode = 0;
  bool operator==(const ServiceStatus&) const = default;
};

// A control request as the handler receives it.
struct ChangeRequest {
  uint32_t Cmd = 0;
  uint32_t EventType = 0;
  uintptr_t EventData = 0;
  ServiceStatus CurrentStatus;  // the last status the handler reported
  uintptr_t Context = 0;
};

// "{200 0 0 {4 5 0 0 0 0 0} 123456}"
std::string FormatChangeRequest(const ChangeRequest& r);

// The handler's result: whether `exitCode` is service-specific, and the code.
struct ServiceExit {
  bool serviceSpecific = false;
  uint32_t exitCode = 0;
};

class ServiceHandler {
 public:
  virtual ~ServiceHandler() = default;
  // Runs the service: reports statuses on `statuses` and acts on
  // `requests`, both unbuffered, until it decides to stop. Runs on a thread
  // of its own. A queue found closed means the manager is out of reach.
  virtual ServiceExit Execute(const std::vector<std::string>& args,
                              norvex::Channel<ChangeRequest>& requests,
                              norvex::Channel<ServiceStatus>& statuses) = 0;
};

// Whether this process was started by the Service Control Manager: its
// parent is "services.exe" in session 0. Always false outside Windows.
[[nodiscard]] norvex::Result<bool> IsWindowsService();

// Sets how long the manager waits, at a system shutdown, for the service
// `name` to stop after its preshutdown request (the system's default is 10 s).
// Needs the right to change the service's configuration, which the service's
// own account (LocalSystem) has. Does nothing outside Windows.
[[nodiscard]] norvex::Status SetPreshutdownTimeout(std::string_view name,
                                                   std::chrono::milliseconds timeout);

// Connects to the Service Control Manager as the service `name` and runs
// `handler` until the service has stopped. Returns an error when the process
// cannot connect (it was not started as a service). The manager is told
// "stopped" as soon as the handler returns.
[[nodiscard]] norvex::Status RunServiceDispatcher(std::string_view name, ServiceHandler& handler);

}  // namespace platform
