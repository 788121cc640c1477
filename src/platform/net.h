#pragma once
// TCP byte streams with deadlines, upgradable to TLS in place. net.cpp holds
// the rules and the TLS pump; the system calls are in socket_posix.cpp (BSD
// sockets) and socket_windows.cpp (Winsock), the TLS engines behind
// tlsEngine.h in tlsEngine_posix.cpp (OpenSSL) and tlsEngine_windows.cpp
// (Schannel).
//
// Every blocking call takes a deadline; when it passes, the call fails with
// an "i/o timeout" error and the stream should be closed. Streams are not
// thread-safe: one thread uses a stream at a time.

#include <chrono>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace platform {

using Deadline = std::chrono::steady_clock::time_point;

inline Deadline DeadlineAfter(std::chrono::milliseconds timeout) {
  return std::chrono::steady_clock::now() + timeout;
}

class Stream {
 public:
  // Closes the connection. A TLS session is ended with close_notify first,
  // when the network takes it at once.
  virtual ~Stream() = default;

  // Reads what is available, at least one byte and at most `buffer.size()`.
  // Returns 0 at the end of the stream (the peer closed its side).
  [[nodiscard]] virtual norvex::Result<size_t> Read(std::span<char> buffer, Deadline deadline) = 0;

  // Writes all of `data`.
  [[nodiscard]] virtual norvex::Status Write(std::string_view data, Deadline deadline) = 0;

  // Performs a TLS client handshake on this connection; from then on Read and
  // Write go through TLS. Offers TLS 1.2 and 1.3 only, verifies the server's
  // chain against the system's trusted roots (on Linux OpenSSL's default
  // paths, so SSL_CERT_FILE and SSL_CERT_DIR apply) and requires the
  // certificate to be valid for `server_name`, a host name or an IP address.
  // Names, not addresses, are sent in the server name indication.
  // REQUIRES: the stream is not under TLS yet.
  [[nodiscard]] virtual norvex::Status StartTls(const std::string& server_name, Deadline deadline) = 0;

  virtual bool IsTls() const = 0;
};

// Splits "host:port" at its last colon; an IPv6 host must be in square
// brackets ("[::1]:25"), which are removed; a bare one ("::1:25") fails with
// "address ::1:25: too many colons in address".
[[nodiscard]] norvex::Result<std::pair<std::string, std::string>> SplitHostPort(std::string_view address);

// The port of a dial address as a number, or "dial tcp: address P: invalid port".
[[nodiscard]] norvex::Result<unsigned> ParsePort(const std::string& port);

// Connects over TCP to `host` (a name or a numeric address, IPv6 without
// brackets) on `port`. Name resolution and the connection together take at
// most `timeout`. The addresses a name resolves to are tried in order within
// that time, each with its share of what is left (AttemptDeadline).
[[nodiscard]] norvex::Result<std::unique_ptr<Stream>> Dial(const std::string& host,
                                                          const std::string& port,
                                                          std::chrono::milliseconds timeout);

// Connects over TCP to the first of `hosts` (numeric addresses, IPv6 ones
// without brackets) that accepts a connection on `port`, trying them in
// order within `timeout` as Dial does with the addresses of a name. Lets
// tests choose the addresses a name would resolve to.
[[nodiscard]] norvex::Result<std::unique_ptr<Stream>> DialAddresses(const std::vector<std::string>& hosts,
                                                      const std::string& port,
                                                      std::chrono::milliseconds timeout);

// The deadline of one connection attempt when `left` addresses, this one
// included, share the time until `deadline`: an address that never answers
// leaves time for the next.
Deadline AttemptDeadline(Deadline deadline, size_t left);

}  // namespace platform
