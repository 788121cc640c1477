/*
 * Tests for the event-mail path: merging pending events into report lines, formatting event times,
 * building SMTP delivery settings from parsed TOML, and sending event and test mails. The mail
 * tests pass SendEventMail or SendTestMail a DeliverFunc in place of a server. Recorder keeps the
 * settings and message it was handed, and SizedServer refuses messages over a byte limit. The
 * tests then read the composed header, body and Message-ID, and the running counts passed to the
 * MailedFunc. Report lines follow the "[time][level][source][id] text" shape that
 * MergePendingEvents gives, after one heading line.
 */
#include "core/mailSender.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "core/configParser.h"
#include "core/eventList.h"
#include "platform/platform.h"

namespace {

using core::EventResult;

// Falls back to an empty string when HostName has no value, so the expected heading and subject
// still form as "Trevalon()" and "Server()".
std::string Host() { return platform::HostName().value_or(""); }

TEST(MergePendingEvents, NothingPendingGivesNoLines) {
  EXPECT_TRUE(core::MergePendingEvents({}).empty());
  // MD events never make a report of their own.
  core::PendingEvents md_only;
  md_only.MdEvents.push_back({1, 0, "info", "disk", 0, "x"});
  EXPECT_TRUE(core::MergePendingEvents(md_only).empty());
}

// Fields pass through verbatim: empty strings, a negative id, the largest int64 id, an embedded
// line feed with trailing blanks, brackets, and printf or fmt placeholders are neither escaped nor
// expanded.
TEST(MergePendingEvents, HeadingThenOneLinePerEventInOrder) {
  struct Case {
    EventResult event;
    std::string tail;  // the line after its time text
  } cases[] = {
      {{7, 1678169109, "critical", "controller", 0, "Controller reset"},
       "][critical][controller][0] Controller reset\n"},
      {{8, 1678169110, "warning", "disk", -3, "Negative id"}, "][warning][disk][-3] Negative id\n"},
      {{9, 1678169111, "", "", 0, ""}, "][][][0] \n"},
      {{10, 1678169112, "info", "disk", 9'223'372'036'854'775'807LL, "Drive 2\nreplaced  "},
       "][info][disk][9223372036854775807] Drive 2\nreplaced  \n"},
      {{11, -1, "[x]", "%s %d", 1, "{} {0}"}, "][[x]][%s %d][1] {} {0}\n"},
  };
  core::PendingEvents pending;
  for (const auto& c : cases) pending.NorvexEvents.push_back(c.event);
  const std::vector<std::string> lines = core::MergePendingEvents(pending);
  // The count is checked with ASSERT so the loop below never indexes past the end; the extra line
  // is the heading.
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  EXPECT_EQ(lines[0], "Trevalon(" + Host() + ") events:\n");
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The time text comes from EventTimeText itself, so this test checks only the layout around it
    // and passes in any local time zone.
    EXPECT_EQ(lines[i + 1], "[" + core::EventTimeText(cases[i].event.Epoch) + cases[i].tail);
  }
}

TEST(EventTimeText, Layout) {
  platform::CivilTime t;
  // Setting CivilTime directly keeps the output independent of the machine's zone and clock.
  t.year = 2023, t.month = 3, t.day = 7, t.hour = 14, t.minute = 5, t.second = 9;
  t.offset_seconds = 8 * 3600, t.abbreviation = "CST";
  EXPECT_EQ(core::EventTimeText(t), "2023-03-07 14:05:09 +0800 CST");
  // An empty abbreviation is replaced by the numeric offset: 5 * 3600 + 30 * 60 = 19800 seconds
  // prints "+0530" in both places.
  t.offset_seconds = 5 * 3600 + 30 * 60, t.abbreviation = "";
  EXPECT_EQ(core::EventTimeText(t), "2023-03-07 14:05:09 +0530 +0530");
  t.offset_seconds = -(9 * 3600 + 30 * 60), t.abbreviation = "-0930";
  EXPECT_EQ(core::EventTimeText(t), "2023-03-07 14:05:09 -0930 -0930");
  t.offset_seconds = 0, t.abbreviation = "UTC";
  // Years pad to four digits, 987 becoming "0987"; longer years print in full, and a negative year
  // pads after its sign, -44 becoming "-0044".
  t.year = 987;
  EXPECT_EQ(core::EventTimeText(t), "0987-03-07 14:05:09 +0000 UTC");
  t.year = 292277026596;
  EXPECT_EQ(core::EventTimeText(t), "292277026596-03-07 14:05:09 +0000 UTC");
  t.year = -44;
  EXPECT_EQ(core::EventTimeText(t), "-0044-03-07 14:05:09 +0000 UTC");
}

// Plus or minus 9,223,372,037 seconds lies just past the roughly 9,223,372,036.85 seconds an int64
// count of nanoseconds can reach.
TEST(EventTimeText, EveryEpochPrints) {
  // The instants nanosecond clocks cannot hold still print, on the calendar.
  for (int64_t epoch : std::initializer_list<int64_t>{INT64_MIN, -9'223'372'037, 9'223'372'037, INT64_MAX}) {
    const std::string text = core::EventTimeText(epoch);
    // Only a minimum length is demanded, that of the layout with a one-character abbreviation,
    // since the zone and its name depend on the machine.
    EXPECT_GE(text.size(), std::string("2023-03-07 14:05:09 +0800 ?").size()) << epoch;
  }
  // The day's last digit and the time are left open because the local offset can move the date of
  // these extreme instants.
  EXPECT_TRUE(core::EventTimeText(INT64_MAX).starts_with("292277026596-12-0")) << core::EventTimeText(INT64_MAX);
  EXPECT_TRUE(core::EventTimeText(INT64_MIN).starts_with("-292277022657-01-2")) << core::EventTimeText(INT64_MIN);
}

// What the last Recorder call received, and how many calls were made.
struct Delivery {
  smtp::DeliverySettings settings;
  smtp::Message message;
  int calls = 0;
};

// Captures `d` by reference, so `d` must outlive the returned function; `result` defaults to
// std::nullopt, which the sender treats as a successful delivery.
core::DeliverFunc Recorder(Delivery& d, norvex::Status result = std::nullopt) {
  return [&d, result](const smtp::DeliverySettings& s, const smtp::Message& m, smtp::Delivery&) {
    d.settings = s;
    d.message = m;
    ++d.calls;
    return result;
  };
}

// The body starts after the first empty line, the CR LF CR LF that ends the header.
std::string Body(const std::string& text) { return text.substr(text.find("\r\n\r\n") + 4); }

TEST(SendEventMail, ReportLinesJoinedWithLineFeeds) {
  Delivery d;
  const std::vector<std::string> lines{"Trevalon(h) events:\n", "[t][a][b][1] one\n", "[t][a][b][2] two\n"};
  EXPECT_TRUE(core::SendEventMail(core::MailConfiguration(), lines, {}, Recorder(d)));
  ASSERT_EQ(d.calls, 1);
  // Lines are joined with a line feed between them, and each line feed then becomes CR LF, so an
  // empty line separates every two report lines.
  EXPECT_EQ(Body(d.message.text),
            "Trevalon(h) events:\r\n\r\n[t][a][b][1] one\r\n\r\n[t][a][b][2] two\r\n");
  EXPECT_NE(d.message.text.find("\r\nSubject: Trevalon Server(" + Host() + ") Events\r\n"),
            std::string::npos)
      << d.message.text;
  // With no receivers configured, the To field is written as its bare name.
  EXPECT_NE(d.message.text.find("\r\nTo:\r\n"), std::string::npos);
}

TEST(SendEventMail, FailureIsFalse) {
  Delivery d;
  EXPECT_FALSE(core::SendEventMail(core::MailConfiguration(), {"x\n"}, {},
                                   Recorder(d, norvex::MakeError("550 no"))));
  // A refused delivery is attempted exactly once.
  EXPECT_EQ(d.calls, 1);
}

TEST(SendTestMail, SubjectAndBodyNameTheHost) {
  Delivery d;
  core::SendTestMail(core::MailConfiguration(), Recorder(d));
  ASSERT_EQ(d.calls, 1);
  EXPECT_NE(d.message.text.find("\r\nSubject: Test Mail from Trevalon Server(" + Host() + ")\r\n"),
            std::string::npos)
      << d.message.text;
  EXPECT_EQ(Body(d.message.text), "This is test mail from Trevalon server(" + Host() + ")\r\n");
}

// A parse failure marks the test failed but returns a default configuration, so the remaining
// expectations still run.
core::MailConfiguration Config(const std::string& toml) {
  auto config = core::ParseConfiguration(toml);
  EXPECT_TRUE(config.has_value()) << toml;
  return config.value_or(core::MailConfiguration());
}

TEST(DeliverySettings, ImplicitTlsOnlyWithCredentialsOnPort465) {
  struct Case {
    std::string auth;  // the [smtp.auth] table
    int port;
    std::string username, password;
    bool implicit_tls;
  } cases[] = {
      {"username = \"u\"\npassword = \"p\"", 465, "u", "p", true},
      {"username = \"u\"\npassword = \"p\"", 587, "u", "p", false},
      // A password alone counts as credentials (no login follows without a name).
      {"password = \"p\"", 465, "", "p", true},
      {"username = \"u\"", 465, "u", "", true},
      {"", 465, "", "", false},
      {"username = \"\"\npassword = \"\"", 465, "", "", false},
      {"", 25, "", "", false},
  };
  for (const auto& c : cases) {
    const smtp::DeliverySettings s = core::MakeDeliverySettings(
        Config("[smtp.settings]\nhost = \"mail.example.com\"\nport = " + std::to_string(c.port) +
               "\n[smtp.auth]\n" + c.auth + "\n"));
    EXPECT_EQ(s.host, "mail.example.com");
    EXPECT_EQ(s.port, c.port);
    EXPECT_EQ(s.username, c.username) << c.auth;
    EXPECT_EQ(s.password, c.password) << c.auth;
    // Implicit TLS needs port 465 and a non-empty username or password; empty strings count as no
    // credentials, and other ports never get it.
    EXPECT_EQ(s.implicit_tls, c.implicit_tls) << c.auth << " port " << c.port;
  }
  // A default configuration gives an empty host and port 0.
  const smtp::DeliverySettings none = core::MakeDeliverySettings(core::MailConfiguration());
  EXPECT_EQ(none.host, "");
  EXPECT_EQ(none.port, 0);
  EXPECT_FALSE(none.implicit_tls);
}

TEST(DeliverySettings, OAuthSignInWhenAClientIdOrAKeyFileIsSet) {
  struct Case {
    std::string oauth2;  // the [smtp.oauth2] table
    bool oauth;
  } cases[] = {
      {"client_id = \"app\"", true},
      {"KEY_FILE = \"key.json\"", true},
      {"client_secret = \"s\"\ntenant = \"t\"\nprovider = \"microsoft\"", false},
      {"client_id = \"\"\nkey_file = \"\"", false},
  };
  for (const auto& c : cases) {
    const smtp::DeliverySettings s = core::MakeDeliverySettings(
        Config("[smtp.settings]\nhost = \"mail.example.com\"\nport = 465\n[smtp.oauth2]\n" +
               c.oauth2 + "\n"));
    EXPECT_EQ(static_cast<bool>(s.oauth_token), c.oauth) << c.oauth2;
    // An OAuth setting turns on implicit TLS on port 465 just as credentials do; the cases without
    // one have no credentials and get none.
    EXPECT_EQ(s.implicit_tls, c.oauth) << c.oauth2;
  }
  // A setting that cannot work fails the sign-in with its own text.
  const smtp::DeliverySettings s = core::MakeDeliverySettings(
      Config("[smtp.auth]\nusername = \"box@example.com\"\n[smtp.oauth2]\nclient_id = \"app\"\n"
             "client_secret = \"s\"\nprovider = \"microsoft\"\n"));
  // The token function is only called here, and the microsoft provider without a tenant fails on
  // that call with an error naming the missing key.
  auto token = s.oauth_token(false);
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error().message,
            "oauth2: set smtp.oauth2.tenant to the Microsoft 365 tenant (its id or its domain)");
}

// A duplicate receiver is kept, both in the envelope and in the To header, and port 2525 keeps
// implicit TLS off despite the credentials.
TEST(SendEventMail, ConfiguredSenderRecipientsAndServer) {
  const core::MailConfiguration config = Config(
      "[receivers]\nmails = [\"a@example.com\", \"Ops Team <ops@example.com>\", \"a@example.com\"]\n"
      "[smtp.settings]\nfrom = \"Notifier <n@example.com>\"\nhost = \"127.0.0.1\"\nport = 2525\n"
      "[smtp.auth]\nusername = \"n\"\npassword = \"secret\"\n");
  Delivery d;
  EXPECT_TRUE(core::SendEventMail(config, {"Trevalon(h) events:\n", "[t][a][b][1] one\n"}, {}, Recorder(d)));
  EXPECT_EQ(d.settings.host, "127.0.0.1");
  EXPECT_EQ(d.settings.port, 2525);
  EXPECT_EQ(d.settings.username, "n");
  EXPECT_EQ(d.settings.password, "secret");
  EXPECT_FALSE(d.settings.implicit_tls);
  EXPECT_EQ(d.message.from, "Notifier <n@example.com>");
  EXPECT_EQ(d.message.to,
            (std::vector<std::string>{"a@example.com", "Ops Team <ops@example.com>", "a@example.com"}));
  EXPECT_NE(d.message.text.find("\r\nFrom: Notifier <n@example.com>\r\n"), std::string::npos);
  EXPECT_NE(d.message.text.find("\r\nTo: a@example.com, Ops Team <ops@example.com>, a@example.com\r\n"),
            std::string::npos)
      << d.message.text;
}

// The value of the one field `name` in a message text, or "(not one)".
std::string FieldValue(const std::string& text, const std::string& name) {
  // Keeps the header up to and including the CR LF that ends its last field; putting "\r\n" in
  // front lets the first field match like the others.
  const std::string head = text.substr(0, text.find("\r\n\r\n") + 2);
  const std::string key = "\r\n" + name + ": ";
  const std::string header = "\r\n" + head;
  const size_t at = header.find(key);
  // A field that is missing, or present twice, gives "(not one)"; the second search starts one
  // past the first match.
  if (at == std::string::npos || header.find(key, at + 1) != std::string::npos) return "(not one)";
  const size_t start = at + key.size();
  // The value ends at the next CR LF, so only the first line of a folded value comes back.
  return header.substr(start, header.find("\r\n", start) - start);
}

TEST(MessageId, TheSameReportKeepsItsIdAndAnotherGetsItsOwn) {
  const std::string toml =
      "[receivers]\nmails = [\"a@example.com\", \"b@example.com\"]\n"
      "[smtp.settings]\nfrom = \"Notifier <n@mail.example.com>\"\n";
  const std::vector<std::string> lines{"Trevalon(h) events:\n", "[t][a][b][1] one\n"};
  auto id = [](const core::MailConfiguration& config, const std::vector<std::string>& report) {
    Delivery d;
    EXPECT_TRUE(core::SendEventMail(config, report, {}, Recorder(d)));
    EXPECT_EQ(FieldValue(d.message.text, "Auto-Submitted"), "auto-generated");
    return FieldValue(d.message.text, "Message-ID");
  };
  const std::string first = id(Config(toml), lines);
  // The id's domain is the domain of the configured sender address.
  EXPECT_TRUE(first.starts_with("<report.") && first.ends_with("@mail.example.com>")) << first;
  // Sent again (a refused mail, or one sent before a kill): the same id, whatever the date.
  EXPECT_EQ(id(Config(toml), lines), first);
  // Another sender of the same domain is the same report.
  std::string renamed = toml;
  // Replaces the eight letters of "Notifier": the display name changes and the address stays,
  // which leaves the id unchanged.
  renamed.replace(renamed.find("Notifier"), 8, "RAID");
  EXPECT_EQ(id(Config(renamed), lines), first);
  std::string fewer = toml;
  fewer.replace(fewer.find(", \"b@example.com\""), 17, "");
  EXPECT_NE(id(Config(fewer), lines), first);
  EXPECT_NE(id(Config(toml), {"Trevalon(h) events:\n", "[t][a][b][2] two\n"}), first);
}

TEST(MessageId, EveryTestMailHasItsOwn) {
  std::set<std::string> ids;
  // The repeated senders, including the empty one, show that test-mail ids are not derived from
  // what the mail says.
  for (const char* from : {"n@example.com", "n@example.com", "", ""}) {
    Delivery d;
    core::SendTestMail(Config(fmt::format("[smtp.settings]\nfrom = \"{}\"\n", from)), Recorder(d));
    ASSERT_EQ(d.calls, 1);
    const std::string id = FieldValue(d.message.text, "Message-ID");
    EXPECT_TRUE(id.starts_with("<test.")) << id;
    // `second` is false when the id was already in the set.
    EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_EQ(FieldValue(d.message.text, "Auto-Submitted"), "auto-generated");
  }
}

TEST(DeliverySettings, HeloNameFromTheConfiguration) {
  EXPECT_EQ(core::MakeDeliverySettings(core::MailConfiguration()).helo, "");
  EXPECT_EQ(core::MakeDeliverySettings(Config("[smtp.settings]\nhelo = \"mail.example.com\"\n")).helo,
            "mail.example.com");
  // Keys are case-insensitive; the value goes on as written, for delivery to judge.
  EXPECT_EQ(core::MakeDeliverySettings(Config("[SMTP.Settings]\nHELO = \"[192.0.2.10]\"\n")).helo,
            "[192.0.2.10]");
  // The TOML escape decodes into a real CR LF, which MakeDeliverySettings passes on unchanged.
  EXPECT_EQ(core::MakeDeliverySettings(Config("[smtp.settings]\nhelo = \"a\\r\\nRSET\"\n")).helo,
            "a\r\nRSET");
}

}  // namespace

// --- Reports too big for the server --------------------------------------------

// A quoted-printable body of ASCII text without "=" signs, its soft line
// breaks taken out.
std::string Unfolded(std::string body) {
  // The search resumes at `at` rather than past it, because the erase moves the following text
  // into that position.
  for (size_t at = body.find("=\r\n"); at != std::string::npos; at = body.find("=\r\n", at)) {
    body.erase(at, 3);
  }
  return body;
}

// A server that takes messages up to `limit` bytes, and says so in its SIZE
// or only by refusing bigger ones.
struct SizedServer {
  // With `advertises` false the server reports a size limit of 0, so the sender learns the limit
  // only through refusals.
  explicit SizedServer(size_t limit, bool advertises = true) : limit(limit), advertises(advertises) {}
  size_t limit;
  bool advertises;
  std::vector<std::string> bodies;  // what it took, in order
  std::vector<size_t> mailed;       // what the caller was told, in order
  int refusals = 0;

  core::DeliverFunc Deliver() {
    // Captures `this`, so the server must outlive, and stay at the same address as, the returned
    // function.
    return [this](const smtp::DeliverySettings&, const smtp::Message& m, smtp::Delivery& d) -> norvex::Status {
      // The limit is reported before the size check, so a refused delivery also tells the sender
      // the limit.
      d.size_limit = advertises ? static_cast<int64_t>(limit) : 0;
      if (smtp::WireSize(m) > limit) {
        d.too_big = true;
        ++refusals;
        return norvex::MakeError("552 5.3.4 Error: message file too big");
      }
      bodies.push_back(Unfolded(Body(m.text)));
      // Signals acceptance to the sender; a later test shows a plain success is counted even
      // without this call.
      d.accepted();
      return std::nullopt;
    };
  }
  core::MailedFunc Mailed() {
    return [this](size_t n) { mailed.push_back(n); };
  }
};

// Each event line is 18 + 3 + 1 + 60 + 1 = 83 bytes with the default detail, so 100 events make
// about 8300 bytes against a 2000-byte server.
std::vector<std::string> Report(size_t events, size_t detail = 60) {
  std::vector<std::string> lines{"Trevalon(h) events:\n"};
  for (size_t i = 0; i < events; ++i) {
    lines.push_back(fmt::format("[t][INFO][VD][0] #{:03} {}\n", i, std::string(detail, 'd')));
  }
  return lines;
}

// The event numbers in a delivered body, checking that it starts with the heading.
std::vector<int> EventNumbers(const std::string& body) {
  EXPECT_TRUE(body.starts_with("Trevalon(h) events:\r\n")) << body.substr(0, 80);
  std::vector<int> out;
  // Each "] #" marks one event line; the three digits after it are its number, and stoi turns
  // "007" into 7.
  for (size_t at = body.find("] #"); at != std::string::npos; at = body.find("] #", at + 1)) {
    out.push_back(std::stoi(body.substr(at + 3, 3)));
  }
  return out;
}

TEST(SendEventMail, AReportTooBigGoesInPartsOldestFirstEachWithinTheLimit) {
  for (bool advertises : {true, false}) {
    SizedServer server(2000, advertises);
    const auto report = Report(100);
    EXPECT_TRUE(core::SendEventMail(core::MailConfiguration(), report, server.Mailed(),
                                    server.Deliver()));
    std::vector<int> all;
    size_t told = 0;
    ASSERT_EQ(server.mailed.size(), server.bodies.size());
    for (size_t i = 0; i < server.bodies.size(); ++i) {
      const std::vector<int> numbers = EventNumbers(server.bodies[i]);
      all.insert(all.end(), numbers.begin(), numbers.end());
      told += numbers.size();
      // The MailedFunc gets a running total: after each accepted part, the number of events
      // delivered so far.
      EXPECT_EQ(server.mailed[i], told) << "part " << i;
    }
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[i] = i;
    EXPECT_EQ(all, expected) << "advertises " << advertises;
    // About 8300 bytes of events under a 2000-byte limit cannot fit in four parts.
    EXPECT_GT(server.bodies.size(), 4u);
    // With SIZE the parts are fitted at once; without, one refusal per halving.
    if (advertises) EXPECT_EQ(server.refusals, 1);
    else EXPECT_LE(server.refusals, 4);
  }
}

TEST(SendEventMail, AnEventTooBigAloneGoesCutWithANote) {
  for (bool advertises : {true, false}) {
    SizedServer server(2000, advertises);
    auto report = Report(3);
    // Index 2 holds event #001; its line is 22 + 5000 = 5022 bytes without the line feed, the size
    // the note reports.
    report[2] = "[t][INFO][VD][0] #001 " + std::string(5000, 'z') + "\n";
    EXPECT_TRUE(core::SendEventMail(core::MailConfiguration(), report, server.Mailed(),
                                    server.Deliver()));
    ASSERT_EQ(server.bodies.size(), 3u);
    // Each of the three events goes in a part of its own, and the counts run 1, 2, 3.
    EXPECT_EQ(server.mailed, (std::vector<size_t>{1, 2, 3}));
    const std::string& cut = server.bodies[1];
    EXPECT_EQ(EventNumbers(cut), std::vector<int>{1});
    EXPECT_NE(cut.find("[cut to fit the mail server's size limit: "), std::string::npos) << cut;
    EXPECT_NE(cut.find(" of 5022 bytes shown]"), std::string::npos) << cut;
    EXPECT_EQ(EventNumbers(server.bodies[2]), std::vector<int>{2});
  }
}

TEST(SendEventMail, AFailurePartWayKeepsWhatWentOut) {
  SizedServer server(2000);
  auto deliver = server.Deliver();
  int calls = 0;
  const auto report = Report(100);
  EXPECT_FALSE(core::SendEventMail(
      core::MailConfiguration(), report, server.Mailed(),
      [&](const smtp::DeliverySettings& s, const smtp::Message& m, smtp::Delivery& d) -> norvex::Status {
        // The first call is refused for size and calls two and three deliver parts, so the fourth
        // call is the first to fail.
        if (++calls == 4) return norvex::MakeError("421 4.3.2 shutting down");
        return deliver(s, m, d);
      }));
  ASSERT_EQ(server.mailed.size(), 2u);  // the first call was refused for size
  // The last count reported equals the events in the two delivered bodies; nothing after the
  // failure is counted.
  EXPECT_EQ(server.mailed.back(), EventNumbers(server.bodies[0]).size() + EventNumbers(server.bodies[1]).size());
}

TEST(SendEventMail, AServerThatTakesNotEvenTheHeadingFails) {
  // A limit of 100 bytes is below what a report with a single event needs, so nothing is delivered
  // and the MailedFunc is never called.
  SizedServer server(100);
  EXPECT_FALSE(core::SendEventMail(core::MailConfiguration(), Report(3), server.Mailed(),
                                   server.Deliver()));
  EXPECT_TRUE(server.mailed.empty());
  EXPECT_TRUE(server.bodies.empty());
}

// A failure comes back as the message of the line it logged.
TEST(SendEventMail, AFailureReturnsTheMessageOfItsLine) {
  Delivery d;
  const auto refused = core::SendEventMail(core::MailConfiguration(), {"x\n"}, {},
                                           Recorder(d, norvex::MakeError("550 no")));
  ASSERT_FALSE(refused);
  // The returned message is the logged text: "Send Mail Failed: " followed by the delivery's
  // error.
  EXPECT_EQ(refused.error().message, "Send Mail Failed: 550 no");
  SizedServer server(100);
  const auto tooSmall =
      core::SendEventMail(core::MailConfiguration(), Report(3), server.Mailed(), server.Deliver());
  ASSERT_FALSE(tooSmall);
  EXPECT_EQ(tooSmall.error().message,
            "Send Mail Failed: the mail server takes at most 100 bytes, less than a report with a "
            "single event needs");
  // A zero-millisecond budget fails the send; the only line is the heading, so the message reports
  // 0 events waiting.
  const auto late = core::SendEventMail(core::MailConfiguration(), {"x\n"}, {}, Recorder(d),
                                        std::chrono::milliseconds(0));
  ASSERT_FALSE(late);
  EXPECT_TRUE(late.error().message.starts_with("Send Mail Failed: the ")) << late.error().message;
  EXPECT_TRUE(late.error().message.ends_with(" a poll has for its mail are up; 0 events wait for the next poll"))
      << late.error().message;
}

TEST(SendEventMail, TheCallerHearsOfATakenReportEvenFromAQuietDelivery) {
  // A delivery that does not call `accepted` still counts once it succeeds.
  std::vector<size_t> mailed;
  Delivery d;
  EXPECT_TRUE(core::SendEventMail(core::MailConfiguration(), Report(2),
                                  [&](size_t n) { mailed.push_back(n); }, Recorder(d)));
  // Both events go in a single report, reported once as a count of 2.
  EXPECT_EQ(mailed, std::vector<size_t>{2});
}
