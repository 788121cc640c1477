#pragma once
// Stop signals: the requests from outside to end the process in order.
//
// POSIX: hangup, interrupt, terminate, quit, abort and segmentation fault are
// blocked in the subscribing thread and every thread it starts afterwards, and
// WaitStopSignal takes them with sigwait. Only signals sent to the process
// (kill, the terminal, systemd) arrive that way: a fault the process causes
// itself (a bad memory access, abort()) is delivered to the faulting thread
// anyway and still ends the process.
// Windows: a console control handler maps each event by ConsoleEventAction.
// The terminate events never return to the system, so the process can finish
// its stop.
// The inbox holds one signal; a signal that finds it full is dropped.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class StopSignal { Hangup, Interrupt, Terminate, Quit, Abort, SegmentationFault };

// Windows console control events (the CTRL_*_EVENT values).
enum ConsoleEvent : uint32_t {
  kCtrlC = 0,
  kCtrlBreak = 1,
  kConsoleClose = 2,
  kLogoff = 5,
  kShutdown = 6,
};

// What the console control handler does with an event.
enum class ConsoleAction {
  kInterrupt,  // deliver interrupt; report the event handled
  kTerminate,  // deliver terminate; never return, so the stop can finish
  kDefault,    // leave the event to the next handler and at last the system's
};

// Ctrl+C and Ctrl+Break interrupt; in a console, close, log-off and shutdown
// terminate. A service leaves close, log-off and shutdown to the system: it
// gets the first two whenever any user logs off, and a service's default
// handler ignores them, while reporting one handled would have the system
// end the process; its stop and shutdown come from the Service Control
// Manager.
ConsoleAction ConsoleEventAction(uint32_t event, bool asService);

// Tells the console control handling whether the process runs as a Windows
// service (false until called). Nothing to do elsewhere.
void SetRunningAsService(bool asService);

// "hangup", "interrupt", "terminated", "quit", "aborted", "segmentation fault".
std::string_view StopSignalName(StopSignal signal);

// Routes the stop signals to WaitStopSignal for the rest of the process's
// life. Idempotent.
// REQUIRES (POSIX): called on the main thread before any other thread starts,
// since a thread started earlier keeps the signals unblocked and would take
// them with their default action.
void SubscribeStopSignals();

// Blocks until the next stop signal arrives.
// REQUIRES: SubscribeStopSignals() has run; one caller at a time.
StopSignal WaitStopSignal();

}  // namespace platform
