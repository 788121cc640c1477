#pragma once
// Running norvexctl: its argument lists, one run with its output read as it
// arrives, and the events of one severity.

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "core/eventList.h"
#include "platform/process.h"

namespace core {

class MailConfiguration;

// The tool's argument lists, one per severity, and the table that picks one
// by lower-case keyword ("info", "warn", "warning", "error").
extern const std::vector<std::string> listInfoEvents;
extern const std::vector<std::string> listWarningEvents;
extern const std::vector<std::string> listErrorEvents;
extern const std::map<std::string, std::vector<std::string>, std::less<>> NorvexEventMap;

// Reads one JSON document from the tool's standard output as it arrives and
// returns the reader's error, if any. What it decodes stays with the reader.
using NorvexctlReader = std::function<norvex::Status(std::istream& out)>;

struct NorvexctlReply {
  // The tool's standard error; "Unmarshal Error" when the JSON was bad.
  std::string message;
  // Set when the tool could not run, failed, or its output did not decode;
  // the reader's result must not be used then.
  norvex::Status error;
};

// Runs norvexctl with `args` and hands its standard output to `read`. A run
// that fails (not found, refused, killed at a limit, non-zero exit) wins over
// whatever the reader made of the output.
NorvexctlReply NorvexctlCmd(const std::vector<std::string>& args, const NorvexctlReader& read,
                            const platform::RunLimits& limits = {});

// The controller's events at `severity` (the configuration's text, any
// letter case), with the tool bounded by `limits`. nullopt after a failure,
// an unknown severity or an empty answer ({}), each logged.
std::optional<std::vector<EventResult>> GetEventsBySeverity(std::string_view severity,
                                                            const platform::RunLimits& limits = {});

// The controller's events for the configured `event.severity`. An empty list
// means the tool listed none, or answered {}. A failure is logged, and its
// log message is the error's text.
norvex::Result<std::vector<EventResult>> GetNorvexEvents(const MailConfiguration& config);

}  // namespace core
