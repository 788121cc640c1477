#pragma once
// The server side of TLS over a loopback stream, for the scripted SMTP peer:
// a certificate for 127.0.0.1 made for the test run, which the client trusts
// through SSL_CERT_FILE. OpenSSL; Linux only. Not part of the product.

#include <memory>
#include <string>

#include "platform/net.h"

namespace smtp_test {

// Writes the certificate to `ca_file` and points
// SSL_CERT_FILE at it, so that the client accepts the peer.
void TrustTestServer(const std::string& ca_file);

// Takes over `plain` and performs the server handshake on it. nullptr when
// the handshake fails.
std::unique_ptr<platform::Stream> AcceptTls(std::unique_ptr<platform::Stream> plain);

}  // namespace smtp_test
