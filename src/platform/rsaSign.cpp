#include "platform/rsaSign.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/base64.h"

namespace platform {
namespace {

constexpr std::string_view kBegin = "-----BEGIN PRIVATE KEY-----";
constexpr std::string_view kEnd = "-----END PRIVATE KEY-----";

// The PEM block's base64, its line ends and blanks dropped.
norvex::Result<std::string> DecodePemBody(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') compact += c;
  auto der = norvex::Base64Decode(compact);
  if (!der) return norvex::Fail("private key: the PEM block is not base64: " + der.error().message);
  return der;
}

// A reader of DER's tag-length-value items (X.690), definite lengths only.
class Der {
 public:
  explicit Der(std::string_view bytes) : rest_(bytes) {}
  bool empty() const { return rest_.empty(); }

  // The contents of the next item if its tag is `tag`.
  std::optional<std::string_view> Take(uint8_t tag) {
    if (rest_.size() < 2 || static_cast<uint8_t>(rest_[0]) != tag) return std::nullopt;
    size_t len = static_cast<uint8_t>(rest_[1]);
    size_t head = 2;
    if (len & 0x80) {
      const size_t n = len & 0x7f;
      if (n == 0 || n > 4 || rest_.size() < 2 + n) return std::nullopt;
      len = 0;
      for (size_t i = 0; i < n; ++i) len = (len << 8) | static_cast<uint8_t>(rest_[2 + i]);
      head += n;
    }
    if (rest_.size() - head < len) return std::nullopt;
    std::string_view value = rest_.substr(head, len);
    rest_ = rest_.substr(head + len);
    return value;
  }

  // A non-negative INTEGER, big-endian without leading zero bytes.
  std::optional<std::string> TakeUnsigned() {
    auto v = Take(0x02);
    if (!v || v->empty() || (static_cast<uint8_t>((*v)[0]) & 0x80)) return std::nullopt;
    while (v->size() > 1 && (*v)[0] == '\0') v->remove_prefix(1);
    return std::string(*v);
  }

 private:
  std::string_view rest_;
};

}  // namespace

norvex::Result<std::string> Pkcs8DerFromPem(std::string_view pem) {
  if (pem.find("-----BEGIN ENCRYPTED PRIVATE KEY-----") != std::string_view::npos) {
    return norvex::Fail("private key: the key is encrypted; an unencrypted PKCS #8 key "
                        "(BEGIN PRIVATE KEY) is needed");
  }
  const size_t begin = pem.find(kBegin);
  if (begin == std::string_view::npos) {
    if (pem.find("-----BEGIN RSA PRIVATE KEY-----") != std::string_view::npos) {
      return norvex::Fail("private key: the key is in PKCS #1 form (BEGIN RSA PRIVATE KEY); "
                          "a PKCS #8 key (BEGIN PRIVATE KEY) is needed");
    }
    return norvex::Fail("private key: no \"-----BEGIN PRIVATE KEY-----\" block");
  }
  const size_t body = begin + kBegin.size();
  const size_t end = pem.find(kEnd, body);
  if (end == std::string_view::npos) {
    return norvex::Fail("private key: no \"-----END PRIVATE KEY-----\" line");
  }
  auto der = DecodePemBody(pem.substr(body, end - body));
  if (!der) return der;
  if (der->empty()) return norvex::Fail("private key: the PEM block is empty");
  return der;
}

norvex::Result<RsaPrivateKey> ParsePkcs8RsaKey(std::string_view der) {
  const auto malformed = [] { return norvex::Fail("private key: malformed PKCS #8 key"); };
  Der outer(der);
  auto info = outer.Take(0x30);
  if (!info || !outer.empty()) return malformed();
  Der fields(*info);
  auto version = fields.TakeUnsigned();
  // Version 1 (RFC 5958) only adds an optional public key after the key.
  if (!version || version->size() != 1 || static_cast<uint8_t>((*version)[0]) > 1) return malformed();
  auto algorithm = fields.Take(0x30);
  if (!algorithm) return malformed();
  Der alg(*algorithm);
  auto oid = alg.Take(0x06);
  static constexpr std::string_view kRsaEncryption{"\x2a\x86\x48\x86\xf7\x0d\x01\x01\x01", 9};
  if (!oid) return malformed();
  if (*oid != kRsaEncryption) {
    return norvex::Fail("private key: not an RSA key (RS256 needs one)");
  }
  auto octets = fields.Take(0x04);
  if (!octets) return malformed();

  Der seq(*octets);
  auto rsa = seq.Take(0x30);
  if (!rsa || !seq.empty()) return malformed();
  Der ints(*rsa);
  auto rsa_version = ints.TakeUnsigned();
  if (!rsa_version || *rsa_version != std::string(1, '\0')) {
    return norvex::Fail("private key: a multi-prime RSA key is not supported");
  }
  RsaPrivateKey key;
  for (std::string* field : {&key.modulus, &key.public_exponent, &key.private_exponent,
                             &key.prime1, &key.prime2, &key.exponent1, &key.exponent2,
                             &key.coefficient}) {
    auto value = ints.TakeUnsigned();
    if (!value) return malformed();
    *field = std::move(*value);
  }
  if (!ints.empty()) return malformed();
  if (key.modulus.size() < 128) return norvex::Fail("private key: the RSA key is shorter than 1024 bits");
  return key;
}

}  // namespace platform
