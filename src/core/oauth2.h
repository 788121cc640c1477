#pragma once
// OAuth 2.0 access tokens for the XOAUTH2 sign-in: the [smtp.oauth2] table,
// the token request (client credentials, or a JWT signed with a service
// account's key), the provider's answer, and a process-wide cache that hands
// out a token until shortly before it expires.

#include <chrono>
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "platform/http.h"
#include "smtp/smtp.h"

namespace core {

class MailConfiguration;

namespace oauth2 {

// The sign-in as configured, defaults filled in.
struct Settings {
  std::string provider;  // "microsoft", "google" or "" (generic)
  std::string mailbox;   // smtp.auth.username
  std::string client_id, client_secret;
  std::string key_file;
  std::string token_url, scope, proxy;
};

// True when [smtp.oauth2] holds a client id or a key file: the notifier then
// signs in with XOAUTH2 only.
bool Configured(const MailConfiguration& config);

// The table read and checked. A setting that cannot work fails with a text
// naming the key to set.
[[nodiscard]] norvex::Result<Settings> ReadSettings(const MailConfiguration& config);

// What the notifier uses of a service account's JSON key file.
struct ServiceAccountKey {
  std::string client_email, private_key, private_key_id;
};
[[nodiscard]] norvex::Result<ServiceAccountKey> ReadKeyFile(const std::string& path);

// A token request: where it goes and its form body.
struct Request {
  std::string url;
  std::string form;
};

// The request for `settings` at `unix_now` (the JWT's iat). For Google this
// reads the key file and signs the assertion.
[[nodiscard]] norvex::Result<Request> BuildRequest(const Settings& settings, int64_t unix_now);

// application/x-www-form-urlencoded of one value.
std::string FormEncode(std::string_view value);
// Base64url without padding, as JWTs carry it.
std::string Base64Url(std::string_view data);

struct Token {
  std::string access_token;
  std::chrono::seconds lifetime{0};
};

// The provider's answer to a request sent to `url`, or the text an
// administrator can act on: the provider's error and its description, else
// the HTTP status, else the network failure.
[[nodiscard]] norvex::Result<Token> ReadAnswer(const norvex::Result<platform::HttpResponse>& answer,
                                               std::string_view url);

using Post = std::function<norvex::Result<platform::HttpResponse>(
    std::string_view url, std::string_view form, std::string_view proxy,
    std::chrono::milliseconds timeout)>;

// Time limit of one token request (the stop deadline shortens it).
inline constexpr std::chrono::milliseconds kRequestTimeout{30'000};

// Tokens kept per set of settings that could change them.
class TokenSource {
 public:
  using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;
  using UnixNow = std::function<int64_t()>;
  TokenSource(Post post, SteadyNow steady_now, UnixNow unix_now);

  // A token for `settings`: the kept one while it has time left, else a new
  // one (always a new one when `fresh`).
  [[nodiscard]] norvex::Result<smtp::BearerToken> Get(const Settings& settings, bool fresh);

  // The tokens kept and the last ones handed out, for masking.
  std::vector<std::string> KnownTokens() const;

 private:
  struct Entry {
    std::string token;
    std::chrono::steady_clock::time_point renew_at;
  };
  Post post_;
  SteadyNow steady_now_;
  UnixNow unix_now_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry> kept_;
  std::deque<std::string> recent_;  // the last tokens handed out, kept or not
};

// The process's tokens: platform::HttpPost (or the stand-in below) and the
// system clocks.
TokenSource& ProcessTokens();

// Puts `post` in place of platform::HttpPost for the process's tokens and
// gives back the one before; an empty one restores HttpPost. For tests.
Post SwapProcessPost(Post post);

}  // namespace oauth2
}  // namespace core
