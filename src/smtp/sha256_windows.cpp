/*
 * Hashes the parts in order with one CNG SHA-256 hash object, as if they were one text, and
 * releases the provider and hash handles on every path.
 */
#include <windows.h>
#include <bcrypt.h>

#include <algorithm>

#include "smtp/sha256.h"

namespace smtp {

norvex::Result<std::array<unsigned char, 32>> Sha256(std::span<const std::string_view> parts) {
  std::array<unsigned char, 32> digest{};
  BCRYPT_ALG_HANDLE alg = nullptr;
  BCRYPT_HASH_HANDLE hash = nullptr;
  bool ok = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
            BCRYPT_SUCCESS(BCryptCreateHash(alg, &hash, nullptr, 0, nullptr, 0, 0));
  for (std::string_view part : parts) {
    if (!ok) break;
    // BCryptHashData takes a ULONG length; a part of 4 GiB or more goes in pieces.
    for (size_t done = 0; ok && done < part.size();) {
      // Pieces of at most 1 GiB (1 << 30) fit a ULONG; a 3 GiB part, for example, goes in as three
      // calls.
      const size_t n = std::min<size_t>(part.size() - done, 1u << 30);
      auto* bytes = reinterpret_cast<PUCHAR>(const_cast<char*>(part.data() + done));
      ok = BCRYPT_SUCCESS(BCryptHashData(hash, bytes, static_cast<ULONG>(n), 0));
      done += n;
    }
  }
  ok = ok && BCRYPT_SUCCESS(BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0));
  // A handle is released only when it was opened; an early failure leaves it null.
  if (hash != nullptr) BCryptDestroyHash(hash);
  if (alg != nullptr) BCryptCloseAlgorithmProvider(alg, 0);
  if (!ok) return norvex::Fail("SHA-256 is not available");
  return digest;
}

}  // namespace smtp
