#pragma once
// The server certificate checks of the Schannel client. They are made here,
// not by Schannel, so that chain, name and IP address checks are the same on
// every Windows version: CertGetCertificateChain against the system's roots,
// the SSL chain policy for host names, the subject alternative names for IP
// addresses. Include only from *_windows.cpp.

#include <windows.h>
#include <wincrypt.h>

#include <string>
#include <vector>

#include "base/error.h"

namespace platform {

// Whether `text` is an IPv4 or IPv6 address; if so, its bytes.
bool ParseIp(const std::string& text, std::vector<unsigned char>& bytes);

// Checks that `cert` chains to a trusted root, is valid now for server
// authentication, and names `server_name` (a host name or an IP address).
[[nodiscard]] norvex::Status VerifyCertificate(PCCERT_CONTEXT cert, const std::string& server_name);

}  // namespace platform
