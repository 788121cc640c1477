// Delivery of one large message to a running SMTP server, for
// bench/smtp_delivery_vs_msmtp.sh. Reads:
//   NORVEX_BENCH_SMTP_PORT     port of the server on 127.0.0.1
//   NORVEX_BENCH_SMTP_MESSAGE  file holding the message text
//   NORVEX_BENCH_SMTP_HOST     host name to use (default 127.0.0.1)
// and delivers with STARTTLS when the server offers it (trust comes from
// SSL_CERT_FILE).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "smtp/smtp.h"

namespace {

std::string Env(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v != nullptr ? v : fallback;
}

void BM_DeliverMessage(benchmark::State& state) {
  std::string port = Env("NORVEX_BENCH_SMTP_PORT");
  std::ifstream in(Env("NORVEX_BENCH_SMTP_MESSAGE"), std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (port.empty() || text.empty()) {
    state.SkipWithError("set NORVEX_BENCH_SMTP_PORT and NORVEX_BENCH_SMTP_MESSAGE");
    return;
  }
  smtp::DeliverySettings settings{Env("NORVEX_BENCH_SMTP_HOST", "127.0.0.1"), std::stoll(port), "",
                                  "", false};
  smtp::Message message{"bench@example.com", {"sink@example.com"}, text};
  for (auto _ : state) {
    if (auto st = smtp::DeliverMessage(settings, message)) {
      state.SkipWithError(st->message.c_str());
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// One delivery per repetition: the script asks for the repetitions.
BENCHMARK(BM_DeliverMessage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
