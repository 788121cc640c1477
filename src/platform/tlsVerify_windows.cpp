// CERT_CHAIN_PARA's members past RequestedUsage (dwUrlRetrievalTimeout).
#define CERT_CHAIN_PARA_HAS_EXTRA_FIELDS
#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/tlsVerify_windows.h"

#include <algorithm>
#include <cstring>

#include "base/stopDeadline.h"
#include "platform/platform.h"
#include "platform/utf16_windows.h"

namespace platform {

bool ParseIp(const std::string& text, std::vector<unsigned char>& bytes) {
  std::wstring w = Widen(text);
  in6_addr a6{};
  in_addr a4{};
  if (InetPtonW(AF_INET, w.c_str(), &a4) == 1) {
    bytes.assign(reinterpret_cast<unsigned char*>(&a4), reinterpret_cast<unsigned char*>(&a4) + 4);
    return true;
  }
  if (InetPtonW(AF_INET6, w.c_str(), &a6) == 1) {
    bytes.assign(reinterpret_cast<unsigned char*>(&a6), reinterpret_cast<unsigned char*>(&a6) + 16);
    return true;
  }
  return false;
}

namespace {

// Whether the certificate lists `ip` among its subject alternative names.
bool CertificateHasIp(PCCERT_CONTEXT cert, const std::vector<unsigned char>& ip) {
  // Only the subject alternative name extension is consulted. A certificate without one, or one
  // that fails to decode, never matches an address.
  PCERT_EXTENSION ext = CertFindExtension(szOID_SUBJECT_ALT_NAME2, cert->pCertInfo->cExtension,
                                          cert->pCertInfo->rgExtension);
  if (ext == nullptr) return false;
  CERT_ALT_NAME_INFO* info = nullptr;
  DWORD size = 0;
  if (!CryptDecodeObjectEx(X509_ASN_ENCODING, X509_ALTERNATE_NAME, ext->Value.pbData,
                           ext->Value.cbData, CRYPT_DECODE_ALLOC_FLAG, nullptr, &info, &size)) {
    return false;
  }
  bool found = false;
  for (DWORD i = 0; i < info->cAltEntry && !found; ++i) {
    const CERT_ALT_NAME_ENTRY& e = info->rgAltEntry[i];
    // Lengths must be equal, so a 4-byte IPv4 address never matches a 16-byte entry, including an
    // IPv4-mapped IPv6 one.
    found = e.dwAltNameChoice == CERT_ALT_NAME_IP_ADDRESS && e.IPAddress.cbData == ip.size() &&
            std::memcmp(e.IPAddress.pbData, ip.data(), ip.size()) == 0;
  }
  // With CRYPT_DECODE_ALLOC_FLAG and no allocation parameters, the decoded structure comes from
  // LocalAlloc.
  LocalFree(info);
  return found;
}

}  // namespace

ChainBuild ChainBuildFor(std::chrono::milliseconds time_left) {
  using std::chrono::milliseconds;
  // Revocation lists and OCSP answers share one limit rather than each
  // having its own.
  ChainBuild build{HCCE_LOCAL_MACHINE,
                   CERT_CHAIN_REVOCATION_CHECK_CHAIN_EXCLUDE_ROOT |
                       CERT_CHAIN_REVOCATION_ACCUMULATIVE_TIMEOUT,
                   0};
  // For example, 4000 ms left gives a 4000 ms timeout, and 60000 ms left gives 15000.
  const milliseconds limit = std::min<milliseconds>(time_left, kChainFetchTime);
  if (limit >= milliseconds(1)) {
    build.url_timeout_ms = static_cast<DWORD>(limit.count());
  } else {
    // A timeout of 0 would mean Windows' default, not none.
    build.flags |= CERT_CHAIN_CACHE_ONLY_URL_RETRIEVAL | CERT_CHAIN_REVOCATION_CHECK_CACHE_ONLY;
    // With less than 1 ms left, only Windows' cache is used, and the timeout stays nonzero to
    // avoid the default.
    build.url_timeout_ms = 1;
  }
  return build;
}

// Trust bits are checked before the policy error, in the order below, and the first match decides.
// A chain that is both expired and revoked is reported as expired.
norvex::Status ChainVerdict(DWORD trust_errors, DWORD policy_error, const std::string& server_name) {
  auto failed = [](const std::string& why) {
    return norvex::MakeError("tls: certificate verification failed: " + why);
  };
  // The chain's own verdict counts as well as the policy's: some
  // implementations pass a chain that ends below any trusted root.
  if (trust_errors & (CERT_TRUST_IS_PARTIAL_CHAIN | CERT_TRUST_IS_UNTRUSTED_ROOT)) {
    return failed("certificate signed by unknown authority");
  }
  if (trust_errors & CERT_TRUST_IS_NOT_TIME_VALID) {
    return failed("certificate has expired or is not yet valid");
  }
  // CERT_TRUST_REVOCATION_STATUS_UNKNOWN and CERT_TRUST_IS_OFFLINE_REVOCATION
  // pass: a server that cannot reach its CA's revocation servers still mails.
  if (trust_errors & CERT_TRUST_IS_REVOKED) return failed("certificate has been revoked");
  if (trust_errors & CERT_TRUST_IS_NOT_VALID_FOR_USAGE) {
    return failed("certificate is not valid for server authentication");
  }
  switch (policy_error) {
    case 0:
      return std::nullopt;
    // This gives the same message as the OpenSSL engine's host name mismatch.
    case static_cast<DWORD>(CERT_E_CN_NO_MATCH):
      return norvex::MakeError("tls: certificate is not valid for " + server_name);
    case static_cast<DWORD>(CERT_E_UNTRUSTEDROOT):
    case static_cast<DWORD>(CERT_E_CHAINING):
      return failed("certificate signed by unknown authority");
    case static_cast<DWORD>(CERT_E_EXPIRED):
      return failed("certificate has expired or is not yet valid");
    case static_cast<DWORD>(CRYPT_E_REVOKED):
      return failed("certificate has been revoked");
    default:
      // Any other policy error is reported with Windows' own text.
      return failed(ErrorText(static_cast<int>(policy_error)));
  }
}

// Builds the chain for server-auth usage, runs the SSL policy and ChainVerdict, and then checks IP
// addresses separately, since for an address the policy gets no name.
norvex::Status VerifyCertificate(PCCERT_CONTEXT cert, const std::string& server_name) {
  std::vector<unsigned char> ip;
  bool is_ip = ParseIp(server_name, ip);

  const auto now = std::chrono::steady_clock::now();
  const ChainBuild build = ChainBuildFor(std::chrono::duration_cast<std::chrono::milliseconds>(
      norvex::CapByStop(now + kChainFetchTime) - now));
  LPSTR usages[] = {const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH)};
  CERT_CHAIN_PARA para{};
  para.cbSize = sizeof para;
  para.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
  para.RequestedUsage.Usage.cUsageIdentifier = 1;
  para.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
  para.dwUrlRetrievalTimeout = build.url_timeout_ms;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  // The certificate's own store supplies the intermediates the server sent with it.
  if (!CertGetCertificateChain(build.engine, cert, nullptr, cert->hCertStore, &para, build.flags,
                               nullptr, &chain)) {
    return norvex::MakeError("tls: certificate verification failed: " +
                             ErrorText(static_cast<int>(GetLastError())));
  }
  std::wstring wide_name = Widen(server_name);
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
  ssl.cbSize = sizeof ssl;
  ssl.dwAuthType = AUTHTYPE_SERVER;
  ssl.fdwChecks = kIgnoreRevocationInPolicy;
  // A null name makes the SSL policy skip the name check; CertificateHasIp covers addresses below.
  ssl.pwszServerName = is_ip ? nullptr : wide_name.data();
  CERT_CHAIN_POLICY_PARA policy{};
  policy.cbSize = sizeof policy;
  policy.dwFlags = kPolicyFlags;
  policy.pvExtraPolicyPara = &ssl;
  CERT_CHAIN_POLICY_STATUS status{};
  status.cbSize = sizeof status;
  BOOL ok = CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status);
  // Read before the chain is freed on the next line.
  const DWORD trust = chain->TrustStatus.dwErrorStatus;
  CertFreeCertificateChain(chain);
  if (!ok) {
    return norvex::MakeError("tls: certificate verification failed: " +
                             ErrorText(static_cast<int>(GetLastError())));
  }
  if (auto verdict = ChainVerdict(trust, status.dwError, server_name)) return verdict;
  // Runs only after ChainVerdict has passed the chain.
  if (is_ip && !CertificateHasIp(cert, ip)) {
    return norvex::MakeError("tls: certificate is not valid for " + server_name);
  }
  return std::nullopt;
}

}  // namespace platform
