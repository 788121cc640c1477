// Lines per second through the file logger (real writer, product settings)
// against plain write() calls of lines of the same length to the same kind of
// file. The logger should reach at least 0.8 of the plain rate.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/common.h"
#include "logger/fileWriter.h"
#include "logger/logger.h"
#include "logger/loggerTestSeams.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMaxSize = 104'857'600;

// A logged line of the product's kind, as the file gets it.
const std::string kLine =
    "[2024-03-05 14:07:09.042] [ERROR] Get Info Events Failed: exit status 1: norvexctl: "
    "controller 0 not responding\n";

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("norvex_bench_" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_PlainWrite(benchmark::State& state) {
  TempDir dir;
  const std::string path = (dir.path() / "plain.log").string();
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  uint64_t size = 0;
  for (auto _ : state) {
    // Kept under the logger's limit too, so both files stay the same size.
    if (size + kLine.size() > kMaxSize) {
      (void)::ftruncate(fd, 0);
      size = 0;
    }
    if (::write(fd, kLine.data(), kLine.size()) != static_cast<ssize_t>(kLine.size()))
      state.SkipWithError("write failed");
    size += kLine.size();
  }
  ::close(fd);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainWrite);

void BM_FileLogger(benchmark::State& state) {
  TempDir dir;
  logger::FileWriterOptions options;
  options.path = (dir.path() / "norvex_mail_notification.log").string();
  logger::New(options);
  const norvex::Error err =
      norvex::MakeError("exit status 1: norvexctl: controller 0 not responding");
  for (auto _ : state) logger::FileErrorf("Get {} Events Failed: {}", "Info", err);
  logger::CloseFileLogForTesting();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FileLogger);

void BM_LogOnError(benchmark::State& state) {
  TempDir dir;
  logger::FileWriterOptions options;
  options.path = (dir.path() / "norvex_mail_notification.log").string();
  logger::New(options);
  const norvex::Status err = norvex::MakeError("open C:\\x: The system cannot find the file specified.");
  for (auto _ : state) benchmark::DoNotOptimize(core::LogOnError("Load Mail Config", err));
  logger::CloseFileLogForTesting();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogOnError);

// What a line below the threshold costs.
void BM_DroppedDebugLine(benchmark::State& state) {
  const norvex::Error err = norvex::MakeError("x");
  for (auto _ : state) logger::FileDebugf("Get {} Events Failed: {}", "Info", err);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DroppedDebugLine);

}  // namespace

int main(int argc, char** argv) {
  // The notifier always has threads (worker, stop-signal watcher), and once a
  // process has started one, glibc takes the cancellable path for every
  // write(). Start one here so that both loops run under those conditions.
  std::thread([] {}).join();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
