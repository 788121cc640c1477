#pragma once
// Stop signals: the requests from outside to end the process in order.
//
// POSIX: hangup, interrupt, terminate, quit, abort and segmentation fault are
// blocked in the subscribing thread and every thread it starts afterwards, and
// WaitStopSignal takes them with sigwait. Only signals sent to the process
// (kill, the terminal, systemd) arrive that way: a fault the process causes
// itself (a bad memory access, abort()) is delivered to the faulting thread
// anyway and still ends the process.
// Windows: a console control handler turns Ctrl+C and Ctrl+Break into
// interrupt and console close, log-off and shutdown into terminate. The
// latter never return to the system, so the process can finish its stop.
// The inbox holds one signal; a signal that finds it full is dropped.

#include <optional>
#include <string_view>

namespace platform {

enum class StopSignal { Hangup, Interrupt, Terminate, Quit, Abort, SegmentationFault };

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
