// The log lines of the event mail, in a log file under a temporary
// TREVALON_HOME.
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/configParser.h"
#include "core/mailSender.h"
#include "logCapture.h"
#include "logger/logger.h"

namespace {

class EventMailLog : public ::testing::Test {
 protected:
  std::string Log() const { return log_.Raw(); }

 private:
  testsupport::LogCapture log_;
};

core::DeliverFunc Outcome(norvex::Status status) {
  return [status](const smtp::DeliverySettings&, const smtp::Message&, smtp::Delivery&) {
    return status;
  };
}

TEST_F(EventMailLog, OutcomeLines) {
  EXPECT_TRUE(core::SendEventMail(core::MailConfiguration(), {"x\n"}, {}, Outcome(std::nullopt)));
  EXPECT_FALSE(core::SendEventMail(core::MailConfiguration(), {"x\n"}, {},
                                   Outcome(norvex::MakeError("550 5.1.1 mailbox unavailable"))));
  const std::string log = Log();
  const size_t ok = log.find(" [INFO ] Send Mail Successfully.\n");
  const size_t failed = log.find(" [ERROR] Send Mail Failed: 550 5.1.1 mailbox unavailable\n");
  EXPECT_NE(ok, std::string::npos) << log;
  EXPECT_NE(failed, std::string::npos) << log;
  EXPECT_LT(ok, failed);
  // The recipients line is a debug line: below the file logger's level.
  EXPECT_EQ(log.find("To mails:"), std::string::npos) << log;
}

}  // namespace
