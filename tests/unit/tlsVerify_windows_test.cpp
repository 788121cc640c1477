// How the Schannel client builds and judges a server's certificate chain,
// apart from the chain itself (tests/wine/test_smtp.py runs real chains).

#include "platform/tlsVerify_windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Revocation is checked for each chain element except the root, under one time-out shared by the
// whole chain; every row below expects these bits.
constexpr DWORD kRevocation =
    CERT_CHAIN_REVOCATION_CHECK_CHAIN_EXCLUDE_ROOT | CERT_CHAIN_REVOCATION_ACCUMULATIVE_TIMEOUT;
// These are added only when no time is left, so the chain is built from cached URLs and cached
// revocation data with no network fetch.
constexpr DWORD kCacheOnly =
    CERT_CHAIN_CACHE_ONLY_URL_RETRIEVAL | CERT_CHAIN_REVOCATION_CHECK_CACHE_ONLY;

// The table pins the fetch time-out as the time left, capped at kChainFetchTime and never below 1
// ms: 30 s gives 15000, 4500 ms gives 4500, and 0 or -2 s gives 1 plus the cache-only bits.
TEST(ChainBuild, MachineEngineAndFetchingBoundedByTheStopLimit) {
  struct Case {
    milliseconds time_left;
    DWORD flags;
    DWORD url_timeout_ms;
  };
  const Case cases[] = {
      {milliseconds::max(), kRevocation, 15'000},  // no stop requested
      {30s, kRevocation, 15'000},
      {15s, kRevocation, 15'000},
      {4'500ms, kRevocation, 4'500},  // a stop leaves less
      {1ms, kRevocation, 1},
      {0ms, kRevocation | kCacheOnly, 1},  // its limit has come: no fetching at all
      {-2s, kRevocation | kCacheOnly, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time_left.count());
    const platform::ChainBuild build = platform::ChainBuildFor(c.time_left);
    // Every row expects the local machine's engine, so the chain is judged against the machine's
    // stores whatever time is left.
    EXPECT_EQ(build.engine, HCCE_LOCAL_MACHINE);
    EXPECT_EQ(build.flags, c.flags);
    EXPECT_EQ(build.url_timeout_ms, c.url_timeout_ms);
  }
  // Pins the cap itself, which the rows above also depend on through their 15000 values.
  EXPECT_EQ(platform::kChainFetchTime, 15s);
}

// An unknown revocation status passes the policy check, so only a revoked bit or a CRYPT_E_REVOKED
// policy error fails on revocation, and revocation wins over any other bit set with it.
TEST(ChainVerdict, RevokedFailsUnknownRevocationPasses) {
  EXPECT_EQ(platform::kPolicyFlags, DWORD{CERT_CHAIN_POLICY_IGNORE_ALL_REV_UNKNOWN_FLAGS});
  EXPECT_EQ(platform::kIgnoreRevocationInPolicy, DWORD{0x80});  // SECURITY_FLAG_IGNORE_REVOCATION
  const std::string failed = "tls: certificate verification failed: ";
  struct Case {
    DWORD trust;
    DWORD policy;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {0, 0, std::nullopt},
      {CERT_TRUST_REVOCATION_STATUS_UNKNOWN | CERT_TRUST_IS_OFFLINE_REVOCATION, 0, std::nullopt},
      {CERT_TRUST_REVOCATION_STATUS_UNKNOWN, 0, std::nullopt},
      {CERT_TRUST_IS_REVOKED, 0, failed + "certificate has been revoked"},
      {CERT_TRUST_IS_REVOKED, static_cast<DWORD>(CRYPT_E_REVOKED),
       failed + "certificate has been revoked"},
      {0, static_cast<DWORD>(CRYPT_E_REVOKED), failed + "certificate has been revoked"},
      {CERT_TRUST_IS_REVOKED | CERT_TRUST_REVOCATION_STATUS_UNKNOWN, 0,
       failed + "certificate has been revoked"},
      // A partial chain that the policy passes, as Wine's does.
      {CERT_TRUST_IS_PARTIAL_CHAIN | CERT_TRUST_REVOCATION_STATUS_UNKNOWN, 0,
       failed + "certificate signed by unknown authority"},
      {CERT_TRUST_IS_UNTRUSTED_ROOT, static_cast<DWORD>(CERT_E_UNTRUSTEDROOT),
       failed + "certificate signed by unknown authority"},
      {CERT_TRUST_IS_NOT_TIME_VALID, static_cast<DWORD>(CERT_E_EXPIRED),
       failed + "certificate has expired or is not yet valid"},
      {CERT_TRUST_IS_NOT_VALID_FOR_USAGE, 0,
       failed + "certificate is not valid for server authentication"},
      {0, static_cast<DWORD>(CERT_E_CN_NO_MATCH),
       "tls: certificate is not valid for mail.example.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.trust << " " << c.policy);
    // The host name appears only in the name-mismatch message, which has no "verification failed"
    // prefix.
    norvex::Status st = platform::ChainVerdict(c.trust, c.policy, "mail.example.com");
    if (!c.error) {
      // The streamed message is evaluated only when the expectation fails, that is, when st holds
      // an error.
      EXPECT_EQ(st, std::nullopt) << st->message;
    } else {
      // ASSERT_TRUE returns from the test on failure, so the next line never dereferences an empty
      // status.
      ASSERT_TRUE(st);
      EXPECT_EQ(st->message, *c.error);
    }
  }
}

}  // namespace
