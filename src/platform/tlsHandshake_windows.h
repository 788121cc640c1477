#pragma once
// The client's Schannel handshake loop and the end of a session, apart from
// the SSPI calls themselves, so that their order of calls, tokens and reads
// can be tested with scripted steps; and the credentials' flags. Include
// only from *_windows.cpp.

#include <windows.h>
#define SECURITY_WIN32
#include <security.h>
#include <schannel.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "platform/tlsEngine.h"

namespace platform {

// What one InitializeSecurityContext call gave.
struct HandshakeStep {
  SECURITY_STATUS status = SEC_E_OK;
  std::string token;  // for the server
  // Bytes at the end of the input that the call left unused (SECBUFFER_EXTRA);
  // the rest was consumed.
  size_t unused = 0;
};

using HandshakeCall =
    std::function<HandshakeStep(std::string& input, bool supplied_credentials_only)>;

// The flags of the client's Schannel credentials (SCH_CREDENTIALS and
// SCHANNEL_CRED): the certificate is checked by tlsVerify_windows.h, not by
// Schannel; no client certificate is offered unasked; and no algorithm,
// cipher suite or protocol version that Windows counts as weak is offered,
// whatever the machine's settings keep enabled for old peers.
inline constexpr DWORD kCredentialFlags =
    SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS | SCH_USE_STRONG_CRYPTO;

// The close_notify alert that ends a session: `apply_shutdown` applies the
// SCHANNEL_SHUTDOWN control token (ApplyControlToken), then one more
// InitializeSecurityContext call (`call`, without input) gives the alert.
// Empty when either fails: the connection then just closes.
std::string ShutdownAlert(const std::function<SECURITY_STATUS()>& apply_shutdown,
                          const std::function<HandshakeStep()>& call);

// The handshake (or a post-handshake exchange) as a series of calls over the
// server's bytes, reading and sending nothing itself.
class SchannelHandshake {
 public:
  // `call`: one InitializeSecurityContext over `input` (ignored on the very
  // first call); `supplied_credentials_only`: ISC_REQ_USE_SUPPLIED_CREDS.
  // `first`: the first call starts the exchange without input.
  SchannelHandshake(HandshakeCall call, bool first) : call_(std::move(call)), initial_(first) {}

  // Goes on over `input` until Schannel reports the handshake complete
  // (kDone; data after it stays in `input`) or needs more of the server's
  // bytes (kWantRead). Tokens for the server are appended to `output`.
  [[nodiscard]] norvex::Result<TlsProgress> Advance(std::string& input, std::string& output);

 private:
  HandshakeCall call_;
  bool initial_;
  bool supplied_only_ = false;
};

}  // namespace platform
