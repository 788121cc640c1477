#pragma once
// The server certificate checks of the Schannel client. They are made here,
// not by Schannel, so that chain, name and IP address checks are the same on
// every Windows version: CertGetCertificateChain against the machine's roots,
// the SSL chain policy for host names, the subject alternative names for IP
// addresses. Include only from *_windows.cpp.

#include <windows.h>
#include <wincrypt.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/error.h"

namespace platform {

// Whether `text` is an IPv4 or IPv6 address; if so, its bytes.
bool ParseIp(const std::string& text, std::vector<unsigned char>& bytes);

// The network time of a chain build (CERT_CHAIN_PARA's
// dwUrlRetrievalTimeout): revocation lists and OCSP answers share it. Roots
// that Windows downloads on first use and missing intermediates are fetched
// under Windows' own limit per download.
inline constexpr std::chrono::seconds kChainFetchTime{15};

// How a server's chain is built (CertGetCertificateChain's engine and flags,
// CERT_CHAIN_PARA's dwUrlRetrievalTimeout in milliseconds).
struct ChainBuild {
  HCERTCHAINENGINE engine;
  DWORD flags;
  DWORD url_timeout_ms;
};

// The build for a chain with `time_left` until the stop limit (or more): the
// local machine's engine, so that a console run and the service
// (LocalSystem) trust the same roots; revocation checked for every
// certificate but the root; network time kChainFetchTime, or `time_left`
// when that is less; nothing fetched, only what Windows has cached, when no
// time is left.
ChainBuild ChainBuildFor(std::chrono::milliseconds time_left);

// Revocation is judged by ChainVerdict from the chain's trust status, the
// same way on every Windows version; the SSL chain policy checks the rest.
// So the policy is told to pass a revocation status that cannot be learnt
// (kPolicyFlags) and to leave revocation out altogether
// (SSL_EXTRA_CERT_CHAIN_POLICY_PARA's fdwChecks: SECURITY_FLAG_IGNORE_REVOCATION
// of wininet.h); some policies fail an unknown status despite the first.
inline constexpr DWORD kPolicyFlags = CERT_CHAIN_POLICY_IGNORE_ALL_REV_UNKNOWN_FLAGS;
inline constexpr DWORD kIgnoreRevocationInPolicy = 0x00000080;

// The verdict on a built chain from its own trust status
// (CERT_TRUST_STATUS::dwErrorStatus) and the SSL policy's error
// (CERT_CHAIN_POLICY_STATUS::dwError): a revoked certificate fails, an
// unknown revocation status passes.
[[nodiscard]] norvex::Status ChainVerdict(DWORD trust_errors, DWORD policy_error,
                                          const std::string& server_name);

// Checks that `cert` chains to a root the machine trusts, is valid now for
// server authentication, is not known to be revoked, and names
// `server_name` (a host name or an IP address). Its network time is
// kChainFetchTime, less when a stop request's limit comes first.
[[nodiscard]] norvex::Status VerifyCertificate(PCCERT_CONTEXT cert, const std::string& server_name);

}  // namespace platform
