#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

#include "platform/rsaSign.h"

namespace platform {

norvex::Result<std::string> SignRs256(std::string_view pem_key, std::string_view data) {
  auto der = Pkcs8DerFromPem(pem_key);
  if (!der) return std::unexpected(der.error());
  // The same walk as on Windows, so both refuse the same keys.
  if (auto rsa = ParsePkcs8RsaKey(*der); !rsa) return std::unexpected(rsa.error());

  const auto* p = reinterpret_cast<const unsigned char*>(der->data());
  std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(
      d2i_PKCS8_PRIV_KEY_INFO(nullptr, &p, static_cast<long>(der->size())),
      PKCS8_PRIV_KEY_INFO_free);
  if (!info) return norvex::Fail("private key: malformed PKCS #8 key");
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKCS82PKEY(info.get()),
                                                         EVP_PKEY_free);
  if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA) {
    return norvex::Fail("private key: not a usable RSA key");
  }
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // RSA keys default to PKCS #1 v1.5 padding, which RS256 is.
  size_t len = 0;
  if (!ctx ||
      EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &len,
                     reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
    return norvex::Fail("RS256: signing failed");
  }
  std::string signature(len, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &len,
                     reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
    return norvex::Fail("RS256: signing failed");
  }
  signature.resize(len);
  return signature;
}

}  // namespace platform
