#include "platform/tlsHandshake_windows.h"

#include "platform/platform.h"

namespace platform {

norvex::Status RunHandshake(std::string& input, bool first, const HandshakeIo& io) {
  // A post-handshake message may be complete already: try what is there
  // before waiting for more, since the server may be waiting for us.
  bool need_input = false;
  bool supplied_only = false;
  for (bool initial = first;; initial = false) {
    if (need_input) {
      auto more = io.read_more(input);
      if (!more) return more.error();
      if (!*more) return norvex::MakeError("tls: handshake failed: connection closed by the server");
    }
    HandshakeStep step = io.step(input, supplied_only);
    if (step.status == SEC_E_INCOMPLETE_MESSAGE) {
      need_input = true;
      continue;
    }
    if (step.status == SEC_I_INCOMPLETE_CREDENTIALS && !supplied_only) {
      // The server asks for a client certificate and we have none: go on at
      // once over the same input without one, and let the server decide. It
      // sends nothing more until it has our answer.
      supplied_only = true;
      need_input = false;
      continue;
    }
    if (!step.token.empty()) {
      if (auto st = io.send(step.token); st && step.status == SEC_E_OK) return st;
    }
    if (!initial) input.erase(0, input.size() - std::min(step.unused, input.size()));
    if (step.status == SEC_E_OK) return std::nullopt;
    if (step.status == SEC_I_CONTINUE_NEEDED) {
      need_input = input.empty();
      continue;
    }
    if (step.status == SEC_I_INCOMPLETE_CREDENTIALS) {
      return norvex::MakeError("tls: handshake failed: the server requires a client certificate");
    }
    return norvex::MakeError("tls: handshake failed: " + ErrorText(static_cast<int>(step.status)));
  }
}

}  // namespace platform
