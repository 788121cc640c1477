// TCP streams and their TLS upgrade, against a scripted peer on loopback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net.h"
#include "smtp_fake_peer.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(NetTls, ServerNameThatCannotBeCheckedStopsTheHandshakeBeforeItStarts) {
  smtp_test::PeerScript script;
  script.greeting = smtp_test::kNotTls;  // records whatever the client sends
  smtp_test::FakePeer peer(script);
  auto stream = platform::Dial("127.0.0.1", std::to_string(peer.port()), std::chrono::seconds(10));
  ASSERT_TRUE(stream) << stream.error().message;
  // Checked up to the NUL only, any certificate for "localhost" would do.
  auto st = (*stream)->StartTls(std::string("localhost\0.attacker.example", 27),
                                platform::DeadlineAfter(std::chrono::seconds(10)));
  ASSERT_TRUE(st);
  EXPECT_THAT(st->message, StartsWith("tls: the server name cannot be checked"));
  EXPECT_FALSE((*stream)->IsTls());
  stream->reset();
  EXPECT_THAT(peer.Transcript(), ElementsAre("#1", "<raw>", ""));
}

}  // namespace
