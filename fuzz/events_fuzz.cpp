// The tool's event list and the selection of pending events. The first line
// is the progress file, whose EventId is the stored id the selection uses;
// the rest is the tool's output.

#include <sstream>

#include "core/eventHandle.h"
#include "core/eventSelect.h"
#include "core/latestEventId.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLoggers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  core::LatestEventId stored;
  if (const size_t lf = text.find('\n'); lf != std::string_view::npos) {
    (void)core::DecodeLatestEventId(text.substr(0, lf), stored);
    text.remove_prefix(lf + 1);
  }

  auto decoded = core::DecodeEvents(text);
  std::istringstream stream{std::string(text)};
  auto streamed = core::DecodeEvents(stream);
  // Both readers are one decoder: same list or same error.
  FUZZ_CHECK(decoded.has_value() == streamed.has_value());
  if (!decoded) {
    FUZZ_CHECK(decoded.error().message == streamed.error().message);
    return 0;
  }
  FUZZ_CHECK(decoded->events == streamed->events && decoded->empty_object == streamed->empty_object);

  const std::vector<core::EventResult>& events = decoded->events;
  // What is pending is always the list's tail; nothing mailed yet means all.
  const std::vector<core::EventResult> pending = core::SelectPending(events, stored.EventId);
  FUZZ_CHECK(pending.size() <= events.size());
  if (stored.EventId == -1) FUZZ_CHECK(pending.size() == events.size());
  FUZZ_CHECK(std::equal(pending.begin(), pending.end(), events.end() - pending.size()));
  return 0;
}
