/*
 * Renders a ChangeRequest as one line of text, with its current status nested in braces.
 */
#include "platform/service.h"

#include <fmt/format.h>

namespace platform {

std::string FormatChangeRequest(const ChangeRequest& r) {
  const ServiceStatus& s = r.CurrentStatus;
  // In fmt a doubled brace prints one literal brace.
  return fmt::format("{{{} {} {} {{{} {} {} {} {} {} {}}} {}}}", r.Cmd, r.EventType, r.EventData,
                     s.State, s.Accepts, s.CheckPoint, s.WaitHint, s.ProcessId, s.Win32ExitCode,
                     s.ServiceSpecificExitCode, r.Context);
}

}  // namespace platform
