#pragma once
// The client's Schannel handshake loop, apart from the SSPI call itself, so
// that its order of reads, writes and calls can be tested with a scripted
// step. Include only from *_windows.cpp.

#include <windows.h>
#define SECURITY_WIN32
#include <security.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace platform {

// What one InitializeSecurityContext call gave.
struct HandshakeStep {
  SECURITY_STATUS status = SEC_E_OK;
  std::string token;  // for the server
  // Bytes at the end of the input that the call left unused (SECBUFFER_EXTRA);
  // the rest was consumed.
  size_t unused = 0;
};

struct HandshakeIo {
  // One call over `input` (ignored on the very first call).
  // `supplied_credentials_only`: ISC_REQ_USE_SUPPLIED_CREDS.
  std::function<HandshakeStep(std::string& input, bool supplied_credentials_only)> step;
  // Appends what the server sent next to the input. false: it closed the connection.
  std::function<norvex::Result<bool>(std::string& input)> read_more;
  std::function<norvex::Status(std::string_view token)> send;
};

// Runs the handshake (or a post-handshake exchange, with `input` holding the
// server's message) until Schannel reports it complete. Data after it stays
// in `input`. `first`: the first call starts the exchange without input.
norvex::Status RunHandshake(std::string& input, bool first, const HandshakeIo& io);

}  // namespace platform
