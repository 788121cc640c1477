#include "platform/signals.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace platform {

namespace {

// The inbox: 0 when empty, else the signal plus one.
std::atomic<int> inbox{0};
HANDLE inboxEvent = nullptr;  // auto-reset; set when the inbox is filled
std::once_flag subscribed;

void Deliver(StopSignal signal) {
  int empty = 0;
  if (inbox.compare_exchange_strong(empty, static_cast<int>(signal) + 1)) SetEvent(inboxEvent);
}

// Runs on a thread the system starts for each event.
BOOL WINAPI OnConsoleControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      Deliver(StopSignal::Interrupt);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // Returning would let the system end the process at once; holding the
      // event keeps it alive until it exits by itself or the system's time
      // limit runs out.
      Deliver(StopSignal::Terminate);
      Sleep(INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void SubscribeStopSignals() {
  std::call_once(subscribed, [] {
    inboxEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  });
}

StopSignal WaitStopSignal() {
  for (;;) {
    WaitForSingleObject(inboxEvent, INFINITE);
    if (int taken = inbox.exchange(0); taken != 0) return static_cast<StopSignal>(taken - 1);
  }
}

}  // namespace platform
