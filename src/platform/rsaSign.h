#pragma once
// RS256 signatures for the JWT-bearer grant of the OAuth 2.0 sign-in: OpenSSL
// on Linux (rsaSign_posix.cpp), CNG on Windows (rsaSign_windows.cpp). The key
// reading both can use (PEM and DER, no system calls) is in rsaSign.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace platform {

// RSASSA-PKCS1-v1_5 with SHA-256 of `data`, signed with `pem_key`: a
// PKCS #8 private key in PEM ("-----BEGIN PRIVATE KEY-----", as in a
// Google service account's JSON key file; its line ends may be "\n").
// The raw signature bytes. The failure text never holds the key.
[[nodiscard]] norvex::Result<std::string> SignRs256(std::string_view pem_key, std::string_view data);

// The integers of an RSA private key, big-endian without leading zero bytes.
struct RsaPrivateKey {
  std::string modulus, public_exponent, private_exponent;
  std::string prime1, prime2, exponent1, exponent2, coefficient;
};

// The DER bytes inside the one "-----BEGIN PRIVATE KEY-----" block of `pem`.
// Tolerates CR LF line ends and surrounding text; refuses an encrypted key
// ("BEGIN ENCRYPTED PRIVATE KEY") and a PKCS #1 "BEGIN RSA PRIVATE KEY" block
// with a text saying which form is needed.
[[nodiscard]] norvex::Result<std::string> Pkcs8DerFromPem(std::string_view pem);

// The RSA key inside a PKCS #8 PrivateKeyInfo (RFC 5208, RFC 8017 A.1.2).
// Refuses any other algorithm, a multi-prime key, and malformed DER.
[[nodiscard]] norvex::Result<RsaPrivateKey> ParsePkcs8RsaKey(std::string_view der);

}  // namespace platform
