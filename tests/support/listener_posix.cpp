/*
 * POSIX calls for the listener: bind and listen with a backlog of 16, and one accept that never
 * blocks.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

#include "listenerSystem.h"
#include "platform/platform.h"

namespace platform::listener {

norvex::Status BindAndListen(sock::Handle socket, const sock::Address& address) {
  const auto* raw = reinterpret_cast<const sockaddr*>(address.bytes);
  const int fd = static_cast<int>(socket);
  // bind needs the exact sockaddr size, chosen by the family stored in the address.
  if (bind(fd, raw, raw->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in)) != 0 ||
      listen(fd, 16) != 0)
    return SystemError("listen", errno);
  return std::nullopt;
}

norvex::Result<std::optional<sock::Handle>> TryAccept(sock::Handle socket) {
  int fd;
  // accept4 sets non-blocking and close-on-exec in one call; an interrupted accept is retried.
  do fd = accept4(static_cast<int>(socket), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd >= 0) return static_cast<sock::Handle>(fd);
  if (errno == EAGAIN || errno == EWOULDBLOCK) return std::nullopt;
  return std::unexpected(SystemError("accept", errno));
}

}  // namespace platform::listener
