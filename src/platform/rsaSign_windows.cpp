#include <windows.h>
#include <bcrypt.h>

#include <cstdio>
#include <vector>

#include "platform/rsaSign.h"

namespace platform {
namespace {

void AppendPadded(std::vector<unsigned char>& blob, const std::string& value, size_t size) {
  blob.insert(blob.end(), size - value.size(), 0);
  blob.insert(blob.end(), value.begin(), value.end());
}

// CNG's RSA private key blob: a header, then big-endian fields as DER holds
// them. The full form carries every CRT value, so CNG need not derive any.
std::vector<unsigned char> KeyBlob(const RsaPrivateKey& key, bool full) {
  BCRYPT_RSAKEY_BLOB header{};
  header.Magic = full ? BCRYPT_RSAFULLPRIVATE_MAGIC : BCRYPT_RSAPRIVATE_MAGIC;
  header.BitLength = static_cast<ULONG>(key.modulus.size() * 8);
  header.cbPublicExp = static_cast<ULONG>(key.public_exponent.size());
  header.cbModulus = static_cast<ULONG>(key.modulus.size());
  header.cbPrime1 = static_cast<ULONG>(key.prime1.size());
  header.cbPrime2 = static_cast<ULONG>(key.prime2.size());
  std::vector<unsigned char> blob(reinterpret_cast<unsigned char*>(&header),
                                  reinterpret_cast<unsigned char*>(&header) + sizeof header);
  AppendPadded(blob, key.public_exponent, header.cbPublicExp);
  AppendPadded(blob, key.modulus, header.cbModulus);
  AppendPadded(blob, key.prime1, header.cbPrime1);
  AppendPadded(blob, key.prime2, header.cbPrime2);
  if (full) {
    AppendPadded(blob, key.exponent1, header.cbPrime1);
    AppendPadded(blob, key.exponent2, header.cbPrime2);
    AppendPadded(blob, key.coefficient, header.cbPrime1);
    AppendPadded(blob, key.private_exponent, header.cbModulus);
  }
  return blob;
}

std::string StatusText(NTSTATUS status) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(status));
  return std::string("NTSTATUS ") + hex;
}

bool FieldsFit(const RsaPrivateKey& key) {
  return key.exponent1.size() <= key.prime1.size() && key.exponent2.size() <= key.prime2.size() &&
         key.coefficient.size() <= key.prime1.size() &&
         key.private_exponent.size() <= key.modulus.size();
}

}  // namespace

norvex::Result<std::string> SignRs256(std::string_view pem_key, std::string_view data) {
  auto der = Pkcs8DerFromPem(pem_key);
  if (!der) return std::unexpected(der.error());
  auto key = ParsePkcs8RsaKey(*der);
  if (!key) return std::unexpected(key.error());
  if (!FieldsFit(*key)) return norvex::Fail("private key: malformed PKCS #8 key");

  unsigned char digest[32];
  BCRYPT_ALG_HANDLE sha = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  auto* bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(data.data()));
  const bool hashed =
      BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&sha, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
      BCRYPT_SUCCESS(BCryptCreateHash(sha, &hash, nullptr, 0, nullptr, 0, 0)) &&
      BCRYPT_SUCCESS(BCryptHashData(hash, bytes, static_cast<ULONG>(data.size()), 0)) &&
      BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, sizeof digest, 0));
  if (hash != nullptr) BCryptDestroyHash(hash);
  if (sha != nullptr) BCryptCloseAlgorithmProvider(sha, 0);
  if (!hashed) return norvex::Fail("RS256: SHA-256 is not available");

  BCRYPT_ALG_HANDLE rsa = nullptr;
  NTSTATUS status = BCryptOpenAlgorithmProvider(&rsa, BCRYPT_RSA_ALGORITHM, nullptr, 0);
  if (!BCRYPT_SUCCESS(status)) return norvex::Fail("RS256: RSA is not available: " + StatusText(status));
  BCRYPT_KEY_HANDLE handle = nullptr;
  // The full blob first; the short one where a system refuses it.
  for (bool full : {true, false}) {
    std::vector<unsigned char> blob = KeyBlob(*key, full);
    status = BCryptImportKeyPair(rsa, nullptr,
                                 full ? BCRYPT_RSAFULLPRIVATE_BLOB : BCRYPT_RSAPRIVATE_BLOB,
                                 &handle, blob.data(), static_cast<ULONG>(blob.size()), 0);
    SecureZeroMemory(blob.data(), blob.size());
    if (BCRYPT_SUCCESS(status)) break;
    handle = nullptr;
  }
  if (handle == nullptr) {
    BCryptCloseAlgorithmProvider(rsa, 0);
    return norvex::Fail("RS256: the system refuses the private key: " + StatusText(status));
  }
  BCRYPT_PKCS1_PADDING_INFO pad{BCRYPT_SHA256_ALGORITHM};
  ULONG size = 0;
  std::string signature;
  status = BCryptSignHash(handle, &pad, digest, sizeof digest, nullptr, 0, &size, BCRYPT_PAD_PKCS1);
  if (BCRYPT_SUCCESS(status)) {
    signature.resize(size);
    status = BCryptSignHash(handle, &pad, digest, sizeof digest,
                            reinterpret_cast<PUCHAR>(signature.data()), size, &size,
                            BCRYPT_PAD_PKCS1);
    signature.resize(size);
  }
  BCryptDestroyKey(handle);
  BCryptCloseAlgorithmProvider(rsa, 0);
  if (!BCRYPT_SUCCESS(status)) return norvex::Fail("RS256: signing failed: " + StatusText(status));
  return signature;
}

}  // namespace platform
