#include "platform/rsaSign.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A throwaway 1024-bit test key; kSignature is what
// `openssl dgst -sha256 -sign` gives for "header.payload" with it.
constexpr std::string_view kKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIICdwIBADANBgkqhkiG9w0BAQEFAASCAmEwggJdAgEAAoGBALkVNXBN1xYi4Mwd\n"
    "eIBtlb5jTHae+nAC5soGnE2Oi4w0JhJ446K8TqVnLUMpoSo4mfk8TtK7rjtXRSsF\n"
    "Okrugv9hsa/3lJDf9Cv3TUiFlRZfdKnFUQbZruHzu8G4NtiVfPbTMpovWRNkfGGH\n"
    "d6qnEqkSkeZUkkany5mvSpMki7qlAgMBAAECgYBXcrrmDhFDJ0WZi48k9yIaa6Z0\n"
    "IZdolyZebBMr3d73Zqhab/32JQzvv7k2E5RPc6DkjucbUIv5A7ntorGxN9JydAv5\n"
    "2Mu69sMx8ZhR5esLpGVtoJ1cAenpRogxtX/7piaNUj62Yb3Gs7jmJGpa3GZYBpdW\n"
    "o0waXgJJWkkx6E963QJBANwnAeKgVY846gSoxGr7OR4BZzfLf9TWa933lJoy8qCM\n"
    "wwdVlg0ReZI5bdYN7OaJdi17YSRv9fF4tN672VvMzBcCQQDXOFZsrLRDaVBG5tua\n"
    "pZ/IrfM10jXuFgkIzJUKfXxU1qTWkcC53pFzWudY4bLqYkF+4iT3fwl0Xo5ds8lw\n"
    "PXijAkEA2pm1CoYwTvWxkYzO9HeeQIgeKM3dkcaT9yTmnrKmLvt2kKrQQwuuDp8N\n"
    "zDWpnUSzXvga/mZZ7TrxRhV6/+d8YwJBAL3RmJgc8piKKB2Au6t37KeIlHuhvaMR\n"
    "mEJEfidUafZBof0FbGAC53JAeM8xsSV8J5wLRONtDh+uzg3i5gWykdUCQFPu+8W9\n"
    "Io94TMbgaTww5v3tUS9UeacLGNOUJvqDeW0/nPEg2YqlVSH/OImdbYYZCC/FHawd\n"
    "I7Iv+6cKIRbWOXA=\n"
    "-----END PRIVATE KEY-----\n";

constexpr std::string_view kEcKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgZDGcgV3CfJWFl+U7\n"
    "ivk9kN7jZzPhfggJVEcoRJibXjahRANCAATl9i6p07mt0N9tvEQSXwed3x+bMN3a\n"
    "KUxyI+gp0z7N9QoEPTdQ69Ufxr4OBobO/RhFm7lfgOh9HiuYEIH5sXim\n"
    "-----END PRIVATE KEY-----\n";

constexpr std::string_view kSignature =
    "a83b03c36c683c92f943d2826e8d0015819c485c622a0601613692fd9347b526d7ef38f8eefdedd6052fc513b16ab784f4e550da6c96de79811e1125a2e35bebaf95caaa6fe22c434f898c6d36daf01229f133f59d4d9c68da20aaaf2602028ecd607a7140c049ec48b8c6387374dfbc919f3904e6e37fae2a3153bf558dc411";

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string Replace(std::string s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

TEST(SignRs256, MatchesOpenSslsSignatureOnEverySystem) {
  auto signature = platform::SignRs256(kKey, "header.payload");
  ASSERT_TRUE(signature) << signature.error().text();
  EXPECT_EQ(Hex(*signature), kSignature);

  // CR LF line ends and text around the block (as a file may have) change nothing.
  auto crlf = platform::SignRs256("key:\r\n" + Replace(std::string(kKey), "\n", "\r\n") + "end",
                                  "header.payload");
  ASSERT_TRUE(crlf) << crlf.error().text();
  EXPECT_EQ(Hex(*crlf), kSignature);

  auto other = platform::SignRs256(kKey, "header.payload2");
  ASSERT_TRUE(other);
  EXPECT_NE(Hex(*other), kSignature);
}

TEST(SignRs256, RefusesKeysItCannotUseWithoutShowingThem) {
  const std::string body = std::string(kKey.substr(28, 40));  // a line of the key
  const struct {
    std::string pem;
    std::string_view text;
  } cases[] = {
      {Replace(std::string(kKey), "PRIVATE KEY", "ENCRYPTED PRIVATE KEY"), "the key is encrypted"},
      {Replace(std::string(kKey), "PRIVATE KEY", "RSA PRIVATE KEY"), "PKCS #1 form"},
      {"", "no \"-----BEGIN PRIVATE KEY-----\" block"},
      {std::string(kKey.substr(0, 200)), "no \"-----END PRIVATE KEY-----\" line"},
      {Replace(std::string(kKey), "MIIC", "MI*C"), "not base64"},
      {Replace(std::string(kKey), "MIIC", "MIIB"), "malformed PKCS #8 key"},
      {std::string(kEcKey), "not an RSA key"},
  };
  for (const auto& c : cases) {
    auto signature = platform::SignRs256(c.pem, "header.payload");
    ASSERT_FALSE(signature) << c.text;
    EXPECT_NE(signature.error().text().find(c.text), std::string::npos) << signature.error().text();
    EXPECT_EQ(signature.error().text().find(body), std::string::npos);
    EXPECT_EQ(signature.error().text().find("MII"), std::string::npos);
  }
}

TEST(ParsePkcs8RsaKey, ReadsTheIntegersWithoutLeadingZeros) {
  auto der = platform::Pkcs8DerFromPem(kKey);
  ASSERT_TRUE(der) << der.error().text();
  auto key = platform::ParsePkcs8RsaKey(*der);
  ASSERT_TRUE(key) << key.error().text();
  // DER stores the modulus with a 0 byte before its top bit; CNG wants it without.
  EXPECT_EQ(key->modulus.size(), 128u);
  EXPECT_EQ(Hex(key->modulus.substr(0, 4)), "b9153570");
  EXPECT_EQ(Hex(key->public_exponent), "010001");
  EXPECT_EQ(key->prime1.size(), 64u);
  EXPECT_EQ(key->prime2.size(), 64u);
  EXPECT_LE(key->private_exponent.size(), 128u);
  for (const std::string* field : {&key->private_exponent, &key->exponent1, &key->exponent2,
                                   &key->coefficient}) {
    ASSERT_FALSE(field->empty());
    EXPECT_NE((*field)[0], '\0');
  }
}

TEST(ParsePkcs8RsaKey, RefusesEveryCutAndAnyTrailingByte) {
  auto der = platform::Pkcs8DerFromPem(kKey);
  ASSERT_TRUE(der);
  for (size_t n = 0; n < der->size(); ++n) {
    EXPECT_FALSE(platform::ParsePkcs8RsaKey(std::string_view(*der).substr(0, n))) << n;
  }
  EXPECT_FALSE(platform::ParsePkcs8RsaKey(*der + std::string(1, '\0')));
}

}  // namespace
