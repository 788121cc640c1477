// The XOAUTH2 sign-in, line by line, against a scripted peer that speaks TLS
// after STARTTLS; and what of it reaches the failure line of a mail.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include <fmt/format.h>

#include "core/configParser.h"
#include "core/mailSender.h"
#include "core/maskSecrets.h"
#include "core/oauth2.h"
#include "base/base64.h"
#include "envGuard.h"
#include "smtp/smtp.h"
#include "smtp_fake_peer.h"
#include "tempFolder.h"
#include "tlsServer.h"

namespace {

using smtp_test::FakePeer;
using smtp_test::PeerScript;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using Lines = std::vector<std::string>;

std::string Xoauth2(const std::string& user, const std::string& token) {
  return "AUTH XOAUTH2 " + norvex::Base64Encode("user=" + user + "\x01" "auth=Bearer " + token + "\x01\x01");
}

// Google's refusal: a 334 with a base64 JSON error, then 535 after the
// client's empty line.
const std::string kJsonError = R"({"status":"401","schemes":"bearer","scope":"https://mail.google.com/"})";

class Xoauth2Dialogue : public ::testing::Test {
 protected:
  void SetUp() override { smtp_test::TrustTestServer(dir_.Path("peer.pem")); }

  // A peer offering STARTTLS, and after it the AUTH list `auth`.
  static PeerScript Script(std::vector<std::pair<std::string, std::string>> replies,
                           std::string auth = "250 AUTH PLAIN LOGIN XOAUTH2") {
    PeerScript script;
    script.ehlo = {"250-fake.test", "250-STARTTLS", std::move(auth)};
    script.replies = {{"STARTTLS", std::string("220 2.0.0 ready\r\n") + smtp_test::kTls}};
    script.replies.insert(script.replies.end(), replies.begin(), replies.end());
    script.start_tls = smtp_test::AcceptTls;
    return script;
  }

  // The token source of one delivery: `kept` first, then new tokens; the
  // `fresh` flags of the calls go to `calls`.
  smtp::DeliverySettings Settings(const FakePeer& peer, std::string kept = "tok-kept") {
    smtp::DeliverySettings s{"127.0.0.1", peer.port(), "box@example.com", "password-never-sent", false};
    s.oauth_token = [this, kept](bool fresh) -> norvex::Result<smtp::BearerToken> {
      calls_.push_back(fresh ? "fresh" : "any");
      if (!fresh && !kept.empty()) return smtp::BearerToken{kept, true};
      return smtp::BearerToken{"tok-new-" + std::to_string(calls_.size()), false};
    };
    return s;
  }

  static smtp::Message Mail() {
    return smtp::Message{"box@example.com", {"ops@example.com"}, "Subject: t\r\n\r\nbody\r\n"};
  }
  static smtp::Timeouts Quick() {
    return smtp::Timeouts{std::chrono::seconds(10), std::chrono::seconds(20), std::chrono::seconds(20),
                          std::chrono::seconds(20)};
  }
  static std::string ErrorText(const norvex::Status& st) { return st ? st->message : "(success)"; }
  // The command lines, up to the first after the sign-in.
  static Lines SignIn(Lines transcript) {
    auto mail = std::find_if(transcript.begin(), transcript.end(),
                             [](const std::string& l) { return l.starts_with("MAIL") || l == "QUIT"; });
    if (mail != transcript.end()) transcript.erase(mail + 1, transcript.end());
    return transcript;
  }

  testsupport::TempFolder dir_;
  // TrustTestServer points SSL_CERT_FILE at the test CA; given back after.
  testsupport::EnvGuard cert_file_{"SSL_CERT_FILE"};
  Lines calls_;
};

TEST_F(Xoauth2Dialogue, SignsInAfterStartTlsWithTheBearerToken) {
  FakePeer peer(Script({{"AUTH XOAUTH2", "235 2.7.0 Accepted"}}));
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer), Mail(), Quick())), "(success)");
  Lines t = peer.Transcript();
  EXPECT_THAT(SignIn(t), ElementsAre("#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost",
                                     Xoauth2("box@example.com", "tok-kept"),
                                     "MAIL FROM:<box@example.com>"));
  EXPECT_EQ(t.back(), "QUIT");
  EXPECT_THAT(calls_, ElementsAre("any"));
}

TEST_F(Xoauth2Dialogue, RefusalWithAJsonErrorIsAnsweredAndShown) {
  // A new token refused: nothing more to try.
  FakePeer peer(Script({{"AUTH XOAUTH2", "334 " + norvex::Base64Encode(kJsonError)},
                        {"", "535-5.7.8 Username and Password not accepted.\r\n535 5.7.8 Learn more"}}));
  auto st = smtp::DeliverMessage(Settings(peer, ""), Mail(), Quick());
  EXPECT_EQ(ErrorText(st),
            "smtp: the server refused the XOAUTH2 sign-in of "
            "\"box@example.com\": 535 5.7.8 Username and Password not accepted.\n5.7.8 Learn more "
            "(its error: " + kJsonError + ")");
  EXPECT_THAT(peer.Transcript(),
              ElementsAre("#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost",
                          Xoauth2("box@example.com", "tok-new-1"), "", "QUIT"));
  EXPECT_THAT(calls_, ElementsAre("any"));
}

TEST_F(Xoauth2Dialogue, ARefusedKeptTokenIsReplacedOnceOnTheSameConnection) {
  {
    FakePeer peer(Script({{Xoauth2("box@example.com", "tok-kept"), "535 5.7.8 expired"},
                          {"AUTH XOAUTH2", "235 2.7.0 Accepted"}}));
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer), Mail(), Quick())), "(success)");
    EXPECT_THAT(SignIn(peer.Transcript()),
                ElementsAre("#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost",
                            Xoauth2("box@example.com", "tok-kept"),
                            Xoauth2("box@example.com", "tok-new-2"), "MAIL FROM:<box@example.com>"));
    EXPECT_THAT(calls_, ElementsAre("any", "fresh"));
  }
  calls_.clear();
  {
    // The server hangs up after the refusal: the new token gets a new connection.
    FakePeer peer({Script({{"AUTH XOAUTH2", std::string("535 5.7.8 expired\r\n") + smtp_test::kClose}}),
                   Script({{"AUTH XOAUTH2", "235 2.7.0 Accepted"}})});
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer), Mail(), Quick())), "(success)");
    Lines t = peer.Transcript();
    auto second = std::find(t.begin(), t.end(), "#2");
    ASSERT_NE(second, t.end());
    EXPECT_THAT(Lines(t.begin(), second),
                ::testing::Contains(Xoauth2("box@example.com", "tok-kept")));
    EXPECT_THAT(SignIn(Lines(second, t.end())),
                ElementsAre("#2", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost",
                            Xoauth2("box@example.com", "tok-new-2"), "MAIL FROM:<box@example.com>"));
    EXPECT_THAT(calls_, ElementsAre("any", "fresh"));
  }
  calls_.clear();
  {
    // The new token refused too: that is the failure, without a third try.
    FakePeer peer(Script({{"AUTH XOAUTH2", "334 " + norvex::Base64Encode(kJsonError)},
                          {"", "535 5.7.8 not accepted"}}));
    auto st = smtp::DeliverMessage(Settings(peer), Mail(), Quick());
    EXPECT_THAT(ErrorText(st), HasSubstr("535 5.7.8 not accepted (its error: " + kJsonError + ")"));
    EXPECT_THAT(peer.Transcript(),
                ElementsAre("#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost",
                            Xoauth2("box@example.com", "tok-kept"), "",
                            Xoauth2("box@example.com", "tok-new-2"), "", "QUIT"));
    EXPECT_THAT(calls_, ElementsAre("any", "fresh"));
  }
}

TEST_F(Xoauth2Dialogue, NoSignInWithoutXoauth2OrWithoutTls) {
  struct Case {
    PeerScript script;
    Lines transcript;
    std::string text;
  };
  PeerScript clear;
  clear.ehlo = {"250-fake.test", "250 AUTH PLAIN LOGIN XOAUTH2"};
  const Case cases[] = {
      {Script({}, "250 AUTH PLAIN LOGIN"),
       {"#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost", "QUIT"},
       "smtp: the server offers no XOAUTH2 sign-in after TLS (it "
       "offers AUTH PLAIN LOGIN)"},
      {Script({}, "250 8BITMIME"),
       {"#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost", "QUIT"},
       "smtp: the server offers no XOAUTH2 sign-in after TLS (it "
       "offers no AUTH at all)"},
      {clear,
       {"#1", "EHLO localhost", "QUIT"},
       "smtp: the XOAUTH2 sign-in goes only over TLS, and the server "
       "offers no STARTTLS: use the server's port for STARTTLS (587) or TLS (465) in "
       "smtp.settings.port"},
  };
  for (const Case& c : cases) {
    calls_.clear();
    FakePeer peer(c.script);
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(peer), Mail(), Quick())), c.text);
    EXPECT_THAT(peer.Transcript(), ::testing::ElementsAreArray(c.transcript));
    EXPECT_THAT(calls_, ::testing::IsEmpty()) << "no token asked for";
  }
}

TEST_F(Xoauth2Dialogue, AFailedTokenRequestEndsTheSessionWithItsText) {
  FakePeer peer(Script({}));
  smtp::DeliverySettings s = Settings(peer);
  s.oauth_token = [](bool) -> norvex::Result<smtp::BearerToken> {
    return norvex::Fail("oauth2: cannot reach https://127.0.0.1:1/token: Connection refused");
  };
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(s, Mail(), Quick())),
            "oauth2: cannot reach https://127.0.0.1:1/token: "
            "Connection refused");
  EXPECT_THAT(peer.Transcript(),
              ElementsAre("#1", "EHLO localhost", "STARTTLS", "<tls>", "EHLO localhost", "QUIT"));
}

// A server whose refusal quotes back what it received: the failure line of
// the mail shows none of the secrets, whatever form they were sent in.
TEST_F(Xoauth2Dialogue, SecretsQuotedBackAreMaskedInTheFailureLine) {
  const std::string token = "ya29.secret-access-token";
  core::oauth2::SwapProcessPost([&](auto...) -> norvex::Result<platform::HttpResponse> {
    return platform::HttpResponse{200, R"({"access_token":")" + token + R"(","expires_in":3600})"};
  });
  const std::string key_file = dir_.Write(
      "key.json", R"({"type":"service_account","client_email":"n@p.iam.gserviceaccount.com","private_key":"-----BEGIN PRIVATE KEY-----\nMIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n-----END PRIVATE KEY-----\n"})");
  auto config = [&](const std::string& table, int port) {
    auto parsed = core::ParseConfiguration(fmt::format(R"(
[smtp.settings]
host = "127.0.0.1"
port = {}
from = "box@example.com"
[smtp.auth]
username = "box@example.com"
password = "pa55-word-secret"
[receivers]
mails = ["ops@example.com"]
{})",
                                                       port, table));
    EXPECT_TRUE(parsed) << parsed.error().message;
    return core::MailConfiguration(*parsed);
  };
  struct Case {
    std::string table;
    PeerScript script;
    std::vector<std::string> secrets;
  };
  PeerScript plain;  // AUTH PLAIN over loopback, no TLS
  plain.ehlo = {"250-fake.test", "250 AUTH PLAIN"};
  std::vector<Case> cases = {
      {"[smtp.oauth2]\nclient_id = \"app\"\nclient_secret = \"cl13nt-secret-value\"\n"
       "token_url = \"https://127.0.0.1:1/token\"\nkey_file = \"" + key_file + "\"",
       Script({}),
       {token, Xoauth2("box@example.com", token).substr(13), "cl13nt-secret-value",
        "MIIEvQIBADANBgkqhkiG9w0BAQEFAASC", "pa55-word-secret"}},
      {"", plain,
       {"pa55-word-secret",
        norvex::Base64Encode(std::string("\0box@example.com\0pa55-word-secret", 33))}},
  };
  for (Case& c : cases) {
    // The refusal quotes the whole line it got.
    c.script.replies.push_back({"AUTH", "535 5.7.8 refused, you sent: {line}"});
    FakePeer peer(c.script);
    // The failure comes back as the text of the line it logged.
    const norvex::Result<void> sent = core::SendEventMail(config(c.table, peer.port()), {"report"}, {});
    ASSERT_FALSE(sent);
    const std::string line = sent.error().message;
    EXPECT_THAT(line, HasSubstr("********")) << line;
    for (const std::string& secret : c.secrets) {
      EXPECT_THAT(line, Not(HasSubstr(secret))) << line;
    }
    // The configuration's secrets, also with what the key file holds, go
    // into the text as written here and come out masked.
    std::string text = "quoted: ";
    for (const std::string& secret : c.secrets) text += secret + " | ";
    std::string masked = core::MaskSecrets(text, config(c.table, peer.port()));
    for (const std::string& secret : c.secrets) {
      EXPECT_THAT(masked, Not(HasSubstr(secret))) << masked;
    }
  }
  core::oauth2::SwapProcessPost({});
}

}  // namespace
