/*
 * Runs a loopback TCP listener for tests: ListenLoopback listens on a port the system chooses and
 * records it, and AcceptSocket alternates a non-blocking accept with a readiness wait until the
 * deadline.
 */
#include "listener.h"

#include <string>

#include "listenerSystem.h"

namespace platform {

Listener::~Listener() { sock::Close(socket_); }

norvex::Result<sock::Handle> Listener::AcceptSocket(Deadline deadline) {
  for (;;) {
    auto accepted = listener::TryAccept(socket_);
    if (!accepted) return std::unexpected(accepted.error());
    if (*accepted) return **accepted;
    auto ready = sock::WaitFor(socket_, sock::Wait::kRead, deadline);
    if (!ready) return std::unexpected(ready.error());
    // WaitFor gives false when the deadline passes with the socket still unreadable.
    if (!*ready) return norvex::Fail("accept: i/o timeout");
  }
}

norvex::Result<std::unique_ptr<Stream>> Listener::Accept(Deadline deadline) {
  auto socket = AcceptSocket(deadline);
  if (!socket) return std::unexpected(socket.error());
  return sock::NewStream(*socket);
}

norvex::Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6) {
  sock::Start();
  // Port "0" lets the system choose; the chosen port is read back from the socket below.
  auto address = sock::NumericAddress(ipv6 ? "::1" : "127.0.0.1", "0");
  if (!address) return norvex::Fail("listen: no loopback address");
  auto socket = sock::OpenSocket(*address);
  if (!socket) return norvex::Fail("listen: " + socket.error().message, socket.error().code);
  // Until a Listener owns the socket, each failure closes it here.
  if (auto failed = listener::BindAndListen(*socket, *address)) {
    sock::Close(*socket);
    return std::unexpected(*failed);
  }
  auto local = sock::SocketEndpoint(*socket, /*peer=*/false);
  if (!local) {
    sock::Close(*socket);
    return norvex::Fail("listen: the listening socket has no address");
  }
  return std::make_unique<Listener>(*socket, static_cast<int>(local->port));
}

}  // namespace platform
