// Calls the platform's token-request pieces from the command line, for the
// tests of http_cases.py (Linux and, as a .exe, under Wine).
//   oauth_probe post URL [--form TEXT] [--proxy P] [--timeout-ms N]
//                        [--stop-after-ms N] [--grace-ms N]
//     prints "status N", a line feed and the body; or "error: TEXT" (exit 1).
//     --stop-after-ms requests a stop that long after the start, with the
//     given grace (1000 ms unless told), as service mode's stop would.
//   oauth_probe sign PEM-FILE DATA-FILE
//     prints the RS256 signature in hex; or "error: TEXT" (exit 1).

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stop_token>
#include <string>
#include <thread>

#include "base/stopDeadline.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/rsaSign.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: oauth_probe post URL [options] | oauth_probe sign PEM-FILE DATA-FILE\n");
  return 2;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

int Post(const std::vector<std::string>& args) {
  std::string url = args[1], form, proxy;
  long timeout_ms = 10000, stop_after_ms = -1, grace_ms = 1000;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (i + 1 >= args.size()) return Usage();
    const std::string& v = args[++i];
    if (a == "--form") form = v;
    else if (a == "--proxy") proxy = v;
    else if (a == "--timeout-ms") timeout_ms = std::stol(v);
    else if (a == "--stop-after-ms") stop_after_ms = std::stol(v);
    else if (a == "--grace-ms") grace_ms = std::stol(v);
    else return Usage();
  }
  std::stop_source stop;
  norvex::StopDeadline deadline(stop.get_token(), std::chrono::milliseconds(grace_ms));
  std::jthread stopper;
  if (stop_after_ms >= 0) {
    stopper = std::jthread([&stop, stop_after_ms](std::stop_token own) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(stop_after_ms);
      while (!own.stop_requested() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (!own.stop_requested()) stop.request_stop();
    });
  }
  auto response = platform::HttpPost(url, form, proxy, std::chrono::milliseconds(timeout_ms));
  if (!response) {
    std::printf("error: %s\n", response.error().text().c_str());
    return 1;
  }
  std::printf("status %d\n", response->status);
  std::fwrite(response->body.data(), 1, response->body.size(), stdout);
  return 0;
}

int Sign(const std::vector<std::string>& args) {
  std::string key, data;
  if (args.size() != 3 || !ReadFile(args[1], key) || !ReadFile(args[2], data)) return Usage();
  auto signature = platform::SignRs256(key, data);
  if (!signature) {
    std::printf("error: %s\n", signature.error().text().c_str());
    return 1;
  }
  for (unsigned char c : *signature) std::printf("%02x", c);
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto args = platform::CommandLineArgs(argc, argv);
  if (args.size() >= 2 && args[0] == "post") return Post(args);
  if (args.size() >= 1 && args[0] == "sign") return Sign(args);
  return Usage();
}
