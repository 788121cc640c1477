// What the console control handling does with each event, in a console and
// as a service.
#include "platform/signals.h"

#include <gtest/gtest.h>

namespace {

using platform::ConsoleAction;

TEST(ConsoleEvents, ActionTable) {
  struct Case {
    uint32_t event;
    ConsoleAction console, service;
  };
  const Case cases[] = {
      {platform::kCtrlC, ConsoleAction::kInterrupt, ConsoleAction::kInterrupt},
      {platform::kCtrlBreak, ConsoleAction::kInterrupt, ConsoleAction::kInterrupt},
      // Any user logging off (an RDP session closed) sends these to a service;
      // a service's own default handler leaves them alone, while a handler
      // that reports them handled has the system end the process.
      {platform::kConsoleClose, ConsoleAction::kTerminate, ConsoleAction::kDefault},
      {platform::kLogoff, ConsoleAction::kTerminate, ConsoleAction::kDefault},
      // A service hears of the shutdown from the service manager.
      {platform::kShutdown, ConsoleAction::kTerminate, ConsoleAction::kDefault},
      {3, ConsoleAction::kDefault, ConsoleAction::kDefault},
      {4, ConsoleAction::kDefault, ConsoleAction::kDefault},
      {7, ConsoleAction::kDefault, ConsoleAction::kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_EQ(platform::ConsoleEventAction(c.event, false), c.console);
    EXPECT_EQ(platform::ConsoleEventAction(c.event, true), c.service);
  }
}

}  // namespace
