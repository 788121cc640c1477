#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "listener.h"
#include "platform/platform.h"
#include "platform/socketStream.h"

namespace platform {
namespace {

class PosixListener final : public Listener {
 public:
  PosixListener(int fd, int port) : fd_(fd), port_(port) {}
  ~PosixListener() override { close(fd_); }
  int Port() const override { return port_; }
  norvex::Result<sock::Handle> AcceptSocket(Deadline deadline) override {
    for (;;) {
      int fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd >= 0) return static_cast<sock::Handle>(fd);
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return norvex::Fail("accept: " + ErrorText(errno), errno);
      }
      auto ready = sock::WaitFor(static_cast<sock::Handle>(fd_), sock::Wait::kRead, deadline);
      if (!ready) return std::unexpected(ready.error());
      if (!*ready) return norvex::Fail("accept: i/o timeout");
    }
  }

 private:
  int fd_;
  int port_;
};

}  // namespace

norvex::Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6) {
  int fd = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return norvex::Fail("listen: " + ErrorText(errno), errno);
  sockaddr_storage ss{};
  socklen_t len;
  if (ipv6) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&ss);
    in6->sin6_family = AF_INET6;
    in6->sin6_addr = in6addr_loopback;
    len = sizeof *in6;
  } else {
    auto* in = reinterpret_cast<sockaddr_in*>(&ss);
    in->sin_family = AF_INET;
    in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    len = sizeof *in;
  }
  if (bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) {
    int e = errno;
    close(fd);
    return norvex::Fail("listen: " + ErrorText(e), e);
  }
  int port = ipv6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port)
                  : ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  return std::make_unique<PosixListener>(fd, port);
}

}  // namespace platform
