// The status file's text.
#include "core/statusFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

platform::CivilTime Civil(int hour, int minute, int second, int offset) {
  platform::CivilTime t;
  t.year = 2026, t.month = 3, t.day = 7;
  t.hour = hour, t.minute = minute, t.second = second;
  t.nanosecond = 987'654'321;
  t.offset_seconds = offset;
  return t;
}

TEST(StatusFile, TimesAreRfc3339WithTheirOffset) {
  const std::pair<platform::CivilTime, std::string> cases[] = {
      {Civil(14, 5, 9, 3600), "2026-03-07T14:05:09+01:00"},
      {Civil(0, 0, 0, 0), "2026-03-07T00:00:00+00:00"},
      {Civil(23, 59, 59, -(3 * 3600 + 30 * 60)), "2026-03-07T23:59:59-03:30"},
      {Civil(8, 0, 0, 5 * 3600 + 45 * 60), "2026-03-07T08:00:00+05:45"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(core::Rfc3339(time), text);
}

TEST(StatusFile, AFailingPollWithEveryField) {
  core::ServiceStatus status;
  status.pollTime = Civil(14, 5, 9, 3600);
  status.state = core::PollState::MailFailed;
  status.error = "Send Mail Failed: 451 \"later\"";
  status.eventsWaiting = 3;
  status.lastMailedEventId = 57;
  status.lastMail = Civil(13, 0, 0, 3600);
  status.failingSince = Civil(14, 4, 39, 3600);
  EXPECT_EQ(core::RenderStatus(status),
            "{\n"
            "  \"poll_time\": \"2026-03-07T14:05:09+01:00\",\n"
            "  \"state\": \"mail failed\",\n"
            "  \"error\": \"Send Mail Failed: 451 \\\"later\\\"\",\n"
            "  \"events_waiting\": 3,\n"
            "  \"last_mailed_event_id\": 57,\n"
            "  \"last_mail_time\": \"2026-03-07T13:00:00+01:00\",\n"
            "  \"failing_since\": \"2026-03-07T14:04:39+01:00\"\n"
            "}\n");
}

TEST(StatusFile, WhatIsNotThereIsNull) {
  core::ServiceStatus status;
  status.pollTime = Civil(14, 5, 9, 0);
  const auto json = nlohmann::json::parse(core::RenderStatus(status));
  EXPECT_EQ(json["state"], "starting");
  for (const char* key : {"error", "last_mailed_event_id", "last_mail_time", "failing_since"})
    EXPECT_TRUE(json[key].is_null()) << key;
  EXPECT_EQ(json["events_waiting"], 0);
}

TEST(StatusFile, EveryStateHasItsText) {
  using core::PollState;
  const std::pair<PollState, std::string> cases[] = {
      {PollState::Starting, "starting"},        {PollState::EventsMailed, "events mailed"},
      {PollState::NothingNew, "nothing new"},   {PollState::ToolFailed, "tool failed"},
      {PollState::MailFailed, "mail failed"},   {PollState::ConfigurationFailed, "configuration failed"},
  };
  for (const auto& [state, text] : cases) EXPECT_EQ(core::PollStateText(state), text);
}

TEST(StatusFile, AnErrorThatIsNotUtf8StillGivesJson) {
  core::ServiceStatus status;
  status.state = core::PollState::ToolFailed;
  status.error = "Get info Events Failed: \xff\xfe bad";
  const auto json = nlohmann::json::parse(core::RenderStatus(status));
  EXPECT_EQ(json["error"], "Get info Events Failed: \xef\xbf\xbd\xef\xbf\xbd bad");
}

}  // namespace
