// The report lines. Each 16 bytes give an event's time and component id, and
// the lines of the rest its severity, component and detail. Every event gets
// one line, and the time shown, offset included, names the event's instant
// (to the minute, as the offset shows no seconds).

#include <cstdlib>
#include <cstring>

#include "core/eventHandle.h"
#include "core/mailSender.h"
#include "fuzzSupport.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The instant that "YYYY-MM-DD hh:mm:ss +hhmm ZONE" names (wide, since the
// local time of an instant near the ends of int64 may lie beyond them).
__int128 Instant(const std::string& text) {
  const size_t dash = text.find('-', 1);  // the year may be negative
  const int64_t year = std::strtoll(text.c_str(), nullptr, 10);
  const char* p = text.c_str() + dash + 1;
  const int month = std::atoi(p), day = std::atoi(p + 3);
  const int hour = std::atoi(p + 6), minute = std::atoi(p + 9), second = std::atoi(p + 12);
  FUZZ_CHECK(month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 && minute < 60 &&
             second < 60);
  const char* zone = p + 15;
  FUZZ_CHECK(*zone == '+' || *zone == '-');
  const int hhmm = std::atoi(zone + 1);
  const int offset = (hhmm / 100 * 3600 + hhmm % 100 * 60) * (*zone == '-' ? -1 : 1);
  return static_cast<__int128>(DaysFromCivil(year, month, day)) * 86400 + hour * 3600 + minute * 60 + second - offset;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLoggers();
  setenv("TZ", "America/Santiago", 1);  // offsets change often, and not on the hour
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::PendingEvents pending;
  size_t count = std::min<size_t>(size / 16, 8);
  std::string_view texts = fuzz::Text(data + count * 16, size - count * 16);
  auto next_text = [&] {
    const size_t lf = texts.find('\n');
    std::string part(texts.substr(0, lf));
    texts.remove_prefix(lf == std::string_view::npos ? texts.size() : lf + 1);
    return part;
  };
  for (size_t i = 0; i < count; ++i) {
    core::EventResult& e = pending.NorvexEvents.emplace_back();
    e.Id = static_cast<int64_t>(i);
    std::memcpy(&e.Epoch, data + 16 * i, 8);
    std::memcpy(&e.ComponentId, data + 16 * i + 8, 8);
    e.Severity = next_text();
    e.Component = next_text();
    e.Detail = next_text();
  }

  const std::vector<std::string> lines = core::MergePendingEvents(pending);
  FUZZ_CHECK(lines.size() == (count == 0 ? 0 : count + 1));
  for (size_t i = 0; i < count; ++i) {
    const core::EventResult& e = pending.NorvexEvents[i];
    const std::string& line = lines[i + 1];
    FUZZ_CHECK(line.starts_with('[') && line.ends_with(e.Detail + "\n"));
    const std::string time = core::EventTimeText(e.Epoch);
    FUZZ_CHECK(line.substr(1, time.size()) == time);
    // The offset is shown in whole minutes (local mean times have seconds).
    const __int128 off = Instant(time) - e.Epoch;
    FUZZ_CHECK(off > -60 && off < 60);
    const std::string rest = "][" + e.Severity + "][" + e.Component + "][" +
                             std::to_string(e.ComponentId) + "] " + e.Detail + "\n";
    FUZZ_CHECK(line.substr(1 + time.size()) == rest);
  }
  return 0;
}
