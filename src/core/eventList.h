#pragma once
// The controller's event list: its records and the decoding of the tool's
// JSON.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace core {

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
[[nodiscard]] norvex::Result<DecodedEvents> DecodeEvents(std::istream& in);
[[nodiscard]] norvex::Result<DecodedEvents> DecodeEvents(std::string_view json);

}  // namespace core
