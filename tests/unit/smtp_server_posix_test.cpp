// Delivery to a real SMTP server (aiosmtpd on loopback, started from
// tests/pylib/smtp_servers.py) over plain TCP, STARTTLS and implicit TLS, with
// each authentication mechanism, and certificate checks against a test CA.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "envGuard.h"
#include "smtp/smtp.h"
#include "tempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct ServerOptions {
  std::string mode = "plain";             // plain, starttls, tls
  std::string cert = "good";              // good, wrong-name, untrusted
  std::vector<std::string> users;         // "name:password"
  std::string mechanisms = "PLAIN LOGIN CRAM-MD5";
  std::string tls_max;                    // "", "1.2" or "1.1"
  bool ask_client_cert = false;           // asks for a client certificate, optional
};

// The test server as a child process, stopped with SIGTERM at the end.
class SmtpServer {
 public:
  SmtpServer(const fs::path& work, const fs::path& pki, const ServerOptions& o) {
    static int count = 0;
    maildir_ = work / ("mail" + std::to_string(++count));
    std::vector<std::string> args = {"/usr/bin/python3",
                                     std::string(NORVEX_SOURCE_DIR) + "/tests/pylib/smtp_servers.py",
                                     "--mode", o.mode, "--maildir", maildir_.string(), "--pki",
                                     pki.string(), "--cert", o.cert, "--mechanisms", o.mechanisms};
    for (const auto& u : o.users) args.insert(args.end(), {"--user", u});
    if (!o.tls_max.empty()) args.insert(args.end(), {"--tls-max", o.tls_max});
    if (o.ask_client_cert) args.insert(args.end(), {"--client-cert", "optional"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      throw std::runtime_error("cannot start the SMTP server");
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (!line.starts_with("port ")) throw std::runtime_error("SMTP server did not start: " + line);
    port_ = std::stoi(line.substr(5));
  }
  ~SmtpServer() {
    kill(pid_, SIGTERM);
    int status;
    waitpid(pid_, &status, 0);
  }

  int port() const { return port_; }

  // The stored messages: each the facts of smtp_servers.py plus "data".
  std::vector<nlohmann::json> Messages() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(maildir_)) {
      if (e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<nlohmann::json> out;
    for (const auto& f : files) {
      auto meta = nlohmann::json::parse(Slurp(f));
      meta["data"] = Slurp(maildir_ / meta["data_file"].get<std::string>());
      out.push_back(meta);
    }
    return out;
  }

  std::vector<std::string> Commands() const {
    std::vector<std::string> lines;
    std::istringstream in(Slurp(maildir_ / "commands.log"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

 private:
  static std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  fs::path maildir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

class SmtpServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    work_folder_.emplace("norvex-smtp-");
    work_ = work_folder_->dir();
    // The first TLS server makes the PKI; a plain one is enough to get it.
    ServerOptions o;
    o.mode = "starttls";
    SmtpServer make_pki(work_, work_ / "pki", o);
  }
  static void TearDownTestSuite() { work_folder_.reset(); }

  void SetUp() override { TrustTestCa(); }

  static void TrustTestCa() { setenv("SSL_CERT_FILE", (work_ / "pki" / "ca.pem").c_str(), 1); }

  SmtpServer Start(const ServerOptions& o) { return SmtpServer(work_, work_ / "pki", o); }

  static smtp::DeliverySettings Settings(const SmtpServer& s, bool implicit_tls = false,
                                         std::string user = "", std::string password = "") {
    return {"127.0.0.1", s.port(), std::move(user), std::move(password), implicit_tls};
  }

  static smtp::Message Mail() {
    return {"Trevalon Notifier <notifier@example.com>",
            {"ops@example.com", "night@example.com"},
            "Subject: events\r\n\r\nline one\r\n.line with a dot\r\n8-bit: J\xc3\xb6rg\r\n"};
  }

  static std::string ErrorText(const norvex::Status& st) { return st ? st->message : "(success)"; }

  static inline std::optional<testsupport::TempFolder> work_folder_;
  static inline fs::path work_;
  testsupport::EnvGuard ssl_cert_file_{"SSL_CERT_FILE"};
};

TEST_F(SmtpServerTest, PlainDeliveryArrivesIntact) {
  SmtpServer server = Start({});
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(server), Mail())), "(success)");
  auto msgs = server.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0]["mail_from"], "notifier@example.com");
  EXPECT_EQ(msgs[0]["rcpt_tos"], nlohmann::json({"ops@example.com", "night@example.com"}));
  EXPECT_EQ(msgs[0]["mail_options"], nlohmann::json({"BODY=8BITMIME", "SMTPUTF8"}));
  EXPECT_EQ(msgs[0]["tls"], false);
  EXPECT_EQ(msgs[0]["data"], Mail().text);
  EXPECT_EQ(server.Commands().back(), "QUIT");
}

TEST_F(SmtpServerTest, EveryMechanismOverStartTlsAndImplicitTls) {
  for (std::string mode : {"starttls", "tls"}) {
    for (std::string mech : {"PLAIN", "LOGIN", "CRAM-MD5"}) {
      SCOPED_TRACE(mode + " " + mech);
      ServerOptions o;
      o.mode = mode;
      o.users = {"alice:s3cret pw"};
      o.mechanisms = mech;
      SmtpServer server = Start(o);
      auto st = smtp::DeliverMessage(Settings(server, mode == "tls", "alice", "s3cret pw"), Mail());
      EXPECT_EQ(ErrorText(st), "(success)");
      auto msgs = server.Messages();
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0]["tls"], true);
      EXPECT_EQ(msgs[0]["tls_version"], "TLSv1.3");
      EXPECT_EQ(msgs[0]["auth_mechanism"], mech);
      EXPECT_EQ(msgs[0]["auth_login"], "alice");
      EXPECT_EQ(msgs[0]["data"], Mail().text);
      auto commands = server.Commands();
      ASSERT_GE(commands.size(), 2u);
      if (mode == "starttls") {
        EXPECT_THAT(std::vector(commands.begin(), commands.begin() + 3),
                    ElementsAre("EHLO localhost", "STARTTLS", "EHLO localhost"));
      }
    }
  }
}

TEST_F(SmtpServerTest, Tls12ServerIsAccepted) {
  ServerOptions o;
  o.mode = "tls";
  o.tls_max = "1.2";
  SmtpServer server = Start(o);
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(server, true), Mail())), "(success)");
  auto msgs = server.Messages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0]["tls_version"], "TLSv1.2");
}

TEST_F(SmtpServerTest, ServerStuckAtTls11IsRefusedBeforeAnythingIsSaid) {
  ServerOptions o;
  o.mode = "starttls";
  o.tls_max = "1.1";
  o.users = {"alice:s3cret"};
  SmtpServer server = Start(o);
  auto st = smtp::DeliverMessage(Settings(server, false, "alice", "s3cret"), Mail());
  EXPECT_THAT(ErrorText(st), StartsWith("tls: "));
  EXPECT_THAT(server.Messages(), IsEmpty());
  EXPECT_THAT(server.Commands(), ElementsAre("EHLO localhost", "STARTTLS"));
}

TEST_F(SmtpServerTest, ServerAskingForAnOptionalClientCertificateGetsTheMail) {
  ServerOptions o;
  o.mode = "starttls";
  o.ask_client_cert = true;
  SmtpServer server = Start(o);
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(server), Mail())), "(success)");
  EXPECT_EQ(server.Messages().size(), 1u);
}

TEST_F(SmtpServerTest, PlainAuthWithoutTlsOnlyToLoopbackNames) {
  ServerOptions o;
  o.users = {"alice:pw"};
  o.mechanisms = "PLAIN";
  SmtpServer server = Start(o);
  EXPECT_EQ(ErrorText(smtp::DeliverMessage(Settings(server, false, "alice", "pw"), Mail())),
            "(success)");
  ASSERT_EQ(server.Messages().size(), 1u);
  EXPECT_EQ(server.Messages()[0]["auth_mechanism"], "PLAIN");
}

TEST_F(SmtpServerTest, WrongPasswordIsTheServersRefusal) {
  ServerOptions o;
  o.mode = "starttls";
  o.users = {"alice:right"};
  o.mechanisms = "LOGIN";
  SmtpServer server = Start(o);
  auto st = smtp::DeliverMessage(Settings(server, false, "alice", "wrong"), Mail());
  EXPECT_EQ(ErrorText(st), "535 5.7.8 Authentication credentials invalid");
  EXPECT_THAT(server.Messages(), IsEmpty());
  EXPECT_EQ(server.Commands().back(), "QUIT");
}

TEST_F(SmtpServerTest, UntrustedCertificateIsRefusedBeforeAnythingIsSaid) {
  for (std::string mode : {"starttls", "tls"}) {
    SCOPED_TRACE(mode);
    ServerOptions o;
    o.mode = mode;
    o.cert = "untrusted";
    o.users = {"alice:s3cret"};
    SmtpServer server = Start(o);
    auto st = smtp::DeliverMessage(Settings(server, mode == "tls", "alice", "s3cret"), Mail());
    EXPECT_THAT(ErrorText(st), StartsWith("tls: certificate verification failed: "));
    EXPECT_THAT(server.Messages(), IsEmpty());
    if (mode == "starttls") {
      EXPECT_THAT(server.Commands(), ElementsAre("EHLO localhost", "STARTTLS"));
    } else {
      EXPECT_THAT(server.Commands(), IsEmpty());
    }
  }
}

TEST_F(SmtpServerTest, CertificateMustNameTheConfiguredHost) {
  ServerOptions o;
  o.mode = "starttls";
  o.cert = "wrong-name";
  SmtpServer server = Start(o);
  for (std::string host : {"localhost", "127.0.0.1"}) {
    smtp::DeliverySettings settings = Settings(server);
    settings.host = host;
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail())),
              "tls: certificate is not valid for " + host);
  }
  EXPECT_THAT(server.Messages(), IsEmpty());
  EXPECT_THAT(server.Commands(),
              ElementsAre("EHLO localhost", "STARTTLS", "EHLO localhost", "STARTTLS"));
}

TEST_F(SmtpServerTest, GoodCertificateNamesWorkByNameAndAddress) {
  ServerOptions o;
  o.mode = "tls";
  SmtpServer server = Start(o);
  for (std::string host : {"localhost", "127.0.0.1"}) {
    smtp::DeliverySettings settings = Settings(server, true);
    settings.host = host;
    EXPECT_EQ(ErrorText(smtp::DeliverMessage(settings, Mail())), "(success)") << host;
  }
  EXPECT_EQ(server.Messages().size(), 2u);
}

TEST_F(SmtpServerTest, SystemRootsAloneDoNotTrustTheTestCa) {
  ServerOptions o;
  o.mode = "tls";
  SmtpServer server = Start(o);
  unsetenv("SSL_CERT_FILE");
  auto st = smtp::DeliverMessage(Settings(server, true), Mail());
  EXPECT_THAT(ErrorText(st), StartsWith("tls: certificate verification failed: "));
  EXPECT_THAT(server.Messages(), IsEmpty());
}

}  // namespace
