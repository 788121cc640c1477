#include "service/serviceMode.h"

#include <chrono>
#include <future>

#include "core/dbHandle.h"
#include "core/latestEventId.h"
#include "service/winService.h"
#include "service/workerPool.h"
#include "logger/logger.h"
#include "service/instanceLock.h"
#include "service/polling.h"
#include "platform/eventLog.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/signals.h"

namespace service {

namespace {

// The polling job behind the instance lock: the progress is loaded only once
// no other instance can write it, and stale temporary files are safe to go.
void PollAsTheOnlyInstance(std::stop_token ctx, const PollingOptions& options) {
  std::unique_ptr<platform::FileLock> lock;
  if (!WaitForInstanceLock(ctx, platform::ConfigDir(), lock)) {
    logger::FileInfof("Trevalon Mail Notification Close!");
    return;
  }
  if (lock) core::RemoveStaleLatestEventIdFiles();
  StartMailNotificationService(ctx, options);
}

}  // namespace

void RunServiceMode() { RunServiceModeWith(PollingOptions{}); }

void RunServiceModeWith(const PollingOptions& options) {
  // Known before any console event can come: a service ignores log-off.
  const norvex::Result<bool> isService = platform::IsWindowsService();
  platform::SetRunningAsService(isService.value_or(false));
  // Before the first file line, which may start the log writer's thread: every
  // thread must inherit the routing of the stop signals.
  platform::SubscribeStopSignals();

  logger::FileInfof("Trevalon Mail Notification Start");
  // Nothing depends on the database; a failure is not reported.
  (void)core::InitDB(platform::JoinPath(platform::LogsDir(), "mdEvents.db"));

  auto [pool, cancel] = service::NewWorkerPool(1);
  // False only when a stop came before the worker took the job; the road
  // then ends in order below.
  (void)pool->AddJob([options](std::stop_token ctx) { PollAsTheOnlyInstance(ctx, options); });
  // The work has ended once the polling job has ended and the database is
  // closed: only then may the service manager hear "stopped".
  std::future<void> workEnded = std::async(std::launch::async, [&pool = *pool] {
    pool.Wait();
    core::CloseDB();
    // Before "stopped" reaches the manager, after which the process may end.
    (void)platform::WriteEvent(platform::EventType::kInformation, platform::kEventServiceStopped,
                               "Trevalon Mail Notification End");
  });

  if (!isService) {
    logger::FileErrorf("failed to determine if we are running in service: {}", isService.error());
  } else if (*isService) {
    logger::FileInfof("starting {} service", service::kServiceName);
    // Only the service writes to the event log, where administrators watch it.
    if (norvex::Status err = platform::OpenEventSource())
      logger::FileErrorf("Open the event log failed: {}", *err);
    (void)platform::WriteEvent(platform::EventType::kInformation, platform::kEventServiceStarted,
                               "Trevalon Mail Notification Start");
    service::WinService handler(cancel, pool->RunContext(), [&](std::chrono::milliseconds wait) {
      return workEnded.wait_for(wait) == std::future_status::ready;
    });
    if (norvex::Status err = platform::RunServiceDispatcher(service::kServiceName, handler)) {
      logger::FileErrorf("{} service failed: {}", service::kServiceName, *err);
      cancel();
      workEnded.get();
      return;
    }
    logger::FileInfof("{} service stopped", service::kServiceName);
  }

  workEnded.get();
  logger::FileInfof("Trevalon Mail Notification End");
}

}  // namespace service
