// Connecting when a name resolves to several addresses, on loopback.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "listener.h"
#include "platform/net.h"

namespace {

// A socket that listens on `ip`:`port` and never accepts. Once its one-place
// queue is full, the kernel drops further SYNs: to a client the address is
// black-holed, as a host behind a broken route is.
class BlackHole {
 public:
  BlackHole(const char* ip, int port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip, &sa.sin_addr);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    ok_ = bind(listener_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 &&
          listen(listener_, 0) == 0;
    filler_ = socket(AF_INET, SOCK_STREAM, 0);
    ok_ = ok_ && connect(filler_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
  }
  ~BlackHole() {
    close(filler_);
    close(listener_);
  }
  bool ok() const { return ok_; }

 private:
  int listener_ = -1;
  int filler_ = -1;
  bool ok_ = false;
};

TEST(NetDial, AnAddressThatNeverAnswersLeavesTimeForTheNext) {
  auto server = platform::ListenLoopback();
  ASSERT_TRUE(server) << server.error().message;
  const int port = (*server)->Port();
  BlackHole hole("127.0.0.2", port);
  ASSERT_TRUE(hole.ok());
  // The black hole really swallows connections.
  auto lost = platform::DialAddresses({"127.0.0.2"}, std::to_string(port), std::chrono::milliseconds(300));
  ASSERT_FALSE(lost);
  EXPECT_EQ(lost.error().message, "dial tcp 127.0.0.2:" + std::to_string(port) + ": i/o timeout");

  auto stream = platform::DialAddresses({"127.0.0.2", "127.0.0.1"}, std::to_string(port),
                                        std::chrono::seconds(2));
  ASSERT_TRUE(stream) << stream.error().message;
  auto accepted = (*server)->Accept(platform::DeadlineAfter(std::chrono::seconds(10)));
  EXPECT_TRUE(accepted) << accepted.error().message;
}

}  // namespace
