#pragma once
// Controller events: running norvexctl, decoding its JSON, and selecting the
// events that are still to be mailed.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "platform/process.h"

namespace core {

class MailConfiguration;

// One controller event, in the tool's order (oldest first).
struct EventResult {
  int64_t Id = 0;
  int64_t Epoch = 0;  // seconds since 1970-01-01 00:00:00 UTC
  std::string Severity;
  std::string Component;
  int64_t ComponentId = 0;
  std::string Detail;
  bool operator==(const EventResult&) const = default;
};

// The events still to be mailed in one poll. MdEvents is never filled.
struct PendingEvents {
  std::vector<EventResult> NorvexEvents;
  std::vector<EventResult> MdEvents;
};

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

// The outcome of decoding the tool's event list.
struct DecodedEvents {
  std::vector<EventResult> events;
  bool empty_object = false;  // the document was {}
};

// Decodes an event list: {"Result":[{"Id":..,"Epoch":..,"Severity":..,
// "Component":..,"ComponentId":..,"Detail":..}, ...]}. Numbers are truncated
// toward zero and must fit a 64-bit integer. Either the whole list or an
// error: a syntax error ("invalid JSON: ...", also for numbers beyond a
// double), or output of another shape ("unexpected norvexctl output: ...").
// A syntax error anywhere wins over a shape error.
norvex::Result<DecodedEvents> DecodeEvents(std::istream& in);
norvex::Result<DecodedEvents> DecodeEvents(std::string_view json);

// The controller's events at `severity` (the configuration's text, any
// letter case), with the tool bounded by `limits`. nullopt after a failure,
// an unknown severity or an empty answer ({}), each logged.
std::optional<std::vector<EventResult>> GetEventsBySeverity(std::string_view severity,
                                                            const platform::RunLimits& limits = {});

// The controller's events for the configured `event.severity`, or nullopt
// after a failure (logged). An empty list means the tool listed none.
std::optional<std::vector<EventResult>> GetNorvexEvents(const MailConfiguration& config);

// The backward scan: the events after the last one (from the end) whose Id is
// at or below `lastId`; all of them when none is, since then every listed
// event is newer than the last mailed one. Logs one debug line per event it
// looks at.
std::vector<EventResult> EventsSanitize(const std::vector<EventResult>& events, int64_t lastId);

// The whole selection rule: -1 means nothing was mailed yet, so every event
// is pending; an unchanged newest Id means none is; a newest Id below lastId
// means the controller's numbering restarted, so every event is pending (and
// logged at info level); otherwise the scan above.
// Returns the index of the first pending event (events.size() when none).
size_t FirstPending(std::span<const EventResult> events, int64_t lastId);
// The pending events themselves, taken out of `events` without copies.
std::vector<EventResult> SelectPending(std::vector<EventResult> events, int64_t lastId);

}  // namespace core
