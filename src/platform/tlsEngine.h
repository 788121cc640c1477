#pragma once
// A TLS client as a transformer of bytes: ciphertext from the peer goes in,
// ciphertext for the peer and plaintext for the reader come out. An engine
// never touches the socket, so one pump (net.cpp) holds the deadlines, the
// waits and the end of the stream for every engine. This OS's engine:
// tlsEngine_posix.cpp (OpenSSL) or tlsEngine_windows.cpp (Schannel).

#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"

namespace platform {

enum class TlsProgress {
  kDone,       // the call did its work
  kWantRead,   // it needs more ciphertext from the peer first
  kWantWrite,  // it has ciphertext to send first: send it, then call again
  kClosed,     // the peer ended the session (close_notify)
};

class TlsEngine {
 public:
  virtual ~TlsEngine() = default;

  // Adds ciphertext the peer sent.
  virtual void Feed(std::string_view ciphertext) = 0;
  // Removes and returns the ciphertext waiting to be sent.
  virtual std::string TakeOutput() = 0;

  // Advances the client handshake over what was fed. kDone: complete, and
  // the certificate and protocol version accepted. Errors start with "tls: ".
  [[nodiscard]] virtual norvex::Result<TlsProgress> Handshake() = 0;
  // Appends plaintext to `plain`. kDone: some was added.
  [[nodiscard]] virtual norvex::Result<TlsProgress> Read(std::string& plain) = 0;
  // Encrypts a first part of `plain` and removes it from there.
  [[nodiscard]] virtual norvex::Result<TlsProgress> Write(std::string_view& plain) = 0;
  // Queues the end of the session (close_notify) when the engine sends one.
  virtual void Close() = 0;
};

// This OS's engine for a session with `server_name` (see Stream::StartTls).
// Fails when the name cannot be checked.
[[nodiscard]] norvex::Result<std::unique_ptr<TlsEngine>> NewTlsEngine(const std::string& server_name);

}  // namespace platform
