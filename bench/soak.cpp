// The soak: the polling job with the product's steps, polled thousands of
// times in this process, sampling what a leak would make grow: resident
// memory, heap in use, open descriptors and threads. Prints the series and
// exits with 1 when any of them grew. bench/soak.sh sets the stage (a
// configuration, an SMTP server on loopback, the tool).
//
//   soak [--polls N] [--every K] [--period-ms P] [--fake-tool]
//
// --fake-tool lists events from this process instead of running norvexctl:
// each poll one new event, the newest 50 listed.

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "logger/logger.h"
#include "service/polling.h"

namespace {

struct Sample {
  int poll;
  long rss_kib;
  size_t heap_bytes;
  int descriptors;
  int threads;
};

long StatusField(const char* name) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(name)) return std::atol(line.c_str() + std::strlen(name));
  return -1;
}

int Descriptors() {
  int n = 0;
  DIR* dir = opendir("/proc/self/fd");
  while (dirent* e = readdir(dir))
    if (e->d_name[0] != '.') ++n;
  closedir(dir);
  return n - 1;  // the one this listing holds
}

Sample Take(int poll) {
  return {poll, StatusField("VmRSS:"), mallinfo2().uordblks, Descriptors(),
          static_cast<int>(StatusField("Threads:"))};
}

}  // namespace

int main(int argc, char** argv) {
  int polls = 3000, every = 300, period_ms = 1;
  bool fake_tool = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fake-tool") fake_tool = true;
    else if (arg == "--polls" && i + 1 < argc) polls = std::atoi(argv[++i]);
    else if (arg == "--every" && i + 1 < argc) every = std::atoi(argv[++i]);
    else if (arg == "--period-ms" && i + 1 < argc) period_ms = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: soak [--polls N] [--every K] [--period-ms P] [--fake-tool]\n");
      return 2;
    }
  }
  logger::New();

  service::PollingOptions options;
  options.period = std::chrono::milliseconds(period_ms);
  service::PollingSteps& steps = options.steps;
  int64_t next_id = 1;
  std::vector<core::EventResult> listed;
  if (fake_tool) {
    steps.GetNorvexEvents = [&](const core::MailConfiguration&) {
      listed.push_back({next_id, 1700000000 + next_id, "WARN", "PhysicalDisk", next_id % 8,
                        "Predictive failure on slot " + std::to_string(next_id)});
      ++next_id;
      if (listed.size() > 50) listed.erase(listed.begin());
      return norvex::Result<std::vector<core::EventResult>>(listed);
    };
  }

  std::stop_source stop;
  std::vector<Sample> samples;
  int done = 0, mailed = 0;
  const auto product_send = steps.SendEventMail;
  steps.SendEventMail = [&](const core::MailConfiguration& c, const std::vector<std::string>& lines,
                           const core::MailedFunc& told) {
    norvex::Result<void> sent = product_send(c, lines, told);
    mailed += sent.has_value();
    return sent;
  };
  // Counts polls at the one step every poll takes, and samples between polls.
  const auto product_check = steps.CheckConfigModified;
  steps.CheckConfigModified = [&] {
    if (done > 0 && done % every == 0) samples.push_back(Take(done));
    if (done == polls) stop.request_stop();
    ++done;
    return product_check();
  };
  service::StartMailNotificationService(stop.get_token(), options);

  std::printf("%8s %10s %14s %12s %8s\n", "poll", "rss_kib", "heap_in_use", "descriptors", "threads");
  for (const Sample& s : samples)
    std::printf("%8d %10ld %14zu %12d %8d\n", s.poll, s.rss_kib, s.heap_bytes, s.descriptors, s.threads);
  std::printf("polls %d, mails accepted %d\n", polls, mailed);

  // The second sample is the baseline: by then every cache and buffer has
  // its size. The margins absorb the allocator's own moves.
  if (samples.size() < 3 || mailed == 0) {
    std::printf("soak: too few samples or no mail accepted\n");
    return 1;
  }
  const Sample& base = samples[1];
  const Sample& last = samples.back();
  bool grew = false;
  auto check = [&](const char* what, double from, double to, double margin) {
    if (to > from + margin) {
      std::printf("soak: %s grew from %.0f to %.0f\n", what, from, to);
      grew = true;
    }
  };
  check("resident memory (KiB)", base.rss_kib, last.rss_kib, 1024);
  check("heap in use (bytes)", static_cast<double>(base.heap_bytes), static_cast<double>(last.heap_bytes), 64 * 1024);
  check("descriptors", base.descriptors, last.descriptors, 0);
  check("threads", base.threads, last.threads, 0);
  return grew ? 1 : 0;
}
