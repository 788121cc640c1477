// Custom actions of the installer (a DLL in the package's Binary table).
//
//   CheckService        immediate, before costing: sets NorvexServiceWasRunning
//                       when the service is running, so that the installation
//                       that stops it to replace the program starts it again,
//                       and NorvexServiceHasRecovery when it has failure
//                       actions, so that an upgrade keeps an administrator's.
//   SetServiceRecovery  deferred, as LocalSystem, after InstallServices:
//                       restart the service 60 s after its first and second
//                       failure, nothing after the third; a day without a
//                       failure starts the count again.
//
// Failure actions are set here and not through the MsiServiceConfigFailureActions
// table: Windows Installer's documentation of MsiConfigureServices says that
// table does not work as expected and points to a custom action instead.

#include <windows.h>
#include <msiquery.h>

#include <vector>

namespace {

constexpr wchar_t kService[] = L"norvex-mail-notification";
constexpr DWORD kResetSeconds = 24 * 60 * 60;
constexpr DWORD kRestartDelayMs = 60 * 1000;

class ServiceHandle {
 public:
  explicit ServiceHandle(SC_HANDLE h) : h_(h) {}
  ~ServiceHandle() {
    if (h_ != nullptr) CloseServiceHandle(h_);
  }
  ServiceHandle(const ServiceHandle&) = delete;
  ServiceHandle& operator=(const ServiceHandle&) = delete;
  SC_HANDLE get() const { return h_; }

 private:
  SC_HANDLE h_;
};

bool HasFailureActions(SC_HANDLE service) {
  DWORD needed = 0;
  QueryServiceConfig2W(service, SERVICE_CONFIG_FAILURE_ACTIONS, nullptr, 0, &needed);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  if (!QueryServiceConfig2W(service, SERVICE_CONFIG_FAILURE_ACTIONS, buffer.data(), needed, &needed))
    return false;
  const auto* actions = reinterpret_cast<const SERVICE_FAILURE_ACTIONSW*>(buffer.data());
  for (DWORD i = 0; i < actions->cActions; ++i)
    if (actions->lpsaActions[i].Type != SC_ACTION_NONE) return true;
  return false;
}

}  // namespace

// What the installation needs to know about the service before it changes
// anything. Properties stay unset when the service does not exist or cannot
// be asked; the action never fails the installation.
extern "C" __declspec(dllexport) UINT __stdcall CheckService(MSIHANDLE install) {
  ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (manager.get() == nullptr) return ERROR_SUCCESS;
  ServiceHandle service(
      OpenServiceW(manager.get(), kService, SERVICE_QUERY_STATUS | SERVICE_QUERY_CONFIG));
  if (service.get() == nullptr) return ERROR_SUCCESS;

  SERVICE_STATUS status{};
  if (QueryServiceStatus(service.get(), &status) && status.dwCurrentState != SERVICE_STOPPED &&
      status.dwCurrentState != SERVICE_STOP_PENDING)
    MsiSetPropertyW(install, L"NorvexServiceWasRunning", L"1");
  if (HasFailureActions(service.get())) MsiSetPropertyW(install, L"NorvexServiceHasRecovery", L"1");
  return ERROR_SUCCESS;
}

extern "C" __declspec(dllexport) UINT __stdcall SetServiceRecovery(MSIHANDLE) {
  ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (manager.get() == nullptr) return GetLastError();
  // SERVICE_START: a restart action needs it, or the manager refuses the change.
  ServiceHandle service(OpenServiceW(manager.get(), kService, SERVICE_CHANGE_CONFIG | SERVICE_START));
  if (service.get() == nullptr) return GetLastError();

  SC_ACTION steps[] = {{SC_ACTION_RESTART, kRestartDelayMs},
                       {SC_ACTION_RESTART, kRestartDelayMs},
                       {SC_ACTION_NONE, 0}};
  SERVICE_FAILURE_ACTIONSW actions{};
  actions.dwResetPeriod = kResetSeconds;
  actions.cActions = ARRAYSIZE(steps);
  actions.lpsaActions = steps;
  if (!ChangeServiceConfig2W(service.get(), SERVICE_CONFIG_FAILURE_ACTIONS, &actions))
    return GetLastError();
  return ERROR_SUCCESS;
}
