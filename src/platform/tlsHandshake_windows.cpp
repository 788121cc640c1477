#include "platform/tlsHandshake_windows.h"

#include <algorithm>

#include "platform/platform.h"

namespace platform {

norvex::Result<TlsProgress> SchannelHandshake::Advance(std::string& input, std::string& output) {
  // A post-handshake message may be complete already: try what is there
  // before waiting for more, since the server may be waiting for us.
  for (;;) {
    HandshakeStep step = call_(input, supplied_only_);
    const bool initial = initial_;
    initial_ = false;
    if (step.status == SEC_E_INCOMPLETE_MESSAGE) return TlsProgress::kWantRead;
    if (step.status == SEC_I_INCOMPLETE_CREDENTIALS && !supplied_only_) {
      // The server asks for a client certificate and we have none: go on at
      // once over the same input without one, and let the server decide. It
      // sends nothing more until it has our answer.
      supplied_only_ = true;
      continue;
    }
    output += step.token;
    if (!initial) input.erase(0, input.size() - std::min(step.unused, input.size()));
    if (step.status == SEC_E_OK) return TlsProgress::kDone;
    if (step.status == SEC_I_CONTINUE_NEEDED) {
      if (input.empty()) return TlsProgress::kWantRead;
      continue;
    }
    if (step.status == SEC_I_INCOMPLETE_CREDENTIALS) {
      return norvex::Fail("tls: handshake failed: the server requires a client certificate");
    }
    return norvex::Fail("tls: handshake failed: " + ErrorText(static_cast<int>(step.status)));
  }
}

std::string ShutdownAlert(const std::function<SECURITY_STATUS()>& apply_shutdown,
                          const std::function<HandshakeStep()>& call) {
  if (apply_shutdown() != SEC_E_OK) return {};
  HandshakeStep step = call();
  // SEC_E_OK or SEC_I_CONTEXT_EXPIRED: the session is shut down, the token
  // is the alert.
  if (step.status != SEC_E_OK && step.status != SEC_I_CONTEXT_EXPIRED) return {};
  return step.token;
}

}  // namespace platform
