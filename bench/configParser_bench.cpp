// Parsing and lookups of the mail configuration, and decoding the progress
// record: the typical file, and files far larger than any installation has,
// which must stay near-linear.
#include <benchmark/benchmark.h>

#include <string>

#include "core/configParser.h"
#include "core/latestEventId.h"

namespace {

const char kTypical[] = R"([event]
severity = "warning"
[receivers]
mails = ["admin@example.com", "ops@example.com"]
[smtp.settings]
from = "raid@example.com"
host = "mail.example.com"
port = 587
[smtp.auth]
username = "raid"
password = "secret"
)";

void BM_ParseTypical(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::ParseConfiguration(kTypical));
}
BENCHMARK(BM_ParseTypical);

void BM_LookupTypical(benchmark::State& state) {
  const core::MailConfiguration config = *core::ParseConfiguration(kTypical);
  for (auto _ : state) {
    benchmark::DoNotOptimize(config.GetText("smtp.settings.host"));
    benchmark::DoNotOptimize(config.GetInteger("smtp.settings.port"));
    benchmark::DoNotOptimize(config.GetTextList("receivers.mails"));
  }
}
BENCHMARK(BM_LookupTypical);

// One table of n keys, half of them repeating another's letters in upper case.
void BM_ParseWideTable(benchmark::State& state) {
  std::string toml = "[t]\n";
  for (int64_t i = 0; i < state.range(0); ++i)
    toml += (i % 2 ? "K" : "k") + std::to_string(i / 2) + " = " + std::to_string(i) + "\n";
  for (auto _ : state) benchmark::DoNotOptimize(core::ParseConfiguration(toml));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseWideTable)->RangeMultiplier(10)->Range(100, 100'000)->Complexity();

void BM_DecodeLatestEventId(benchmark::State& state) {
  for (auto _ : state) {
    core::LatestEventId id;
    benchmark::DoNotOptimize(core::DecodeLatestEventId(R"({"MdEventId":-1,"EventId":1234})", id));
  }
}
BENCHMARK(BM_DecodeLatestEventId);

}  // namespace

BENCHMARK_MAIN();
