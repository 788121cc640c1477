// The status file's text, and how each poll's report moves its record on.
#include "core/statusFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <iterator>
#include <optional>
#include <string>

namespace {

// Every time built here falls on the same date and carries the same nanosecond part, 987654321;
// only the clock and the offset vary. The expected texts below never show that fraction, so
// Rfc3339 writes whole seconds only.
platform::CivilTime Civil(int hour, int minute, int second, int offset) {
  platform::CivilTime t;
  t.year = 2026, t.month = 3, t.day = 7;
  t.hour = hour, t.minute = minute, t.second = second;
  t.nanosecond = 987'654'321;
  t.offset_seconds = offset;
  return t;
}

// The offset is given in seconds and written as a signed hh:mm. For example, -(3*3600 + 30*60) =
// -12600 s gives "-03:30". A zero offset is written "+00:00", not "Z".
TEST(StatusFile, TimesAreRfc3339WithTheirOffset) {
  const std::pair<platform::CivilTime, std::string> cases[] = {
      {Civil(14, 5, 9, 3600), "2026-03-07T14:05:09+01:00"},
      {Civil(0, 0, 0, 0), "2026-03-07T00:00:00+00:00"},
      {Civil(23, 59, 59, -(3 * 3600 + 30 * 60)), "2026-03-07T23:59:59-03:30"},
      {Civil(8, 0, 0, 5 * 3600 + 45 * 60), "2026-03-07T08:00:00+05:45"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(core::Rfc3339(time), text);
}

// The rendered text is compared byte for byte. The key order, the two-space indent and the final
// newline are therefore part of the format, not only the values. The quotes inside the error come
// out escaped as \".
TEST(StatusFile, AFailingPollWithEveryField) {
  core::StatusRecord status;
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

// Only pollTime is set on this record. The state shows its default text, and each optional field
// is written as JSON null rather than left out. events_waiting is a plain count and shows 0, not
// null.
TEST(StatusFile, WhatIsNotThereIsNull) {
  core::StatusRecord status;
  status.pollTime = Civil(14, 5, 9, 0);
  const auto json = nlohmann::json::parse(core::RenderStatus(status));
  EXPECT_EQ(json["state"], "starting");
  for (const char* key : {"error", "last_mailed_event_id", "last_mail_time", "failing_since"})
    EXPECT_TRUE(json[key].is_null()) << key;
  EXPECT_EQ(json["events_waiting"], 0);
}

// Each of the six PollState values is checked against its text. This is the same text RenderStatus
// writes under "state", as "mail failed" above shows.
TEST(StatusFile, EveryStateHasItsText) {
  using core::PollState;
  const std::pair<PollState, std::string> cases[] = {
      {PollState::Starting, "starting"},        {PollState::EventsMailed, "events mailed"},
      {PollState::NothingNew, "nothing new"},   {PollState::ToolFailed, "tool failed"},
      {PollState::MailFailed, "mail failed"},   {PollState::ConfigurationFailed, "configuration failed"},
  };
  for (const auto& [state, text] : cases) EXPECT_EQ(core::PollStateText(state), text);
}

// The JSON parser rejects strings that are not valid UTF-8. This test only passes if RenderStatus
// replaces the bad bytes: each of the two invalid bytes becomes its own three-byte sequence, and
// the valid text around them is kept.
TEST(StatusFile, AnErrorThatIsNotUtf8StillGivesJson) {
  core::StatusRecord status;
  status.state = core::PollState::ToolFailed;
  status.error = "Get info Events Failed: \xff\xfe bad";
  const auto json = nlohmann::json::parse(core::RenderStatus(status));
  EXPECT_EQ(json["error"], "Get info Events Failed: \xef\xbf\xbd\xef\xbf\xbd bad");
}

// One poll's report against the record before it: the state and error it
// gives, in order of precedence, and what is kept from before.
TEST(NextStatus, StateFollowsThePrecedenceOfCauses) {
  using core::PollOutcome;
  using core::PollState;
  // The reports built below never set eventsWaiting or lastMail. The 4 and 13:00 set here must
  // therefore come through unchanged in every case.
  core::StatusRecord previous;
  previous.pollTime = Civil(14, 0, 0, 0);
  previous.state = PollState::NothingNew;
  previous.eventsWaiting = 4;
  previous.lastMailedEventId = 9;
  previous.lastMail = Civil(13, 0, 0, 0);
  struct Case {
    const char* name;
    PollOutcome outcome;
    std::string error;
    std::optional<std::string> configurationError;
    PollState state;
    std::string stateError;
  };
  const std::string config = "Load Mail Config Failed: x";
  // These cases give the order of precedence. A configuration error wins over any outcome, even
  // kMailed, and supplies the error text. Without one, each outcome maps to its own state, and
  // kNoEvents and kNothingNew both give NothingNew. kFailed, a step that threw, also gives
  // NothingNew with an empty error, so it never counts as failing.
  const Case cases[] = {
      {"configuration over mail failure", PollOutcome::kMailFailed, "Send Mail Failed: y", config,
       PollState::ConfigurationFailed, config},
      {"configuration over mailed", PollOutcome::kMailed, "", config, PollState::ConfigurationFailed,
       config},
      {"configuration over nothing new", PollOutcome::kNothingNew, "", config,
       PollState::ConfigurationFailed, config},
      {"mail failure", PollOutcome::kMailFailed, "Send Mail Failed: y", std::nullopt,
       PollState::MailFailed, "Send Mail Failed: y"},
      {"mailed", PollOutcome::kMailed, "", std::nullopt, PollState::EventsMailed, ""},
      {"tool failure", PollOutcome::kToolFailed, "Get info Events Failed: z", std::nullopt,
       PollState::ToolFailed, "Get info Events Failed: z"},
      {"no events", PollOutcome::kNoEvents, "", std::nullopt, PollState::NothingNew, ""},
      {"nothing new", PollOutcome::kNothingNew, "", std::nullopt, PollState::NothingNew, ""},
      {"a step threw", PollOutcome::kFailed, "", std::nullopt, PollState::NothingNew, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::PollReport report;
    report.outcome = c.outcome;
    report.error = c.error;
    report.configurationError = c.configurationError;
    // This is the same id as the previous record's, so here it makes no difference whether the
    // field is kept or replaced. The next test checks replacement.
    report.lastMailedEventId = 9;
    // The record's pollTime is always the time passed in here, 14:00:30, whatever the outcome.
    const core::StatusRecord next = core::NextStatus(previous, report, Civil(14, 0, 30, 0));
    EXPECT_EQ(next.state, c.state);
    EXPECT_EQ(next.error, c.stateError);
    EXPECT_EQ(core::Rfc3339(next.pollTime), "2026-03-07T14:00:30+00:00");
    // Not reported: as before.
    EXPECT_EQ(next.eventsWaiting, 4);
    EXPECT_EQ(core::Rfc3339(*next.lastMail), "2026-03-07T13:00:00+00:00");
  }
}

// Values the report does set replace the previous ones. Its lastMail, 14:00:31, is later than the
// poll time, 14:00:30, yet is still taken as given, so no ordering check is made between them.
TEST(NextStatus, ReportedCountsAndTimesReplaceThePreviousOnes) {
  core::StatusRecord previous;
  previous.eventsWaiting = 4;
  previous.lastMailedEventId = 9;
  core::PollReport report;
  report.outcome = core::PollOutcome::kMailFailed;
  report.error = "Send Mail Failed: y";
  report.eventsWaiting = 1;
  report.lastMailedEventId = 12;
  report.lastMail = Civil(14, 0, 31, 0);
  const core::StatusRecord next = core::NextStatus(previous, report, Civil(14, 0, 30, 0));
  EXPECT_EQ(next.eventsWaiting, 1);
  EXPECT_EQ(next.lastMailedEventId, 12);
  EXPECT_EQ(core::Rfc3339(*next.lastMail), "2026-03-07T14:00:31+00:00");
}

// A spell of failed polls: failingSince is the first one's time, and the
// event log hears once when it begins and once when it ends.
TEST(NextStatus, AFailingSpellHasItsStartAndTwoEvents) {
  using core::PollOutcome;
  // Each step is one poll: the report's outcome, and whether its failure text goes into
  // configurationError or into error.
  struct Step {
    PollOutcome outcome;
    bool configurationFails;
    std::optional<int> failingSinceMinute;  // of the record after the poll
    std::string event;                      // "<id> <text>"; "" for none
  };
  const Step steps[] = {
      {PollOutcome::kNothingNew, false, std::nullopt, ""},
      {PollOutcome::kToolFailed, false, 1, "1003 Polls are failing (tool failed): failure 1"},
      {PollOutcome::kMailFailed, false, 1, ""},
      {PollOutcome::kMailed, true, 1, ""},
      {PollOutcome::kNoEvents, false, std::nullopt,
       "1004 Polls work again (nothing new) after failing since 2026-03-07T10:01:00+00:00"},
      {PollOutcome::kMailed, false, std::nullopt, ""},
      {PollOutcome::kNothingNew, true, 6,
       "1003 Polls are failing (configuration failed): failure 6"},
      {PollOutcome::kMailed, false, std::nullopt,
       "1004 Polls work again (events mailed) after failing since 2026-03-07T10:06:00+00:00"},
  };
  // The starting record has no failingSince, so the first failure starts a spell.
  core::StatusRecord status;
  status.pollTime = Civil(10, 0, 0, 0);
  // The index is both the poll's minute and the number in its failure text. Minute 1 fails and
  // sets failingSince to minute 1 with one 1003 event. Minutes 2 and 3 still fail: the second is a
  // mail failure, the third a configuration error over kMailed. Both keep minute 1 and log
  // nothing. Minute 4 ends the spell with a 1004 event naming 10:01. Minute 6 starts a new spell.
  for (int minute = 0; minute < static_cast<int>(std::size(steps)); ++minute) {
    const Step& step = steps[minute];
    SCOPED_TRACE(minute);
    core::PollReport report;
    report.outcome = step.outcome;
    const std::string failure = "failure " + std::to_string(minute);
    // For a non-failing outcome the failure text still lands in report.error. Steps 4 and 5 show
    // that this text alone does not make a poll failing.
    if (step.configurationFails) report.configurationError = failure;
    else report.error = failure;
    const core::StatusRecord next = core::NextStatus(status, report, Civil(10, minute, 0, 0));
    ASSERT_EQ(next.failingSince.has_value(), step.failingSinceMinute.has_value());
    if (next.failingSince) {
      EXPECT_EQ(next.failingSince->minute, *step.failingSinceMinute);
    }
    // The event compares the record before and after the poll. It is empty unless a failing spell
    // begins or ends between them.
    const auto event = core::StatusChangeEvent(status, next);
    EXPECT_EQ(event ? std::to_string(event->id) + " " + event->text : "", step.event);
    if (event) {
      // The failing event is logged as an error, and every other event this produces as
      // information.
      EXPECT_EQ(event->type, event->id == platform::kEventPollsFailing ? platform::EventType::kError
                                                                       : platform::EventType::kInformation);
    }
    // The next poll must see this record as its previous one, because failingSince is carried
    // forward from it.
    status = next;
  }
}

}  // namespace
