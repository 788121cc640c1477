#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

#include "listenerSystem.h"
#include "platform/platform.h"

namespace platform::listener {
namespace {

norvex::Error SystemError(int code) { return norvex::MakeError(ErrorText(code), code); }

}  // namespace

norvex::Status BindAndListen(sock::Handle socket, const sock::Address& address) {
  const auto* raw = reinterpret_cast<const sockaddr*>(address.bytes);
  const socklen_t length = raw->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  const int fd = static_cast<int>(socket);
  if (bind(fd, raw, length) != 0 || listen(fd, 16) != 0) return SystemError(errno);
  return std::nullopt;
}

norvex::Result<std::optional<sock::Handle>> TryAccept(sock::Handle socket) {
  for (;;) {
    int fd = accept4(static_cast<int>(socket), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) return static_cast<sock::Handle>(fd);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return std::nullopt;
    return std::unexpected(SystemError(errno));
  }
}

}  // namespace platform::listener
