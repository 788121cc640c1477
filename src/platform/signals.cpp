/*
 * Maps stop signals to the names shown to users, and Windows console events to what the console
 * control handler does with them.
 */
#include "platform/signals.h"

namespace platform {

std::string_view StopSignalName(StopSignal signal) {
  switch (signal) {
    case StopSignal::Hangup: return "hangup";
    case StopSignal::Interrupt: return "interrupt";
    case StopSignal::Terminate: return "terminated";
    case StopSignal::Quit: return "quit";
    case StopSignal::Abort: return "aborted";
    case StopSignal::SegmentationFault: return "segmentation fault";
  }
  // Reached only for a value outside the enumerators, such as one cast from an int.
  return "unknown signal";
}

ConsoleAction ConsoleEventAction(uint32_t event, bool asService) {
  switch (event) {
    // These two keys interrupt whether or not the process runs as a service.
    case kCtrlC:
    case kCtrlBreak:
      return ConsoleAction::kInterrupt;
    case kConsoleClose:
    case kLogoff:
    case kShutdown:
      return asService ? ConsoleAction::kDefault : ConsoleAction::kTerminate;
    default:
      return ConsoleAction::kDefault;
  }
}

}  // namespace platform
