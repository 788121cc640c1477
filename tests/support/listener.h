#pragma once
// A TCP listener on 127.0.0.1 (or ::1) with a port chosen by the system, for
// tests and test helpers that play a server. Not part of the product.

#include <memory>

#include "base/error.h"
#include "platform/net.h"
#include "platform/socketStream.h"

namespace platform {

class Listener {
 public:
  virtual ~Listener() = default;
  virtual int Port() const = 0;
  // The next connection's socket, for a stream of the caller's making.
  virtual norvex::Result<sock::Handle> AcceptSocket(Deadline deadline) = 0;
  norvex::Result<std::unique_ptr<Stream>> Accept(Deadline deadline) {
    auto socket = AcceptSocket(deadline);
    if (!socket) return std::unexpected(socket.error());
    return sock::NewStream(*socket);
  }
};

norvex::Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6 = false);

}  // namespace platform
