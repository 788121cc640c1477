/*
 * Hashes the parts in order with one OpenSSL digest context, so the result equals the SHA-256 of
 * their concatenation.
 */
#include <openssl/evp.h>

#include "smtp/sha256.h"

namespace smtp {

norvex::Result<std::array<unsigned char, 32>> Sha256(std::span<const std::string_view> parts) {
  std::array<unsigned char, 32> digest{};
  unsigned int len = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
  for (std::string_view part : parts) {
    // After the first failure no further part is fed in, and the context is still freed below.
    if (!ok) break;
    ok = EVP_DigestUpdate(ctx, part.data(), part.size()) == 1;
  }
  ok = ok && EVP_DigestFinal_ex(ctx, digest.data(), &len) == 1 && len == digest.size();
  EVP_MD_CTX_free(ctx);
  if (!ok) return norvex::Fail("SHA-256 is not available");
  return digest;
}

}  // namespace smtp
