#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/tlsVerify_windows.h"

#include <cstring>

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
    found = e.dwAltNameChoice == CERT_ALT_NAME_IP_ADDRESS && e.IPAddress.cbData == ip.size() &&
            std::memcmp(e.IPAddress.pbData, ip.data(), ip.size()) == 0;
  }
  LocalFree(info);
  return found;
}

}  // namespace

norvex::Status VerifyCertificate(PCCERT_CONTEXT cert, const std::string& server_name) {
  std::vector<unsigned char> ip;
  bool is_ip = ParseIp(server_name, ip);
  auto failed = [](const std::string& why) {
    return norvex::MakeError("tls: certificate verification failed: " + why);
  };

  LPSTR usages[] = {const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH)};
  CERT_CHAIN_PARA para{};
  para.cbSize = sizeof para;
  para.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
  para.RequestedUsage.Usage.cUsageIdentifier = 1;
  para.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  if (!CertGetCertificateChain(nullptr, cert, nullptr, cert->hCertStore, &para, 0, nullptr, &chain)) {
    return failed(ErrorText(static_cast<int>(GetLastError())));
  }
  std::wstring wide_name = Widen(server_name);
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
  ssl.cbSize = sizeof ssl;
  ssl.dwAuthType = AUTHTYPE_SERVER;
  ssl.pwszServerName = is_ip ? nullptr : wide_name.data();
  CERT_CHAIN_POLICY_PARA policy{};
  policy.cbSize = sizeof policy;
  policy.pvExtraPolicyPara = &ssl;
  CERT_CHAIN_POLICY_STATUS status{};
  status.cbSize = sizeof status;
  BOOL ok = CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status);
  const DWORD trust = chain->TrustStatus.dwErrorStatus;
  CertFreeCertificateChain(chain);
  if (!ok) return failed(ErrorText(static_cast<int>(GetLastError())));
  // The chain's own verdict counts as well as the policy's: some
  // implementations pass a chain that ends below any trusted root.
  if (trust & (CERT_TRUST_IS_PARTIAL_CHAIN | CERT_TRUST_IS_UNTRUSTED_ROOT)) {
    return failed("certificate signed by unknown authority");
  }
  if (trust & CERT_TRUST_IS_NOT_TIME_VALID) {
    return failed("certificate has expired or is not yet valid");
  }
  if (trust & CERT_TRUST_IS_REVOKED) return failed("certificate has been revoked");
  if (trust & CERT_TRUST_IS_NOT_VALID_FOR_USAGE) {
    return failed("certificate is not valid for server authentication");
  }
  switch (status.dwError) {
    case 0:
      break;
    case static_cast<DWORD>(CERT_E_CN_NO_MATCH):
      return norvex::MakeError("tls: certificate is not valid for " + server_name);
    case static_cast<DWORD>(CERT_E_UNTRUSTEDROOT):
    case static_cast<DWORD>(CERT_E_CHAINING):
      return failed("certificate signed by unknown authority");
    case static_cast<DWORD>(CERT_E_EXPIRED):
      return failed("certificate has expired or is not yet valid");
    default:
      return failed(ErrorText(static_cast<int>(status.dwError)));
  }
  if (is_ip && !CertificateHasIp(cert, ip)) {
    return norvex::MakeError("tls: certificate is not valid for " + server_name);
  }
  return std::nullopt;
}

}  // namespace platform
