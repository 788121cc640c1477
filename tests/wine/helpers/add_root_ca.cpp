// Adds a CA certificate (PEM or DER file) to the LOCAL_MACHINE ROOT store of
// the Wine prefix, so that TLS tests can trust a test CA; with --current-user
// to the CURRENT_USER ROOT store instead, which a service does not see.
//   add_root_ca.exe [--current-user] CERT-FILE

#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"

int main(int argc, char** argv) {
  auto args = platform::CommandLineArgs(argc, argv);
  const bool current_user = !args.empty() && args[0] == "--current-user";
  if (current_user) args.erase(args.begin());
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: add_root_ca [--current-user] CERT-FILE\n");
    return 2;
  }
  std::ifstream in(args[0], std::ios::binary);
  std::string file(std::istreambuf_iterator<char>(in), {});
  if (!in && file.empty()) {
    std::fprintf(stderr, "cannot read %s\n", args[0].c_str());
    return 1;
  }
  std::vector<BYTE> der(file.begin(), file.end());
  if (file.find("-----BEGIN") != std::string::npos) {
    DWORD size = 0;
    if (!CryptStringToBinaryA(file.data(), static_cast<DWORD>(file.size()), CRYPT_STRING_BASE64HEADER,
                              nullptr, &size, nullptr, nullptr)) {
      std::fprintf(stderr, "not a PEM certificate: %s\n", platform::ErrorText(GetLastError()).c_str());
      return 1;
    }
    der.resize(size);
    CryptStringToBinaryA(file.data(), static_cast<DWORD>(file.size()), CRYPT_STRING_BASE64HEADER,
                         der.data(), &size, nullptr, nullptr);
  }
  HCERTSTORE store = CertOpenStore(
      CERT_STORE_PROV_SYSTEM_W, 0, 0,
      current_user ? CERT_SYSTEM_STORE_CURRENT_USER : CERT_SYSTEM_STORE_LOCAL_MACHINE, L"ROOT");
  if (store == nullptr) {
    std::fprintf(stderr, "CertOpenStore: %s\n", platform::ErrorText(GetLastError()).c_str());
    return 1;
  }
  BOOL ok = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, der.data(),
                                             static_cast<DWORD>(der.size()),
                                             CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
  DWORD err = GetLastError();
  CertCloseStore(store, 0);
  if (!ok) {
    std::fprintf(stderr, "CertAddEncodedCertificateToStore: %s\n", platform::ErrorText(err).c_str());
    return 1;
  }
  std::printf("added\n");
  return 0;
}
