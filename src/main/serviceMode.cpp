#include "main/serviceMode.h"

#include "core/dbHandle.h"
#include "core/winService.h"
#include "core/workerPool.h"
#include "logger/logger.h"
#include "main/polling.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/signals.h"

namespace app {

void RunServiceMode() {
  // Before the first file line, which may start the log writer's thread: every
  // thread must inherit the routing of the stop signals.
  platform::SubscribeStopSignals();

  logger::FileInfof("Trevalon Mail Notification Start");
  // Nothing depends on the database; a failure is not reported.
  (void)core::InitDB(platform::JoinPath(platform::LogsDir(), "mdEvents.db"));

  auto [pool, cancel] = core::NewWorkerPool(1);
  // False only when a stop came before the worker took the job; the road
  // then ends in order below.
  (void)pool->AddJob([](std::stop_token ctx) { StartMailNotificationService(ctx); });

  norvex::Result<bool> isService = platform::IsWindowsService();
  if (!isService) {
    logger::FileErrorf("failed to determine if we are running in service: {}", isService.error());
  } else if (*isService) {
    logger::FileInfof("starting {} service", core::kServiceName);
    core::WinService handler(cancel);
    if (norvex::Status err = platform::RunServiceDispatcher(core::kServiceName, handler)) {
      logger::FileErrorf("{} service failed: {}", core::kServiceName, *err);
      return;
    }
    logger::FileInfof("{} service stopped", core::kServiceName);
  }

  pool->Wait();
  core::CloseDB();
  logger::FileInfof("Trevalon Mail Notification End");
}

}  // namespace app
