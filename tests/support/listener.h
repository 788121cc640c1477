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
  Listener(sock::Handle socket, int port) : socket_(socket), port_(port) {}
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int Port() const { return port_; }
  // The next connection's socket (non-blocking, not inherited), for a stream
  // of the caller's making.
  norvex::Result<sock::Handle> AcceptSocket(Deadline deadline);
  norvex::Result<std::unique_ptr<Stream>> Accept(Deadline deadline);

 private:
  sock::Handle socket_;
  int port_;
};

norvex::Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6 = false);

}  // namespace platform
