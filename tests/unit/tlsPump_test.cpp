// The pump between a socket and a TLS engine, with a fake engine that speaks
// a readable record format over a real loopback connection.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "listener.h"
#include "platform/net.h"
#include "platform/socketStream.h"
#include "platform/tlsEngine.h"

namespace {

using namespace std::chrono_literals;
using platform::TlsProgress;
using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Handshake: sends "HELLO\n" (asking to be called again once it is out), then
// waits for "READY\n"; "REJECT\n" fails it. Records: "D<length>:<data>"
// carries data, "C" ends the session, "E" is a broken record.
class FakeEngine final : public platform::TlsEngine {
 public:
  void Feed(std::string_view ciphertext) override { in_.append(ciphertext); }
  std::string TakeOutput() override { return std::exchange(out_, std::string()); }

  norvex::Result<TlsProgress> Handshake() override {
    if (!hello_sent_) {
      hello_sent_ = true;
      out_ += "HELLO\n";
      return TlsProgress::kWantWrite;
    }
    if (in_.starts_with("REJECT\n")) return norvex::Fail("tls: certificate is not valid for x");
    if (!in_.starts_with("READY\n")) return TlsProgress::kWantRead;
    in_.erase(0, 6);
    return TlsProgress::kDone;
  }

  norvex::Result<TlsProgress> Read(std::string& plain) override {
    if (in_.empty()) return TlsProgress::kWantRead;
    if (in_[0] == 'C') return TlsProgress::kClosed;
    if (in_[0] == 'E') return norvex::Fail("tls: bad record mac");
    size_t colon = in_.find(':');
    if (colon == std::string::npos) return TlsProgress::kWantRead;
    size_t length = std::stoul(in_.substr(1, colon - 1));
    if (in_.size() < colon + 1 + length) return TlsProgress::kWantRead;
    plain += in_.substr(colon + 1, length);
    in_.erase(0, colon + 1 + length);
    return TlsProgress::kDone;
  }

  // Records of at most 4 bytes, so that a write takes several calls.
  norvex::Result<TlsProgress> Write(std::string_view& plain) override {
    std::string_view part = plain.substr(0, 4);
    out_ += "D" + std::to_string(part.size()) + ":" + std::string(part);
    plain.remove_prefix(part.size());
    return TlsProgress::kDone;
  }

  void Close() override { out_ += "C"; }

 private:
  bool hello_sent_ = false;
  std::string in_, out_;
};

// A stream with the fake engine (`under_test`) and its peer (`peer`), plain.
struct Pair {
  std::unique_ptr<platform::Stream> under_test;
  std::unique_ptr<platform::Stream> peer;
};

Pair Connect() {
  auto listener = platform::ListenLoopback();
  EXPECT_TRUE(listener) << listener.error().message;
  auto peer = platform::DialAddresses({"127.0.0.1"}, std::to_string((*listener)->Port()), 5s);
  EXPECT_TRUE(peer) << peer.error().message;
  auto socket = (*listener)->AcceptSocket(platform::DeadlineAfter(5s));
  EXPECT_TRUE(socket) << socket.error().message;
  auto make = [](const std::string&) -> norvex::Result<std::unique_ptr<platform::TlsEngine>> {
    return std::make_unique<FakeEngine>();
  };
  return {platform::sock::NewStream(*socket, make), std::move(*peer)};
}

void Send(platform::Stream& stream, std::string_view data) {
  ASSERT_EQ(stream.Write(data, platform::DeadlineAfter(5s)), std::nullopt);
}

// What `stream` gets until `size` bytes or the end of the stream.
std::string Receive(platform::Stream& stream, size_t size) {
  std::string got;
  char buffer[256];
  while (got.size() < size) {
    auto n = stream.Read(std::span(buffer, std::min(sizeof buffer, size - got.size())),
                         platform::DeadlineAfter(5s));
    if (!n || *n == 0) break;
    got.append(buffer, *n);
  }
  return got;
}

std::string ReadAll(platform::Stream& stream) { return Receive(stream, size_t{1} << 20); }

TEST(TlsPump, HandshakeThenRecordsBothWays) {
  Pair p = Connect();
  // The peer's side is queued before the handshake starts waiting for it.
  Send(*p.peer, "READY\nD3:abcD2:de");
  ASSERT_EQ(p.under_test->StartTls("mail.example", platform::DeadlineAfter(5s)), std::nullopt);
  EXPECT_TRUE(p.under_test->IsTls());
  EXPECT_EQ(Receive(*p.under_test, 5), "abcde");
  Send(*p.under_test, "HELO x");
  EXPECT_EQ(Receive(*p.peer, 18), "HELLO\nD4:HELOD2: x");
}

TEST(TlsPump, EndsOfTheStream) {
  struct Case {
    const char* peer_sends;
    bool peer_closes;
    const char* handshake_error;  // nullptr: the handshake succeeds
    const char* read;             // what reads get before the end
  };
  const Case cases[] = {
      {"", true, "tls: handshake failed: connection closed by the server", ""},
      {"REJECT\n", false, "tls: certificate is not valid for x", ""},
      {"READY\nD2:okC", false, nullptr, "ok"},  // close_notify
      {"READY\nD2:ok", true, nullptr, "ok"},    // the connection closes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peer_sends);
    Pair p = Connect();
    Send(*p.peer, c.peer_sends);
    norvex::Status st;
    std::thread handshake(
        [&] { st = p.under_test->StartTls("mail.example", platform::DeadlineAfter(5s)); });
    // Closed only once the hello is read: data left unread would turn the
    // close into a reset.
    EXPECT_EQ(Receive(*p.peer, 6), "HELLO\n");
    if (c.peer_closes) p.peer.reset();
    handshake.join();
    if (c.handshake_error != nullptr) {
      ASSERT_TRUE(st);
      EXPECT_EQ(st->message, c.handshake_error);
      EXPECT_FALSE(p.under_test->IsTls());
      continue;
    }
    ASSERT_EQ(st, std::nullopt);
    EXPECT_EQ(ReadAll(*p.under_test), c.read);
    char byte;
    EXPECT_EQ(p.under_test->Read(std::span(&byte, 1), platform::DeadlineAfter(5s)), 0u);
  }
}

TEST(TlsPump, EngineAndSocketErrorsNameTheConnection) {
  Pair p = Connect();
  Send(*p.peer, "READY\nE");
  ASSERT_EQ(p.under_test->StartTls("mail.example", platform::DeadlineAfter(5s)), std::nullopt);
  char byte;
  auto n = p.under_test->Read(std::span(&byte, 1), platform::DeadlineAfter(5s));
  ASSERT_FALSE(n);
  EXPECT_THAT(n.error().message, AllOf(StartsWith("read tcp 127.0.0.1:"), HasSubstr("->127.0.0.1:"),
                                       EndsWith(": tls: bad record mac")));
  EXPECT_FALSE(p.under_test->IsTls());

  // A handshake the peer never answers ends at its deadline.
  Pair silent = Connect();
  auto st = silent.under_test->StartTls("mail.example", platform::DeadlineAfter(50ms));
  ASSERT_TRUE(st);
  EXPECT_THAT(st->message, AllOf(StartsWith("read tcp "), EndsWith(": i/o timeout")));
}

TEST(TlsPump, ClosingTheStreamEndsTheSession) {
  Pair p = Connect();
  Send(*p.peer, "READY\n");
  ASSERT_EQ(p.under_test->StartTls("mail.example", platform::DeadlineAfter(5s)), std::nullopt);
  p.under_test.reset();
  EXPECT_EQ(ReadAll(*p.peer), "HELLO\nC");
}

TEST(TlsPump, NoServerNameNoEngine) {
  Pair p = Connect();
  auto st = p.under_test->StartTls("", platform::DeadlineAfter(5s));
  ASSERT_TRUE(st);
  EXPECT_EQ(st->message, "tls: no server name to verify the certificate against");
  EXPECT_FALSE(p.under_test->IsTls());
}

}  // namespace
