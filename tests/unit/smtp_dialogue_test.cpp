// The SMTP dialogue, line by line, against a scripted peer on loopback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "smtp/address.h"
#include "base/base64.h"
#include "smtp/smtp.h"
#include "smtp_fake_peer.h"

namespace {

using smtp_test::FakePeer;
using smtp_test::PeerScript;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

using Lines = std::vector<std::string>;

smtp::Message Mail(std::vector<std::string> to = {"ops@example.com"},
                   std::string from = "notifier@example.com",
                   std::string text = "Subject: t\r\n\r\nbody\r\n") {
  return smtp::Message{std::move(from), std::move(to), std::move(text)};
}

smtp::DeliverySettings Settings(const FakePeer& peer, std::string user = "",
                                std::string password = "") {
  return smtp::DeliverySettings{"127.0.0.1", peer.port(), std::move(user), std::move(password),
                                false};
}

// Generous for a reply that comes, short for one that never does.
smtp::Timeouts Quick(std::chrono::milliseconds reply = std::chrono::seconds(20)) {
  return smtp::Timeouts{std::chrono::seconds(10), reply, reply, reply};
}

std::string ErrorText(const norvex::Status& st) { return st ? st->message : "(success)"; }

// The command lines of a transcript, without the message text.
Lines Commands(const Lines& transcript) {
  Lines out;
  for (size_t i = 0; i < transcript.size(); ++i) {
    if (transcript[i] == "<data>" || transcript[i] == "<raw>") {
      out.push_back(transcript[i]);
      ++i;
    } else {
      out.push_back(transcript[i]);
    }
  }
  return out;
}

std::string DataOf(const Lines& transcript) {
  for (size_t i = 0; i + 1 < transcript.size(); ++i) {
    if (transcript[i] == "<data>") return transcript[i + 1];
  }
  return "(no data)";
}

TEST(SmtpDialogue, PlainDeliveryGoesCommandByCommand) {
  FakePeer peer;
  auto st = smtp::DeliverMessage(
      Settings(peer), Mail({"ops@example.com", "Night Ops <night@example.com>", "ops@example.com"}),
      Quick());
  EXPECT_EQ(ErrorText(st), "(success)");
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost",
                          "MAIL FROM:<notifier@example.com> BODY=8BITMIME SMTPUTF8",
                          "RCPT TO:<ops@example.com>", "RCPT TO:<night@example.com>", "DATA",
                          "<data>", "QUIT"));
}

TEST(SmtpDialogue, MessageTextIsDotStuffedWithCrLfLineEnds) {
  struct Case { std::string text; std::string wire; };
  const Case cases[] = {
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {".hidden\r\n..two\r\nin.side\r\n", "..hidden\r\n...two\r\nin.side\r\n"},
      {"bare\nfeeds\n.dot\n", "bare\r\nfeeds\r\n..dot\r\n"},
      {"no end", "no end\r\n"},
      {"cr end\r", "cr end\r\n"},
      {".", "..\r\n"},
      {"", "\r\n"},
  };
  for (const auto& c : cases) {
    FakePeer peer;
    auto st = smtp::DeliverMessage(Settings(peer), Mail({"ops@example.com"}, "n@example.com", c.text),
                                   Quick());
    EXPECT_EQ(ErrorText(st), "(success)");
    EXPECT_EQ(DataOf(peer.Transcript()), c.wire) << "text: " << norvex::Quote(c.text);
  }
}

TEST(SmtpDialogue, WithoutExtensionsMailFromHasNoParameters) {
  PeerScript script;
  script.ehlo = {"250 fake.test"};
  FakePeer peer(script);
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer), Mail(), Quick())), "(success)");
  EXPECT_THAT(peer.Transcript(), ::testing::Contains("MAIL FROM:<notifier@example.com>"));
}

TEST(SmtpDialogue, FallsBackToHeloWithoutExtensions) {
  PeerScript script;
  script.replies = {{"EHLO", "502 5.5.2 EHLO not implemented"}};
  script.ehlo = {};
  FakePeer peer(script);
  // A user name is set, yet without an extension table there is no AUTH.
  auto st = smtp::DeliverMessage(Settings(peer, "alice", "pw"), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "(success)");
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", "HELO localhost",
                          "MAIL FROM:<notifier@example.com>", "RCPT TO:<ops@example.com>",
                          "DATA", "<data>", "QUIT"));
}

TEST(SmtpDialogue, FailedEhloAndHeloFailAtMailFromWithoutQuit) {
  PeerScript script;
  script.replies = {{"EHLO", "502 5.5.2 no EHLO"}, {"HELO", "421 4.3.0 go away"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: 421 4.3.0 go away");
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "HELO localhost"));
}

TEST(SmtpDialogue, FailedHeloStillChecksTheEnvelopeFirst) {
  PeerScript script;
  script.replies = {{"EHLO", "502 no"}, {"HELO", "502 no"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail({"ops@example.com"}, "not an address"), Quick());
  EXPECT_EQ(ErrorText(st),
            "smtp: could not send email 1: smtp: invalid address \"not an address\": no angle-addr");
}

TEST(SmtpDialogue, GreetingOtherThan220EndsWithoutQuit) {
  PeerScript script;
  script.greeting = "554 5.3.2 not accepting mail";
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "554 5.3.2 not accepting mail");
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1"));
}

TEST(SmtpDialogue, MalformedRepliesAreReportedWithTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"22", "short response: 22"},
      {"220", "short response: 220"},
      {"220_ready", "short response: 220_ready"},
      {"abc ready", "invalid response code: abc ready"},
      {"099 ready", "invalid response code: 099 ready"},
      {"+22 ready", "invalid response code: +22 ready"},
  };
  for (const auto& [greeting, error] : cases) {
    PeerScript script;
    script.greeting = greeting;
    FakePeer peer(script);
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer), Mail(), Quick())), error);
  }
}

TEST(SmtpDialogue, MultiLineReplyTextsAreJoinedWithLineFeeds) {
  PeerScript script;
  script.replies = {{"RCPT", "550-5.1.1 no such user\r\n550-here\r\n550 5.1.1 at all"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: 550 5.1.1 no such user\nhere\n5.1.1 at all");
}

TEST(SmtpDialogue, RefusedRecipientEndsTheTransactionWithQuit) {
  PeerScript script;
  script.replies = {{"RCPT TO:<second@", "550 5.1.1 mailbox unavailable"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(
      Settings(peer), Mail({"first@example.com", "second@example.com", "third@example.com"}), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: 550 5.1.1 mailbox unavailable");
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", StartsWith("MAIL FROM:"),
                          "RCPT TO:<first@example.com>", "RCPT TO:<second@example.com>", "QUIT"));
}

TEST(SmtpDialogue, RecipientCodesFrom250To259AreAccepted) {
  PeerScript script;
  script.replies = {{"RCPT TO:<a@", "251 user not local; will forward"},
                    {"RCPT TO:<b@", "259 odd but fine"},
                    {"RCPT TO:<c@", "260 out of range"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail({"a@x.test", "b@x.test", "c@x.test"}), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: 260 out of range");
}

TEST(SmtpDialogue, EmptyRecipientListGoesStraightToData) {
  PeerScript script;
  script.replies = {{"DATA", "554 5.5.1 no valid recipients"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail({}), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: 554 5.5.1 no valid recipients");
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", StartsWith("MAIL FROM:"), "DATA", "QUIT"));
}

TEST(SmtpDialogue, InvalidAddressesStopBeforeMailFromButQuit) {
  struct Case { std::string from; std::vector<std::string> to; std::string error; };
  const Case cases[] = {
      {"", {"ops@example.com"}, "smtp: could not send email 1: smtp: invalid address \"\": no address"},
      {"notifier@example.com",
       {"ops@example.com", "=?UTF-8?q?J=C3=B6rg_<j@example.com>?="},
       "smtp: could not send email 1: smtp: invalid address "
       "\"=?UTF-8?q?J=C3=B6rg_<j@example.com>?=\": expected single address"},
      {"=?UTF-8?q?n=C3=B6tifier@example.com?=", {"ops@example.com"},
       "smtp: could not send email 1: smtp: invalid address "
       "\"=?UTF-8?q?n=C3=B6tifier@example.com?=\": encoded word in address"},
      {"notifier@example.com", {"Zo\xc3\xab <zo\xc3\xab@example.com>"},
       "smtp: could not send email 1: smtp: invalid address "
       "\"Zo\xc3\xab <zo\xc3\xab@example.com>\": non-ASCII character in address"},
  };
  for (const auto& c : cases) {
    FakePeer peer;
    auto st = smtp::DeliverMessage(Settings(peer), Mail(c.to, c.from), Quick());
    EXPECT_EQ(ErrorText(st), c.error);
    EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "QUIT"));
  }
}

TEST(SmtpDialogue, NonAsciiDisplayNamesLeaveTheEnvelopeAlone) {
  FakePeer peer;
  auto st = smtp::DeliverMessage(
      Settings(peer),
      Mail({"Zo\xc3\xab <zoe@example.com>", "\"M\xc3\xbcller, J\xc3\xb6rg\" <j@example.com>"},
           "Contr\xc3\xb4leur RAID <raid@example.com>"),
      Quick());
  EXPECT_EQ(ErrorText(st), "(success)");
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", "MAIL FROM:<raid@example.com> BODY=8BITMIME SMTPUTF8",
                          "RCPT TO:<zoe@example.com>", "RCPT TO:<j@example.com>", "DATA", "<data>",
                          "QUIT"));
}

TEST(SmtpDialogue, ServerSilentAtQuitDoesNotHoldAnAcceptedMessage) {
  PeerScript script;
  script.replies = {{"QUIT", smtp_test::kHang}};
  FakePeer peer(script);
  // Replies may take a minute; the answer to QUIT is not worth waiting for.
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick(std::chrono::seconds(60)));
  EXPECT_EQ(ErrorText(st), "(success)");
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", StartsWith("MAIL FROM:"), StartsWith("RCPT TO:"),
                          "DATA", "<data>", "QUIT"));
}

TEST(SmtpDialogue, ServerClosingAtMailFromGetsOneFreshConnection) {
  PeerScript first;
  first.ehlo = {"250-fake.test", "250 AUTH LOGIN"};
  first.replies = {{"AUTH LOGIN", "334 VXNlcm5hbWU6"},
                   {norvex::Base64Encode("alice"), "334 UGFzc3dvcmQ6"},
                   {norvex::Base64Encode("pw"), "235 2.7.0 ok"},
                   {"MAIL", smtp_test::kClose}};
  PeerScript second = first;
  second.ehlo = {"250 fake.test"};  // no AUTH now: the first choice still holds
  second.replies.pop_back();
  FakePeer peer({first, second});
  auto st = smtp::DeliverMessage(Settings(peer, "alice", "pw"), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "(success)");
  const Lines login = {"AUTH LOGIN", norvex::Base64Encode("alice"), norvex::Base64Encode("pw")};
  Lines expected = {"#1", "EHLO localhost"};
  expected.insert(expected.end(), login.begin(), login.end());
  expected.insert(expected.end(), {"MAIL FROM:<notifier@example.com>", "#2", "EHLO localhost"});
  expected.insert(expected.end(), login.begin(), login.end());
  expected.insert(expected.end(), {"MAIL FROM:<notifier@example.com>", "RCPT TO:<ops@example.com>",
                                   "DATA", "<data>", "QUIT"});
  EXPECT_THAT(Commands(peer.Transcript()), ElementsAreArray(expected));
}

TEST(SmtpDialogue, ReconnectsOnlyOnce) {
  PeerScript script;
  script.replies = {{"MAIL", smtp_test::kClose}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: connection closed by the server");
  EXPECT_EQ(peer.connections(), 2);
}

TEST(SmtpDialogue, FailedReconnectReportsTheClosedConnection) {
  PeerScript first;
  first.replies = {{"MAIL", smtp_test::kClose}};
  PeerScript second;
  second.greeting = "421 4.3.2 shutting down";
  FakePeer peer({first, second});
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: connection closed by the server");
  EXPECT_EQ(peer.connections(), 2);
}

TEST(SmtpDialogue, OtherMailFromFailuresAreNotRetried) {
  PeerScript script;
  script.replies = {{"MAIL", "451 4.3.0 try later"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: could not send email 1: 451 4.3.0 try later");
  EXPECT_EQ(peer.connections(), 1);
}

TEST(SmtpDialogue, ServerThatStopsAnsweringTimesOut) {
  PeerScript script;
  script.replies = {{"DATA", smtp_test::kHang}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick(std::chrono::milliseconds(300)));
  EXPECT_THAT(ErrorText(st), StartsWith("smtp: could not send email 1: read tcp 127.0.0.1:"));
  EXPECT_THAT(ErrorText(st), HasSubstr("i/o timeout"));
  // Nobody would answer a QUIT now.
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", StartsWith("MAIL"), StartsWith("RCPT"), "DATA"));
}

TEST(SmtpDialogue, ConnectionThatTimedOutIsNotWaitedOnAgain) {
  // EHLO times out; HELO still goes out, but its reply, well within the
  // limit, comes too late: a time-out is not waited out a second time.
  PeerScript script;
  script.replies = {{"EHLO", smtp_test::kSilent},
                    {"HELO", std::string(smtp_test::kLater) + "250 fake.test"}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick(std::chrono::seconds(2)));
  EXPECT_THAT(ErrorText(st), StartsWith("smtp: could not send email 1: read tcp 127.0.0.1:"));
  EXPECT_THAT(ErrorText(st), HasSubstr("i/o timeout"));
  EXPECT_THAT(Commands(peer.Transcript()), ElementsAre("#1", "EHLO localhost", "HELO localhost"));
}

TEST(SmtpDialogue, SilentGreetingTimesOut) {
  PeerScript script;
  script.greeting = smtp_test::kHang;
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick(std::chrono::milliseconds(300)));
  EXPECT_THAT(ErrorText(st), HasSubstr("i/o timeout"));
}

// --- Authentication ---------------------------------------------------------

TEST(SmtpAuth, MechanismIsChosenBySubstringOfTheAuthParameters) {
  struct Case { std::string offered; std::string first_line; };
  const Case cases[] = {
      {"250 AUTH LOGIN PLAIN", "AUTH PLAIN " + norvex::Base64Encode(std::string("\0alice\0pw", 9))},
      {"250 AUTH LOGIN", "AUTH LOGIN"},
      {"250 AUTH PLAIN LOGIN CRAM-MD5", "AUTH CRAM-MD5"},
      {"250 AUTH XOAUTH2 GSSAPI", "AUTH PLAIN " + norvex::Base64Encode(std::string("\0alice\0pw", 9))},
      {"250 AUTH NTLM-LOGIN-CRAM-MD5-LIKE", "AUTH CRAM-MD5"},
  };
  for (const auto& c : cases) {
    PeerScript script;
    script.ehlo = {"250-fake.test", c.offered};
    script.replies = {{"AUTH", "235 2.7.0 ok"}};
    FakePeer peer(script);
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer, "alice", "pw"), Mail(), Quick())),
              "(success)");
    EXPECT_EQ(peer.Transcript().at(2), c.first_line) << c.offered;
  }
}

TEST(SmtpAuth, NoAuthenticationWithoutUserNameOrAuthKeyword) {
  struct Case { std::string user; std::string ehlo_line; };
  const Case cases[] = {
      {"", "250 AUTH PLAIN LOGIN"},
      {"alice", "250 AUTH=LOGIN PLAIN"},  // the old form: keyword "AUTH=LOGIN"
      {"alice", "250 auth PLAIN"},         // keywords match exactly
  };
  for (const auto& c : cases) {
    PeerScript script;
    script.ehlo = {"250-fake.test", c.ehlo_line};
    FakePeer peer(script);
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer, c.user, "pw"), Mail(), Quick())),
              "(success)");
    EXPECT_THAT(peer.Transcript().at(2), StartsWith("MAIL FROM:")) << c.ehlo_line;
  }
}

TEST(SmtpAuth, CramMd5AnswersWithUserAndHexDigest) {
  PeerScript script;
  script.ehlo = {"250-fake.test", "250 AUTH CRAM-MD5"};
  script.replies = {
      {"AUTH CRAM-MD5", "334 " + norvex::Base64Encode("<1896.697170952@postoffice.reston.mci.net>")},
      {norvex::Base64Encode("tim b913a602c7eda7a495b4e6e7334d3890"), "235 2.7.0 ok"}};
  FakePeer peer(script);
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer, "tim", "tanstaaftanstaaf"), Mail(), Quick())),
            "(success)");
  EXPECT_THAT(peer.Transcript(), ::testing::Contains(StartsWith("RCPT")));
}

TEST(SmtpAuth, LoginChallengesAreCaseSensitive) {
  PeerScript script;
  script.ehlo = {"250-fake.test", "250 AUTH LOGIN"};
  script.replies = {{"AUTH LOGIN", "334 " + norvex::Base64Encode("username:")}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer, "alice", "pw"), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: unexpected server challenge: username:");
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "AUTH LOGIN", "*", "QUIT"));
}

TEST(SmtpAuth, StarAbandonsOnlyAnExchangeAChallengeLeftOpen) {
  struct Case { std::string offered; std::string reply; std::string error; Lines tail; };
  const Case cases[] = {
      // A final refusal has closed the exchange: straight to QUIT.
      {"PLAIN", "535 5.7.8 credentials invalid", "535 5.7.8 credentials invalid", {"QUIT"}},
      {"XOAUTH2", "504 5.5.4 unrecognized", "504 5.5.4 unrecognized", {"QUIT"}},
      // A challenge this client cannot answer leaves it open: "*" ends it.
      {"PLAIN", "334 ", "unexpected server challenge", {"*", "QUIT"}},
      {"LOGIN", "334 not base64!", "illegal base64 data at input byte 3", {"*", "QUIT"}},
  };
  for (const auto& c : cases) {
    PeerScript script;
    script.ehlo = {"250-fake.test", "250 AUTH " + c.offered};
    script.replies = {{"AUTH", c.reply}};
    FakePeer peer(script);
    auto st = smtp::DeliverMessage(Settings(peer, "alice", "secret-pw"), Mail(), Quick());
    EXPECT_EQ(ErrorText(st), c.error);
    Lines t = peer.Transcript();
    ASSERT_EQ(t.size(), 3 + c.tail.size()) << c.reply;
    EXPECT_THAT(t[2], StartsWith("AUTH " + (c.offered == "XOAUTH2" ? "PLAIN" : c.offered))) << c.reply;
    EXPECT_EQ(Lines(t.begin() + 3, t.end()), c.tail) << c.reply;
  }
}

const char kNoTlsForCredentials[] =
    "smtp: the server offers no STARTTLS, and the user name and password go to another machine "
    "only over TLS: nothing was sent (use the server's port for STARTTLS (587) or TLS (465) in "
    "smtp.settings.port)";

TEST(SmtpAuth, CredentialsGoOnlyToEncryptedOrLocalServers) {
  struct Case { std::string host; std::string offered; std::string error; };
  const Case cases[] = {
      // "127.1" reaches the same loopback peer under a name that is not a local one.
      {"127.1", "PLAIN", kNoTlsForCredentials},
      {"127.1", "LOGIN", kNoTlsForCredentials},
      // Even a digest of the password is open to guessing by whoever chose the challenge.
      {"127.1", "CRAM-MD5", kNoTlsForCredentials},
      // A reply stripped of STARTTLS and AUTH: no mail either, to whoever answered.
      {"127.1", "", kNoTlsForCredentials},
      {"127.0.0.1", "PLAIN", "(success)"},
      {"localhost", "LOGIN", "(success)"},
      {"::1", "CRAM-MD5", "(success)"},
  };
  for (const auto& c : cases) {
    PeerScript script;
    script.ehlo = {"250-fake.test", "250 AUTH " + c.offered};
    script.replies = {{"AUTH LOGIN", "334 " + norvex::Base64Encode("Username:")},
                      {norvex::Base64Encode("alice"), "334 " + norvex::Base64Encode("Password:")},
                      {norvex::Base64Encode("pw"), "235 2.7.0 ok"},
                      {"AUTH PLAIN", "235 2.7.0 ok"},
                      {"AUTH CRAM-MD5", "334 " + norvex::Base64Encode("<1.2@fake.test>")},
                      {norvex::Base64Encode("alice "), "235 2.7.0 ok"}};
    if (c.offered.empty()) script.ehlo = {"250 fake.test"};
    FakePeer peer({script}, /*ipv6=*/c.host == "::1");
    smtp::DeliverySettings settings = Settings(peer, "alice", "pw");
    settings.host = c.host == "::1" ? "[::1]" : c.host;
    auto st = smtp::DeliverMessage(settings, Mail(), Quick());
    EXPECT_EQ(ErrorText(st), c.error) << c.host << " " << c.offered;
    if (c.error != "(success)") {
      EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "QUIT"));
    }
  }
}

TEST(SmtpAuth, WithoutCredentialsAServerWithoutTlsStillGetsTheMail) {
  for (const std::string& user : {std::string(), std::string("alice")}) {
    FakePeer peer;
    smtp::DeliverySettings settings = Settings(peer, user, "pw");
    settings.host = "127.1";
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
              user.empty() ? "(success)" : kNoTlsForCredentials);
  }
}

TEST(SmtpAuth, AHeloFallbackToAnotherMachineWithCredentialsSendsNothing) {
  PeerScript script;
  script.replies = {{"EHLO", "502 5.5.2 EHLO not implemented"}};
  FakePeer peer(script);
  smtp::DeliverySettings settings = Settings(peer, "alice", "pw");
  settings.host = "127.1";
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())), kNoTlsForCredentials);
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "HELO localhost", "QUIT"));
}

// --- Bounds a hostile or broken server cannot pass ------------------------------

TEST(SmtpBounds, AReplyOver64KiBEndsTheDelivery) {
  // Many lines, or one line without an end: either way no more than 64 KiB is kept.
  PeerScript many;
  many.ehlo = {"250-fake.test"};
  for (int i = 0; i < 2000; ++i) many.ehlo.push_back("250-X-PADDING " + std::string(40, 'p'));
  many.ehlo.push_back("250 8BITMIME");
  PeerScript endless;
  endless.ehlo = {"250-fake.test", "250 " + std::string(100 * 1024, 'x')};
  for (const PeerScript& script : {many, endless}) {
    FakePeer peer(script);
    auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
    EXPECT_EQ(ErrorText(st), "smtp: reply longer than 64 KiB");
    // The connection is out of step: nothing more is said on it.
    EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost"));
  }
}

TEST(SmtpBounds, AServerThatKeepsChallengingIsLeft) {
  PeerScript script;
  script.ehlo = {"250-fake.test", "250 AUTH LOGIN"};
  // Every line gets "Username:" again.
  script.replies = {{"AUTH LOGIN", "334 " + norvex::Base64Encode("Username:")},
                    {norvex::Base64Encode("alice"), "334 " + norvex::Base64Encode("Username:")}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer, "alice", "pw"), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: the server sent more than 4 AUTH challenges");
  const std::string answer = norvex::Base64Encode("alice");
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "AUTH LOGIN", answer, answer,
                                             answer, answer, "*", "QUIT"));
}

TEST(SmtpBounds, TheWholeDeliveryHasOneLimit) {
  // Each reply comes well within its own limit, yet they add up past the whole.
  PeerScript slow;
  slow.replies = {{"EHLO", std::string(smtp_test::kLater) + "250 fake.test"},
                  {"MAIL", std::string(smtp_test::kLater) + "250 ok"},
                  {"RCPT", std::string(smtp_test::kLater) + "250 ok"}};
  FakePeer peer(slow);
  smtp::Timeouts timeouts = Quick();
  timeouts.whole = std::chrono::milliseconds(1250);  // two and a half pauses
  auto st = smtp::DeliverMessage(Settings(peer), Mail(), timeouts);
  EXPECT_THAT(ErrorText(st), ::testing::EndsWith("i/o timeout (a delivery may take 1250ms in all)"));
  EXPECT_THAT(ErrorText(st), StartsWith("smtp: could not send email 1: "));
  EXPECT_THAT(Commands(peer.Transcript()),
              ElementsAre("#1", "EHLO localhost", "MAIL FROM:<notifier@example.com>",
                          "RCPT TO:<ops@example.com>"));
}

// --- Size -------------------------------------------------------------------

TEST(SmtpSize, AnAdvertisedSizeIsKeptAndAMessageOverItIsNotSent) {
  PeerScript script;
  script.ehlo = {"250-fake.test", "250 SIZE 1000"};
  FakePeer peer(script);
  smtp::Delivery delivery{.timeouts = Quick()};
  auto st = smtp::DeliverMessage(Settings(peer), Mail({"ops@example.com"}, "n@example.com",
                                                      std::string(2000, 'x')),
                                 delivery);
  EXPECT_EQ(ErrorText(st),
            "smtp: could not send email 1: smtp: the message has 2002 bytes, more than the 1000 "
            "the server takes");
  EXPECT_TRUE(delivery.too_big);
  EXPECT_EQ(delivery.size_limit, 1000);
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "QUIT"));
}

TEST(SmtpSize, RefusalsForSizeAreToldApartFromOthers) {
  struct Case { std::string ehlo_size; std::string reply; bool too_big; int64_t limit; };
  const Case cases[] = {
      {"", "552 5.3.4 Error: message file too big", true, 0},
      {"", "552 Message size exceeds maximum permitted", true, 0},
      {"250 SIZE", "554 5.3.4 Message too big for system", true, 0},
      {"250 SIZE 0", "550 5.3.4 too big", true, 0},
      {"250 SIZE 52428800", "552 5.2.2 mailbox full", true, 52428800},
      {"250 SIZE 10M", "550 5.7.1 content rejected", false, 0},
      {"", "451 4.3.0 try later", false, 0},
      {"", "250 2.0.0 queued", false, 0},
  };
  for (const Case& c : cases) {
    PeerScript script;
    script.ehlo = {"250-fake.test"};
    if (!c.ehlo_size.empty()) script.ehlo.push_back(c.ehlo_size);
    script.ehlo.back().replace(3, 1, " ");
    script.data_reply = [&](const std::string&) { return c.reply; };
    FakePeer peer(script);
    int accepted = 0;
    smtp::Delivery delivery{.timeouts = Quick(), .accepted = [&] { ++accepted; }};
    auto st = smtp::DeliverMessage(Settings(peer), Mail(), delivery);
    const bool ok = c.reply.starts_with("250");
    EXPECT_EQ(ErrorText(st), ok ? "(success)" : "smtp: could not send email 1: " + c.reply);
    EXPECT_EQ(delivery.too_big, c.too_big) << c.reply;
    EXPECT_EQ(delivery.size_limit, c.limit) << c.ehlo_size;
    EXPECT_EQ(accepted, ok ? 1 : 0) << c.reply;
    EXPECT_EQ(peer.Transcript().back(), "QUIT");
  }
}

// --- Connecting ---------------------------------------------------------------

TEST(SmtpConnect, AddressErrorsAndRefusals) {
  smtp::DeliverySettings settings{"::1", 25, "", "", false};
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
            "dial tcp: address ::1:25: too many colons in address");

  settings = {"127.0.0.1", 0, "", "", false};
  EXPECT_THAT(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
              StartsWith("dial tcp 127.0.0.1:0: connect: "));

  settings = {"127.0.0.1", 70000, "", "", false};
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
            "dial tcp: address 70000: invalid port");

  settings = {"no-such-host.invalid", 25, "", "", false};
  EXPECT_THAT(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
              StartsWith("dial tcp: lookup no-such-host.invalid: "));
}

TEST(SmtpConnect, HostWithAControlCharacterIsRefusedBeforeConnecting) {
  FakePeer peer;
  for (const std::string& host : {std::string("127.0.0.1\0.evil.example", 23), std::string("127.0.0.1\n"),
                                 std::string("local\x7fhost")}) {
    smtp::DeliverySettings settings = Settings(peer);
    settings.host = host;
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
              "smtp: invalid host " + norvex::Quote(host) + ": control character in host name");
  }
  EXPECT_EQ(peer.connections(), 0);
}

TEST(SmtpHelo, TheConfiguredNameGoesOutInEhloAndHelo) {
  PeerScript fallback;
  fallback.replies = {{"EHLO", "502 5.5.2 EHLO not implemented"}};
  fallback.ehlo = {};
  for (const PeerScript& script : {PeerScript{}, fallback}) {
    FakePeer peer(script);
    smtp::DeliverySettings settings = Settings(peer);
    settings.helo = "notifier.example.com";
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())), "(success)");
    const Lines commands = Commands(peer.Transcript());
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[1], "EHLO notifier.example.com");
    if (script.ehlo.empty()) {
      EXPECT_EQ(commands[2], "HELO notifier.example.com");
    }
  }
}

TEST(SmtpHelo, OnlyDomainNamesAndAddressLiteralsPass) {
  for (const std::string& name : std::vector<std::string>{"mail", "mail.example.com", "MAIL-01.Example.COM", "a.b-c.d9", "123.example", "[192.0.2.10]",
        "[0.0.0.0]", "[IPv6:2001:db8::10]", "[ipv6:2001:DB8:0:0:0:0:0:1]", "[IPv6:::1]", "[IPv6:::]",
        "[IPv6:::ffff:192.0.2.1]", "[IPv6:1:2:3:4:5:6:192.0.2.1]", "[IPv6:1::6:192.0.2.1]",
        std::string(63, 'a') + ".example"}) {
    FakePeer peer;
    smtp::DeliverySettings settings = Settings(peer);
    settings.helo = name;
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())), "(success)") << name;
    EXPECT_THAT(peer.Transcript(), ::testing::Contains("EHLO " + name));
  }
  struct Refused {
    std::string name, why;
  } refused[] = {
      {"mail.example.com\r\nRSET", "control character in the name"},
      {"mail\nexample", "control character in the name"},
      {std::string("mail\0x", 6), "control character in the name"},
      {"mail\x7f", "control character in the name"},
      {"mail example", "blank in the name"},
      {" mail", "blank in the name"},
      {"m\xC3\xA4il.example", "character outside ASCII in the name"},
      {"mail..example", "empty label"},
      {".example", "empty label"},
      {"mail.example.", "empty label"},
      {"-mail.example", "label starts or ends with a hyphen"},
      {"mail-.example", "label starts or ends with a hyphen"},
      {"mail_01.example", "only letters, digits, hyphens and dots make a domain name"},
      {"mail:25", "only letters, digits, hyphens and dots make a domain name"},
      {std::string(64, 'a') + ".example", "label longer than 63 characters"},
      {std::string(128, 'a') + "." + std::string(127, 'a'), "longer than 255 characters"},
      {"[192.0.2.10", "address literal without its closing bracket"},
      {"[192.0.2.256]", "not an IPv4 address (or \"IPv6:\" and an IPv6 address)"},
      {"[192.0.2]", "not an IPv4 address (or \"IPv6:\" and an IPv6 address)"},
      {"[]", "not an IPv4 address (or \"IPv6:\" and an IPv6 address)"},
      {"[mail.example.com]", "not an IPv4 address (or \"IPv6:\" and an IPv6 address)"},
      {"[2001:db8::1]", "not an IPv4 address (or \"IPv6:\" and an IPv6 address)"},
      {"[IPv6:2001:db8::1::2]", "not an IPv6 address"},
      {"[IPv6:1:2:3:4:5:6:7]", "not an IPv6 address"},
      {"[IPv6:1:2:3:4:5:6:7:8:9]", "not an IPv6 address"},
      {"[IPv6:1:2:3:4:5:6:7::]", "not an IPv6 address"},
      {"[IPv6:12345::1]", "not an IPv6 address"},
      {"[IPv6:g::1]", "not an IPv6 address"},
      {"[IPv6:1:2:3:4:5:6:7:192.0.2.1]", "not an IPv6 address"},
      {"[IPv6:]", "not an IPv6 address"},
  };
  FakePeer peer;
  for (const Refused& r : refused) {
    smtp::DeliverySettings settings = Settings(peer);
    settings.helo = r.name;
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())),
              "smtp: invalid HELO name " + norvex::Quote(r.name) + ": " + r.why);
  }
  // Refused before connecting: nothing of the name reaches the wire.
  EXPECT_EQ(peer.connections(), 0);
}

TEST(SmtpConnect, DataAfterTheStartTlsReplyEndsTheDeliveryBeforeAnyHandshake) {
  PeerScript script;
  script.ehlo = {"250-fake.test", "250-AUTH PLAIN", "250 STARTTLS"};
  // A second reply in the same segment as the 220: it would pass for the
  // answer to the EHLO sent over TLS.
  script.replies = {{"STARTTLS", std::string("220 2.0.0 go ahead\r\n250 x\r\n") + smtp_test::kNotTls}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer, "alice", "secret-pw"), Mail(), Quick());
  EXPECT_EQ(ErrorText(st), "smtp: unexpected data after the STARTTLS reply");
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "EHLO localhost", "STARTTLS", "<raw>", ""));
}

TEST(SmtpConnect, BracketedIpv6AddressConnects) {
  FakePeer peer({PeerScript{}}, /*ipv6=*/true);
  smtp::DeliverySettings settings{"[::1]", peer.port(), "", "", false};
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail(), Quick())), "(success)");
  EXPECT_EQ(peer.connections(), 1);
}

TEST(SmtpConnect, FailedStartTlsHandshakeSendsNothingInClear) {
  PeerScript script;
  script.ehlo = {"250-fake.test", "250-AUTH PLAIN", "250 STARTTLS"};
  script.replies = {{"STARTTLS", std::string("220 2.0.0 ready\r\n") + smtp_test::kNotTls}};
  FakePeer peer(script);
  auto st = smtp::DeliverMessage(Settings(peer, "alice", "secret-pw"), Mail(), Quick());
  EXPECT_THAT(ErrorText(st), StartsWith("tls: "));
  Lines t = peer.Transcript();
  ASSERT_THAT(Commands(t), ElementsAre("#1", "EHLO localhost", "STARTTLS", "<raw>"));
  const std::string& raw = t.back();
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw[0], '\x16') << "a TLS handshake record";
  const Lines words = {"EHLO", "AUTH", "MAIL", "QUIT",
                       norvex::Base64Encode(std::string("\0alice\0secret-pw", 16))};
  for (const std::string& word : words) {
    EXPECT_THAT(raw, Not(HasSubstr(word)));
  }
}

TEST(SmtpConnect, ImplicitTlsSpeaksTlsFirst) {
  PeerScript script;
  script.greeting = smtp_test::kNotTls;  // no greeting: wait for what the client says
  FakePeer peer(script);
  smtp::DeliverySettings settings = Settings(peer, "alice", "pw");
  settings.implicit_tls = true;
  auto st = smtp::DeliverMessage(settings, Mail(), Quick());
  EXPECT_THAT(ErrorText(st), StartsWith("tls: "));
  Lines t = peer.Transcript();
  ASSERT_THAT(Commands(t), ElementsAre("#1", "<raw>"));
  ASSERT_FALSE(t.back().empty());
  EXPECT_EQ(t.back()[0], '\x16') << "a TLS handshake record";
}

}  // namespace
