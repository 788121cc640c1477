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

std::atomic<bool> runningAsService{false};

// Runs on a thread the system starts for each event.
BOOL WINAPI OnConsoleControl(DWORD event) {
  switch (ConsoleEventAction(event, runningAsService.load())) {
    case ConsoleAction::kInterrupt:
      Deliver(StopSignal::Interrupt);
      return TRUE;
    case ConsoleAction::kTerminate:
      // Returning would let the system end the process at once; holding the
      // event keeps it alive until it exits by itself or the system's time
      // limit runs out.
      Deliver(StopSignal::Terminate);
      Sleep(INFINITE);
      return TRUE;
    case ConsoleAction::kDefault:
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void SubscribeStopSignals() {
  std::call_once(subscribed, [] {
    inboxEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  });
}

void SetRunningAsService(bool asService) { runningAsService = asService; }

StopSignal WaitStopSignal() {
  for (;;) {
    WaitForSingleObject(inboxEvent, INFINITE);
    if (int taken = inbox.exchange(0); taken != 0) return static_cast<StopSignal>(taken - 1);
  }
}

}  // namespace platform
