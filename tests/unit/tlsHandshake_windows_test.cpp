// The Schannel handshake and the end of a session with scripted steps in
// place of the SSPI calls, and the credentials' flags.

#include "platform/tlsHandshake_windows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Plays Schannel and the server: each step consumes its whole input.
struct Script {
  // One step is used per call to the step callback, front to back.
  std::deque<platform::HandshakeStep> steps;
  // Each read made by Run appends the next piece to the input.
  std::deque<std::string> server;  // what each read brings
  std::vector<std::string> log;

  // Runs the handshake as the stream does: sends what it gives, reads when
  // it asks for more.
  norvex::Status Run(std::string& input, bool first) {
    // The step callback records the input it was given and whether it was called with
    // supplied_only set, then returns the next scripted step. Its input is the same string that
    // Run appends the server's pieces to.
    platform::SchannelHandshake handshake(
        [this](std::string& input, bool supplied_only) {
          log.push_back("step(" + input + (supplied_only ? ", supplied only)" : ")"));
          platform::HandshakeStep step = steps.front();
          steps.pop_front();
          return step;
        },
        first);
    // Each pass advances the handshake once. Any output is sent, an error or kDone ends the run,
    // and otherwise one more server piece is read. A script with nothing left to read gives a
    // time-out, as a silent server would.
    for (;;) {
      std::string output;
      auto progress = handshake.Advance(input, output);
      if (!output.empty()) log.push_back("send " + output);
      if (!progress) return progress.error();
      if (*progress == platform::TlsProgress::kDone) return std::nullopt;
      log.push_back("read");
      // A server with nothing more to say until it hears from us.
      if (server.empty()) return norvex::MakeError("read tcp: i/o timeout");
      input += server.front();
      server.pop_front();
    }
  }
};

// A step with no unused input, so each call consumes everything it was given.
platform::HandshakeStep Step(SECURITY_STATUS status, std::string token = "") {
  return {status, std::move(token), 0};
}

// The trace runs as follows. The first call has no input and yields hello. The read brings
// server-hello-done. SEC_I_INCOMPLETE_CREDENTIALS makes the handshake call again at once, on the
// same input with supplied only set, and that call answers without a certificate. No read comes
// between those two calls. The last step also runs with supplied only set. The input ends empty
// because every step consumed all of it.
TEST(SchannelHandshake, RequestForAClientCertificateIsAnsweredAtOnceWithoutOne) {
  Script s;
  s.steps = {Step(SEC_I_CONTINUE_NEEDED, "hello"),
             // ServerHello ... CertificateRequest, ServerHelloDone
             Step(SEC_I_INCOMPLETE_CREDENTIALS),
             Step(SEC_I_CONTINUE_NEEDED, "empty-cert+finished"),
             Step(SEC_E_OK)};
  s.server = {"server-hello-done", "server-finished"};
  std::string input;
  EXPECT_EQ(s.Run(input, true), std::nullopt);
  EXPECT_THAT(s.log, ElementsAre("step()", "send hello", "read", "step(server-hello-done)",
                                 "step(server-hello-done, supplied only)",
                                 "send empty-cert+finished", "read",
                                 "step(server-finished, supplied only)"));
  EXPECT_EQ(input, "");
}

// A second SEC_I_INCOMPLETE_CREDENTIALS, on the call made without a certificate, ends the
// handshake with this message.
TEST(SchannelHandshake, ServerThatInsistsOnACertificateIsAFailure) {
  Script s;
  s.steps = {Step(SEC_I_CONTINUE_NEEDED, "hello"), Step(SEC_I_INCOMPLETE_CREDENTIALS),
             Step(SEC_I_INCOMPLETE_CREDENTIALS)};
  s.server = {"server-hello-done"};
  std::string input;
  auto st = s.Run(input, true);
  ASSERT_TRUE(st);
  EXPECT_EQ(st->message, "tls: handshake failed: the server requires a client certificate");
}

// SEC_E_INCOMPLETE_MESSAGE leads to another read. That read is appended, so the next step sees
// "server-finishedDATA". unused = 4 then leaves the last four bytes in input for the stream's
// first read.
TEST(SchannelHandshake, DataAfterTheHandshakeStaysForTheFirstRead) {
  Script s;
  platform::HandshakeStep done = Step(SEC_E_OK);
  done.unused = 4;
  s.steps = {Step(SEC_I_CONTINUE_NEEDED, "hello"), Step(SEC_E_INCOMPLETE_MESSAGE), done};
  s.server = {"server-fin", "ishedDATA"};
  std::string input;
  EXPECT_EQ(s.Run(input, true), std::nullopt);
  EXPECT_THAT(s.log, ElementsAre("step()", "send hello", "read", "step(server-fin)", "read",
                                 "step(server-finishedDATA)"));
  EXPECT_EQ(input, "DATA");
}

// The shutdown token is applied first. The second call is made only if applying it returned
// SEC_E_OK. Its token becomes the alert only for SEC_E_OK or SEC_I_CONTEXT_EXPIRED; any other
// status gives no alert.
TEST(SchannelShutdown, TheAlertComesFromTheCallAfterTheShutdownToken) {
  struct Case {
    const char* what;
    SECURITY_STATUS applied;
    platform::HandshakeStep step;
    bool called;
    const char* alert;
  };
  const Case cases[] = {
      {"shut down", SEC_E_OK, Step(SEC_E_OK, "close_notify"), true, "close_notify"},
      {"shut down, context expired", SEC_E_OK, Step(SEC_I_CONTEXT_EXPIRED, "close_notify"), true,
       "close_notify"},
      {"token refused", SEC_E_UNSUPPORTED_FUNCTION, Step(SEC_E_OK, "x"), false, ""},
      {"call failed", SEC_E_OK, Step(SEC_E_INTERNAL_ERROR, "x"), true, ""},
      {"more wanted", SEC_E_OK, Step(SEC_I_CONTINUE_NEEDED, "x"), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    std::string alert = platform::ShutdownAlert(
        [&] {
          log.push_back("apply");
          return c.applied;
        },
        [&] {
          log.push_back("call");
          return c.step;
        });
    EXPECT_EQ(alert, c.alert);
    const std::vector<std::string> expected =
        c.called ? std::vector<std::string>{"apply", "call"} : std::vector<std::string>{"apply"};
    EXPECT_EQ(log, expected);
  }
}

// The flags are compared as an exact set, so adding or dropping any flag fails this test.
TEST(SchannelCredentials, StrongCryptoOnlyAndTheCertificateLeftToUs) {
  EXPECT_EQ(platform::kCredentialFlags,
            DWORD{SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS |
                  SCH_USE_STRONG_CRYPTO});
}

}  // namespace
