#pragma once
// A fixed RSA key for the JWT tests, the service account's key file around
// it, and the signature that key gives one assertion (made independently,
// with Python's cryptography package; RS256 signatures are deterministic).

#include <string>
#include <string_view>

namespace oauth2test {

inline constexpr std::string_view kPrivateKeyPem =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQCVlpN3aWqHL/E4\n"
    "8vlFfBrjEt+li98uXutdh7YI0Ou5iPvGEyONJb9HH9cB7kiJvSTtXzurj+uo/ZwQ\n"
    "mT9MQHKU7HIqodgTe6ehK2tfJ6UyeDzH5knfo2RdFFLsV0L1FRlfk2pmSs1CPUnC\n"
    "9W57CURUpKrMO4i5vWDtfukisSZ2f3VfZlSCVGKvZjDzLnMT7ISAA2A++FNROLod\n"
    "2o3Xq79bI84mFhaNT49NuTLL5umqaMJqQ14rApL6CiAUlVWudwxuQtKDbrTBPi0Y\n"
    "fZCCGw0NnvRPjb1xrj3a/7uNRJLq09Ml50x6FlFevZkqdPRXnl5mE1MymJF23yIn\n"
    "aIOWaFe/AgMBAAECggEAKWfbHNAQnSfvmOhkiE/Ab39PaZbsaXz7oFGK2SjfPuWE\n"
    "b4Dns8+xgQH2tUGcUYgJ+yyDq0r0m7vLYarRow0pykAin9tZoJb3QPzwRRAHwY8X\n"
    "n+uGIkGra7pO8715urYi5lo7NuJYq4+kZbMi6CqZ/+XuowaNo4AgnsykwqYPc/gK\n"
    "kIpyvBbheKtK3dpReYATUDr21UmnsSxZ7n9PxZDdxLK5c6ZXp+JH5timjLNPo32W\n"
    "t9y0jANEt93Na5RyciYXhG+wGzk1SwLkKV9U+V5sftlCdLdd0/pytZ0BildwQaFL\n"
    "IWYe1+fF7evCagmsB9+eouiagFOPoBpMNA0S8hNjkQKBgQDGRyekLjocuu/vT4Xf\n"
    "gjtqmhF8p3moSzxi5NWHetHT+W1EDQ9eG6jLF0gIDpuYA2Q4HLONCSB9z+I6cEzY\n"
    "055/G0ABWAiFipO/tQDVOLgRuCy3lr42uO1Me8jVV2qo3Nl6faDW4RFlNwWYLsgt\n"
    "tvD/Zs00XD3BWXFyLQGuQi+KcQKBgQDBIsW1jKmEV/vMZOgVS/+mzYxaDx2tFECd\n"
    "CYsOuAGXQG4JXLe7HXBEx2S4uRrac1fa3pXmh71WsTGmx/tEH3yJ/IIX3X0xpQ/V\n"
    "jZrT5v+tU1GbFSX/UY4mn3pPeXSUyA1JwJRpOJjMUph61F8fjeC5ijCSlePSFp0J\n"
    "QNL1xUE9LwKBgHsinV+8xaIqBe/ctwsDWdruK4X6i/cUIkBYVLN6duzprg3g/nY3\n"
    "PzBBGR7H06EoGgku6eLglCkN/TTFoTPW2EufpLQw87nbQb6Ari+8tbNraXnqR968\n"
    "IcKp7SNw0nBkFzuW4VgRFjiBXxwPkYmyXyB9u1qVHlUBMw7xHGYX/GZBAoGACUhw\n"
    "lE9UfoX0FljrRsrGWPAcRN/hH0aP7Hxe8LArc2enYk/QjO/XS5cB4lcTUVil6mE0\n"
    "d0Yi9Z3Csy99hkK1K7S1VAxTTiWO40bRIEpEE8Kjc37KusDiwjx8FoHR9qy+5sKY\n"
    "343W2ktGBPFcORoKqSBZQVJvBtQLbDxvZ1y5zAUCgYEAi91EL5uNxewhh9m6PBMg\n"
    "s13nvpGe3gK00CZDuPJxjMPO7qddSr0z51O2t6jYqPwAXJpvpPdLTH6sCv8a4R+5\n"
    "DNYFkmDqCANiYWtxMniUQGWoXj0lxV/PG7iVDlTa7dUVws1iCzS2T3AejvZb+sOn\n"
    "1Hr+cebkgxj1v1iTJumS78o=\n"
    "-----END PRIVATE KEY-----\n";

// The key file as a service account's JSON key holds it.
inline std::string KeyFileJson() {
  std::string escaped;
  for (char c : kPrivateKeyPem) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
  return R"({"type":"service_account","project_id":"p","private_key_id":"0123456789abcdef",)"
         R"("private_key":")" + escaped +
         R"(","client_email":"notifier@project.iam.gserviceaccount.com","client_id":"1"})";
}

// The base64url signature of the assertion whose claims the JWT test expects.
inline constexpr std::string_view kExpectedSignature =
    "XfI8yxzbkj8mVbyFTFt2hh2jXIbfDmT0ld3ak9ppG80CDV8_YY_LHMbyhRnWG6Xbe5u6lt3l0jwhMMUiBz2_wUDCDJPgQeRHbYfS46Fn_YTftKGm0GKRNfQlVSSmfYrIYWFyH8WWLkAcQZS-LEc3P7e-WALJ-wkpAqjlteDfneZ1PYxJQA56i_688RZOSdk89VU9E-2usXzAVXHJSGBi6Y7am2gTi46i0Dbh8G7M45CdaA-73M0AmQaTPVp7-7TdNG3aBPMbn6pK3ntiqVZ0GHwelyMQlM6U3rtNbZV6lMK9AFcGj6g-qMlNyHp3_jbocuWNuVisJUdMSKkXOVEDjw";

}  // namespace oauth2test
