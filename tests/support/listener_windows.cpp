#include <winsock2.h>
#include <ws2tcpip.h>

#include "listener.h"
#include "platform/platform.h"
#include "platform/socketStream.h"

namespace platform {
namespace {

class WindowsListener final : public Listener {
 public:
  WindowsListener(SOCKET s, int port) : s_(s), port_(port) {}
  ~WindowsListener() override { closesocket(s_); }
  int Port() const override { return port_; }
  norvex::Result<sock::Handle> AcceptSocket(Deadline deadline) override {
    for (;;) {
      SOCKET c = accept(s_, nullptr, nullptr);
      if (c != INVALID_SOCKET) {
        u_long nonblocking = 1;
        ioctlsocket(c, FIONBIO, &nonblocking);
        return static_cast<sock::Handle>(c);
      }
      int err = WSAGetLastError();
      if (err != WSAEWOULDBLOCK) return norvex::Fail("accept: " + ErrorText(err), err);
      auto ready = sock::WaitFor(static_cast<sock::Handle>(s_), sock::Wait::kRead, deadline);
      if (!ready) return std::unexpected(ready.error());
      if (!*ready) return norvex::Fail("accept: i/o timeout");
    }
  }

 private:
  SOCKET s_;
  int port_;
};

}  // namespace

norvex::Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6) {
  sock::Start();
  SOCKET s = WSASocketW(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                        WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return norvex::Fail("listen: " + ErrorText(WSAGetLastError()));
  sockaddr_storage ss{};
  int len;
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
  u_long nonblocking = 1;
  if (bind(s, reinterpret_cast<sockaddr*>(&ss), len) != 0 || listen(s, 16) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&ss), &len) != 0 ||
      ioctlsocket(s, FIONBIO, &nonblocking) != 0) {
    int err = WSAGetLastError();
    closesocket(s);
    return norvex::Fail("listen: " + ErrorText(err), err);
  }
  int port = ipv6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port)
                  : ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  return std::make_unique<WindowsListener>(s, port);
}

}  // namespace platform
