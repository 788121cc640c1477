// Decoding and selecting a long controller event list: the work of one poll
// before the report is formatted (the report text itself is measured with
// the mail code).
//
//   events_bench [benchmark flags]        the Google Benchmark cases below
//   events_bench --generate FILE [N]      writes an event list of N events
//                                         (default 100000, about 19 MB)
//   events_bench --peak FILE file|tool    one decode and selection of FILE,
//                                         read directly or through a tool run
//                                         (cat on PATH as norvexctl); prints
//                                         the events kept and the peak memory
//
// NORVEX_BENCH_JSON names the list the benchmark cases read; without it they
// generate one in the temporary folder.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "env.h"
#include "core/eventHandle.h"
#include "core/eventSelect.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace {

namespace fs = std::filesystem;

// The tool's list as the controller's simulator writes it: one object with a
// "Result" array on a single line, ", " and ": " between items, details of a
// realistic length.
void Generate(const std::string& path, int count) {
  static const char* kinds[][3] = {
      {"INFO", "Controller", "Patrol read completed on all virtual disks of controller {}; "
                             "no media errors found"},
      {"INFO", "VirtualDisk", "Consistency check completed on virtual disk {} without errors; "
                              "next check in 7 days"},
      {"WARN", "PhysicalDisk", "Predictive failure reported on physical disk 0:1:{}; back up "
                               "data, replace the disk"},
      {"INFO", "Battery", "Battery learn cycle completed on backup unit {}; charge 98 percent, "
                          "capacity good"},
      {"ERROR", "VirtualDisk", "Virtual disk {} is degraded: member disk removed, rebuild "
                               "waits for a hot spare"},
  };
  std::ofstream out(path, std::ios::binary);
  out << "{\"Result\": [";
  for (int i = 1; i <= count; ++i) {
    const auto& k = kinds[i % 5];
    out << fmt::format(
        "{}{{\"Id\": {}, \"Epoch\": {}, \"Severity\": \"{}\", \"Component\": \"{}\", "
        "\"ComponentId\": {}, \"Detail\": \"{}\"}}",
        i == 1 ? "" : ", ", i, 1700000000 + 37LL * i, k[0], k[1], i % 16,
        fmt::format(fmt::runtime(k[2]), i % 16));
  }
  out << "]}\n";
}

std::optional<std::vector<core::EventResult>> DecodeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  auto decoded = core::DecodeEvents(in);
  if (!decoded) {
    std::fprintf(stderr, "decode %s: %s\n", path.c_str(), decoded.error().message.c_str());
    return std::nullopt;
  }
  return std::move(decoded->events);
}

// norvexctl on PATH as `cat FILE`, so the tool run itself is in the figures.
fs::path ToolDir() { return fs::temp_directory_path() / fmt::format("norvex-bench-{}", getpid()); }

void InstallCatTool(const std::string& json) {
  fs::path dir = ToolDir();
  fs::create_directories(dir);
  std::ofstream(dir / "norvexctl") << "#!/bin/sh\nexec cat '" << json << "'\n";
  fs::permissions(dir / "norvexctl", fs::perms::owner_all);
  (void)platform::SetEnv("PATH", dir.string() + ":" + platform::GetEnv("PATH").value_or(""));
}

std::string g_json;

// Ids run from 1 to N: -1 selects everything, N/2 the newer half.
int64_t LastId(const benchmark::State& state) { return state.range(0) < 0 ? -1 : state.range(0); }

void BM_DecodeSelectFile(benchmark::State& state) {
  for (auto _ : state) {
    auto events = DecodeFile(g_json);
    if (!events) return state.SkipWithError("decode failed");
    auto pending = core::SelectPending(std::move(*events), LastId(state));
    benchmark::DoNotOptimize(pending.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(g_json)));
}
BENCHMARK(BM_DecodeSelectFile)->Arg(-1)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ToolRunDecodeSelect(benchmark::State& state) {
  for (auto _ : state) {
    auto events = core::GetEventsBySeverity("info");
    if (!events) return state.SkipWithError("retrieval failed");
    auto pending = core::SelectPending(std::move(*events), LastId(state));
    benchmark::DoNotOptimize(pending.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(g_json)));
}
BENCHMARK(BM_ToolRunDecodeSelect)->Arg(-1)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_SelectOnly(benchmark::State& state) {
  auto events = DecodeFile(g_json);
  if (!events) return state.SkipWithError("decode failed");
  // The copy it selects from, and the freeing of the last result, are not timed.
  std::vector<core::EventResult> pending;
  for (auto _ : state) {
    state.PauseTiming();
    pending = {};
    std::vector<core::EventResult> listed = *events;
    state.ResumeTiming();
    pending = core::SelectPending(std::move(listed), LastId(state));
    benchmark::DoNotOptimize(pending.data());
  }
}
BENCHMARK(BM_SelectOnly)->Arg(50000)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string_view(argv[1]) == "--generate") {
    Generate(argv[2], argc >= 4 ? std::atoi(argv[3]) : 100000);
    return 0;
  }
  if (argc >= 4 && std::string_view(argv[1]) == "--peak") {
    std::optional<std::vector<core::EventResult>> events;
    if (std::string_view(argv[3]) == "tool") {
      InstallCatTool(argv[2]);
      events = core::GetEventsBySeverity("info");
      fs::remove_all(ToolDir());
    } else {
      events = DecodeFile(argv[2]);
    }
    if (!events) return 1;
    const size_t listed = events->size();
    auto pending = core::SelectPending(std::move(*events), static_cast<int64_t>(listed / 2));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("listed %zu pending %zu max_rss_kib %ld\n", listed, pending.size(), usage.ru_maxrss);
    return 0;
  }

  if (auto json = platform::GetEnv("NORVEX_BENCH_JSON"); json && !json->empty()) {
    g_json = *json;
  } else {
    g_json = (fs::temp_directory_path() / fmt::format("norvex-bench-{}.json", getpid())).string();
    Generate(g_json, 100000);
  }
  InstallCatTool(g_json);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!platform::GetEnv("NORVEX_BENCH_JSON")) fs::remove(g_json);
  fs::remove_all(ToolDir());
  return 0;
}
