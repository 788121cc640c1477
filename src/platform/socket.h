#pragma once
// The socket calls under net.cpp, one set per OS (socket_posix.cpp with BSD
// sockets, socket_windows.cpp with Winsock). They only make system calls:
// waiting with deadlines, trying addresses in turn and the error texts live
// in net.cpp (its own calls: socketStream.h). Include only from the platform
// layer's network files (and the test listener).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/net.h"

namespace platform::sock {

// A file descriptor, or a Winsock SOCKET.
using Handle = std::uintptr_t;

// A socket address (a sockaddr_storage), held as bytes so that portable code
// can keep it.
struct Address {
  alignas(8) unsigned char bytes[128] = {};
};

// An address as numbers: "127.0.0.1" or "::1", and the port.
struct Endpoint {
  std::string ip;
  bool ipv6 = false;
  unsigned port = 0;
};

// Readies the socket library (Winsock); nothing to do elsewhere.
void Start();

// Resolves `host` for a TCP connection to `port`. Blocks as long as the
// system's resolver does. The error is the reason alone: "no such host".
[[nodiscard]] norvex::Result<std::vector<Address>> LookUp(const std::string& host, const std::string& port);

// `host` (IPv6 without brackets) and `port` as an address; nullopt when
// `host` is not a numeric address.
std::optional<Address> NumericAddress(const std::string& host, const std::string& port);

Endpoint Describe(const Address& address);
// The local (or, with `peer`, the remote) address of a connected socket.
std::optional<Endpoint> SocketEndpoint(Handle socket, bool peer);

// A non-blocking TCP socket for the family of `address`, not inherited by
// child processes. Errors here and below are the system's text and number.
[[nodiscard]] norvex::Result<Handle> OpenSocket(const Address& address);
// Starts connecting. true: connected already; false: under way (wait for
// kConnect, then ask ConnectError).
[[nodiscard]] norvex::Result<bool> StartConnect(Handle socket, const Address& address);
// How a connection that became ready ended: none, or why it failed.
[[nodiscard]] norvex::Status ConnectError(Handle socket);
void SetNoDelay(Handle socket);
void Close(Handle socket);

enum class Wait { kRead, kWrite, kConnect };
// One wait until the socket is ready or `until` passes. true: ready; false:
// the time passed or a signal came.
[[nodiscard]] norvex::Result<bool> WaitOnce(Handle socket, Wait what, Deadline until);

// One receive or send. nullopt: it would block. Receive gives 0 at the end
// of the stream.
[[nodiscard]] norvex::Result<std::optional<size_t>> Receive(Handle socket, char* data, size_t size);
[[nodiscard]] norvex::Result<std::optional<size_t>> Send(Handle socket, const char* data, size_t size);

}  // namespace platform::sock
