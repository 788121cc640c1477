#pragma once
// Controller events: running norvexctl, decoding its JSON, and selecting the
// events that are still to be mailed.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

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

// The controller's events for the configured `event.severity`, or nullopt
// after a failure (logged). An empty list means the tool listed none.
std::optional<std::vector<EventResult>> GetNorvexEvents(const MailConfiguration& config);

// The pending tail of `events` after the last mailed id `lastId`.
std::vector<EventResult> EventsSanitize(const std::vector<EventResult>& events, int64_t lastId);

}  // namespace core
