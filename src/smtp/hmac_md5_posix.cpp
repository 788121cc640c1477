/*
 * Computes HMAC-MD5 with one OpenSSL HMAC call, writing the digest straight into the returned
 * array.
 */
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "smtp/hmac_md5.h"

namespace smtp {

norvex::Result<std::array<unsigned char, 16>> HmacMd5(std::string_view key, std::string_view data) {
  std::array<unsigned char, 16> mac{};
  unsigned int len = 0;
  // A null result or any length but 16 gives the error, never a partial digest.
  if (HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac.data(),
           &len) == nullptr ||
      len != mac.size()) {
    return norvex::Fail("HMAC-MD5 is not available");
  }
  return mac;
}

}  // namespace smtp
