/*
 * Winsock versions of the listener's calls: bind and listen as on POSIX, and one accept where
 * WSAEWOULDBLOCK means no connection is waiting.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include "listenerSystem.h"
#include "platform/platform.h"

namespace platform::listener {

norvex::Status BindAndListen(sock::Handle socket, const sock::Address& address) {
  const auto* raw = reinterpret_cast<const sockaddr*>(address.bytes);
  const SOCKET s = static_cast<SOCKET>(socket);
  if (bind(s, raw, raw->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in)) != 0 ||
      listen(s, 16) != 0)
    return SystemError("listen", WSAGetLastError());
  return std::nullopt;
}

norvex::Result<std::optional<sock::Handle>> TryAccept(sock::Handle socket) {
  // accept returns at once only when the listening socket is non-blocking; otherwise it waits for
  // a connection.
  SOCKET c = accept(static_cast<SOCKET>(socket), nullptr, nullptr);
  if (c == INVALID_SOCKET) {
    const int err = WSAGetLastError();
    if (err == WSAEWOULDBLOCK) return std::nullopt;
    return std::unexpected(SystemError("accept", err));
  }
  // The stream waits with select: it needs a non-blocking socket.
  u_long nonblocking = 1;
  ioctlsocket(c, FIONBIO, &nonblocking);
  return static_cast<sock::Handle>(c);
}

}  // namespace platform::listener
