#include "platform/signals.h"

#include <pthread.h>
#include <signal.h>

namespace platform {

namespace {

struct Entry {
  int number;
  StopSignal signal;
};
constexpr Entry kStopSignals[] = {
    {SIGHUP, StopSignal::Hangup}, {SIGINT, StopSignal::Interrupt},
    {SIGTERM, StopSignal::Terminate}, {SIGQUIT, StopSignal::Quit},
    {SIGABRT, StopSignal::Abort}, {SIGSEGV, StopSignal::SegmentationFault},
};

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const Entry& e : kStopSignals) sigaddset(&set, e.number);
  return set;
}

}  // namespace

void SubscribeStopSignals() {
  for (const Entry& e : kStopSignals) {
    // An ignored signal is discarded before sigwait could see it (nohup, or a
    // background job of a script); subscribing means it stops us in order.
    struct sigaction current {};
    if (sigaction(e.number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
      signal(e.number, SIG_DFL);
  }
  const sigset_t set = StopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void SetRunningAsService(bool) {}

StopSignal WaitStopSignal() {
  const sigset_t set = StopSet();
  for (;;) {
    int number = 0;
    if (sigwait(&set, &number) != 0) continue;
    for (const Entry& e : kStopSignals)
      if (e.number == number) return e.signal;
  }
}

}  // namespace platform
