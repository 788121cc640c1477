/*
 * Computes HMAC-MD5 through CNG: an MD5 provider opened with the HMAC flag, a hash object keyed
 * with `key`, one pass over `data`, then the 16-byte digest. Each step runs only if the one before
 * succeeded, and the handles opened are released whatever happened.
 */
#include <windows.h>
#include <bcrypt.h>

#include "smtp/hmac_md5.h"

namespace smtp {

norvex::Result<std::array<unsigned char, 16>> HmacMd5(std::string_view key, std::string_view data) {
  std::array<unsigned char, 16> mac{};
  BCRYPT_ALG_HANDLE alg = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  auto* key_bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(key.data()));
  auto* data_bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(data.data()));
  bool ok = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&alg, BCRYPT_MD5_ALGORITHM, nullptr,
                                                       BCRYPT_ALG_HANDLE_HMAC_FLAG)) &&
            BCRYPT_SUCCESS(BCryptCreateHash(alg, &hash, nullptr, 0, key_bytes,
                                            static_cast<ULONG>(key.size()), 0)) &&
            BCRYPT_SUCCESS(BCryptHashData(hash, data_bytes, static_cast<ULONG>(data.size()), 0)) &&
            BCRYPT_SUCCESS(BCryptFinishHash(hash, mac.data(), static_cast<ULONG>(mac.size()), 0));
  // Either handle may still be null when an earlier step failed, so only the ones actually opened
  // are released.
  if (hash != nullptr) BCryptDestroyHash(hash);
  if (alg != nullptr) BCryptCloseAlgorithmProvider(alg, 0);
  if (!ok) return norvex::Fail("HMAC-MD5 is not available");
  return mac;
}

}  // namespace smtp
