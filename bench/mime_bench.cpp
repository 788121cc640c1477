// Building and encoding a 10 MB event report: the report lines, and the
// message text (headers and quoted-printable body). Goal: >= 200 MB/s.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/configParser.h"
#include "core/eventList.h"
#include "core/mailSender.h"
#include "smtp/mime.h"
#include "platform/clock.h"

namespace {

// 10 << 20 is 10,485,760 bytes; Events builds up to this size and Join reserves it up front.
constexpr size_t kReportBytes = 10 << 20;

core::PendingEvents Events(size_t bytes) {
  core::PendingEvents pending;
  // The details hold non-ASCII bytes, an '=' and trailing blanks, and a quoted-printable body has
  // to escape each of these.
  const std::string details[] = {
      "Physical drive 3 in enclosure 1 reported a predictive failure (SMART threshold exceeded)",
      "Virtual drive 0 state changed from Optimal to Degraded; rebuild pending",
      "Temperature sensor 2 at 71 \xC2\xB0" "C = above threshold, fan speed raised",
      "Battery relearn completed  ",
  };
  size_t total = 0;
  // Events are added until the running estimate reaches bytes, so the list overshoots by at most
  // one event.
  for (int64_t id = 1; total < bytes; ++id) {
    // Every fifth id is critical and the rest are warning, and details cycle with id % 4, so id 5
    // is critical with the second detail.
    core::EventResult e{id, 1'678'169'109 + id * 17, id % 5 ? "warning" : "critical", "disk",
                        id % 16, details[id % 4]};
    // The estimate is a fixed 52 per event plus the lengths of its three text fields.
    total += 52 + e.Severity.size() + e.Component.size() + e.Detail.size();
    pending.NorvexEvents.push_back(std::move(e));
  }
  return pending;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  // One extra byte per line covers the '\n' separators, and no newline follows the last line.
  out.reserve(kReportBytes + lines.size());
  for (const std::string& line : lines) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

smtp::mime::Content Report(std::string body) {
  return {"Trevalon <raid@example.com>", {"admin@example.com", "ops@example.com"},
          "Trevalon Server(srv-01) Events", std::move(body)};
}

// The message text of a report already built.
void BM_ComposeReport(benchmark::State& state) {
  // Content and date are built once before the loop, so only Compose is timed.
  const smtp::mime::Content content = Report(Join(core::MergePendingEvents(Events(kReportBytes))));
  const platform::CivilTime date = platform::ToLocal(platform::Now());
  for (auto _ : state) {
    smtp::Message m = smtp::mime::Compose(content, date, "<report.0@example.com>");
    benchmark::DoNotOptimize(m.text.data());
  }
  // Throughput counts body bytes only, not headers or encoding growth.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.body.size()));
}
BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMillisecond);

// From the pending events to the message handed to delivery, as one poll
// does it (delivery itself left out).
void BM_BuildAndComposeReport(benchmark::State& state) {
  const core::PendingEvents pending = Events(kReportBytes);
  const core::MailConfiguration config;
  size_t body = 0;
  // Stands in for delivery: it records the composed text's size and reports success, so the loop
  // times everything up to the hand-off.
  const core::DeliverFunc measure = [&body](const smtp::DeliverySettings&, const smtp::Message& m,
                                            smtp::Delivery&) {
    body = m.text.size();
    benchmark::DoNotOptimize(m.text.data());
    return norvex::Status();
  };
  for (auto _ : state) core::SendEventMail(config, core::MergePendingEvents(pending), {}, measure);
  // The last message's text size, set by measure, shows how much encoding grew the body.
  state.counters["text_bytes"] = static_cast<double>(body);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReportBytes));
}
BENCHMARK(BM_BuildAndComposeReport)->Unit(benchmark::kMillisecond);

// Header value encoding of a long non-ASCII subject.
void BM_EncodeHeaderValue(benchmark::State& state) {
  std::string value;
  while (value.size() < 4096) value += "Temp\xC3\xA9rature \xE2\x82\xAC ";
  for (auto _ : state) benchmark::DoNotOptimize(smtp::mime::EncodeHeaderValue(value));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * value.size()));
}
BENCHMARK(BM_EncodeHeaderValue);

}  // namespace

BENCHMARK_MAIN();
