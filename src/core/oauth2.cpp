/*
 * Turns the [smtp.oauth2] settings into an access token for the XOAUTH2 sign-in. ReadSettings
 * fills in the provider's defaults and checks the table. BuildRequest makes the form body: client
 * credentials, or for Google a JWT assertion signed with the key that ReadKeyFile loads. The post
 * sends it, and ReadAnswer turns the reply into a token or an error text. TokenSource::Get joins
 * these steps under one mutex, keeps each token under its CacheKey until its renew time, and
 * remembers recent tokens for masking. ProcessTokens is the process-wide source, and
 * SwapProcessPost can replace its post.
 */
#include "core/oauth2.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/text.h"
#include "core/configParser.h"
#include "core/jsonReader.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/rsaSign.h"
#include "base/base64.h"

namespace core::oauth2 {
namespace {

using norvex::Fail;
using norvex::Result;

// The {} takes the tenant, form-encoded, in ReadSettings; both scopes are used only when
// smtp.oauth2.scope is empty.
constexpr std::string_view kMicrosoftUrl = "https://login.microsoftonline.com/{}/oauth2/v2.0/token";
constexpr std::string_view kMicrosoftScope = "https://outlook.office365.com/.default";
constexpr std::string_view kGoogleUrl = "https://oauth2.googleapis.com/token";
constexpr std::string_view kGoogleScope = "https://mail.google.com/";
// The longest life an assertion may ask for.
constexpr int64_t kAssertionLife = 3600;
// A kept token is renewed this long before it expires, so that it does not
// run out between the request and the server's check ...
constexpr std::chrono::seconds kRenewMargin{300};
// ... or, for short lives, after three quarters of its life.
constexpr int kShortLifeShare = 4;
// Tokens remembered for masking beyond those kept.
constexpr size_t kRecentTokens = 8;

// The members of a JSON object at its top level, strings and numbers as
// text; nested values are skipped.
struct FlatObject {
  std::map<std::string, std::string> members;
  bool top_is_object = false;
  // Nesting level: 1 means directly inside the top-level value, and any nested object or array
  // raises it so that its contents are skipped.
  int depth = 0;
  // The latest key seen; a value arriving at depth 1 is stored under it.
  std::string name;

  void start_object() {
    // Only an object opened at depth 0 counts, so a top-level array holding objects leaves this
    // false and ReadObject fails.
    if (depth == 0) top_is_object = true;
    ++depth;
  }
  void end_object() { --depth; }
  void start_array() { ++depth; }
  void end_array() { --depth; }
  void key(const std::string& k) { name = k; }
  void string(const std::string& s) {
    if (depth == 1) members[name] = s;
  }
  // The literal text is kept, so expires_in 3599 stays "3599" for the from_chars in ReadAnswer.
  void number(const std::string& text, bool, double) {
    if (depth == 1) members[name] = text;
  }
  void boolean(bool b) {
    if (depth == 1) members[name] = b ? "true" : "false";
  }
  // Null members are not stored, so Member gives an empty string for them, as for a missing
  // member.
  void null() {}
};

Result<std::map<std::string, std::string>> ReadObject(std::string_view text) {
  FlatObject object;
  json::Input input(text);
  json::Reader reader(input, object, json::Options{.max_depth = 64});
  // A read that reports a problem and a top-level value that is not an object give the same error;
  // nesting beyond 64 levels is refused by the reader's options.
  if (reader.Read() || !object.top_is_object) return Fail("not a JSON object");
  return std::move(object.members);
}

// A missing member and an empty one both come back empty, and callers treat them alike.
std::string Member(const std::map<std::string, std::string>& m, const std::string& name) {
  auto it = m.find(name);
  return it == m.end() ? std::string() : it->second;
}

// Header and claims are each base64url-encoded and joined by a dot; the RS256 signature over that
// text is appended after a second dot. With unix_now 1000 the claims carry iat 1000 and exp 4600.
Result<std::string> SignedAssertion(const Settings& s, const ServiceAccountKey& key,
                                    int64_t unix_now) {
  nlohmann::ordered_json header = {{"alg", "RS256"}, {"typ", "JWT"}};
  // kid is sent only when the key file names one.
  if (!key.private_key_id.empty()) header["kid"] = key.private_key_id;
  const nlohmann::ordered_json claims = {
      {"iss", key.client_email}, {"sub", s.mailbox}, {"aud", s.token_url}, {"scope", s.scope},
      {"iat", unix_now},         {"exp", unix_now + kAssertionLife}};
  const auto compact = [](const nlohmann::ordered_json& j) {
    // No indentation, and invalid UTF-8 is replaced instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  };
  std::string input = Base64Url(compact(header)) + "." + Base64Url(compact(claims));
  auto signature = platform::SignRs256(key.private_key, input);
  if (!signature) {
    return Fail(fmt::format("oauth2: cannot sign with the key in smtp.oauth2.key_file {}: {}",
                            norvex::Quote(s.key_file), signature.error().message));
  }
  return input + "." + Base64Url(*signature);
}

// What tells one token apart from another: a change of any of it asks for
// a new token. Kept in memory only.
std::string CacheKey(const Settings& s) {
  // Each part is followed by a NUL, so the parts ("ab", "c") and ("a", "bc") give different keys.
  std::string key;
  for (const std::string* part : {&s.provider, &s.token_url, &s.scope, &s.mailbox, &s.client_id,
                                  &s.client_secret, &s.key_file}) {
    key += *part;
    key += '\0';
  }
  // When the file cannot be read its text is left out here; BuildRequest's ReadKeyFile then
  // reports the failure.
  if (!s.key_file.empty()) {
    // A key file replaced under the same name may belong to another account.
    if (auto text = platform::ReadFile(s.key_file)) key += *text;
  }
  return key;
}

}  // namespace

Result<ServiceAccountKey> ReadKeyFile(const std::string& path) {
  auto text = platform::ReadFile(path);
  if (!text) {
    return Fail(fmt::format("oauth2: cannot read smtp.oauth2.key_file {}: {}", norvex::Quote(path),
                            text.error().message));
  }
  auto object = ReadObject(*text);
  ServiceAccountKey key;
  if (object) {
    key.client_email = Member(*object, "client_email");
    key.private_key = Member(*object, "private_key");
    key.private_key_id = Member(*object, "private_key_id");
  }
  // A failed parse short-circuits before Member reads the object; a parse failure, a wrong type
  // and missing fields all give this one message.
  if (!object || Member(*object, "type") != "service_account" || key.client_email.empty() ||
      key.private_key.empty()) {
    return Fail(fmt::format(
        "oauth2: smtp.oauth2.key_file {} is not a service account's JSON key (type "
        "\"service_account\" with client_email and private_key): set it to the key file "
        "downloaded for the service account",
        norvex::Quote(path)));
  }
  return key;
}

bool Configured(const MailConfiguration& config) {
  return !config.GetText("smtp.oauth2.client_id").empty() ||
         !config.GetText("smtp.oauth2.key_file").empty();
}

Result<Settings> ReadSettings(const MailConfiguration& config) {
  Settings s;
  s.provider = norvex::LowerAscii(config.GetText("smtp.oauth2.provider"));
  s.mailbox = config.GetText("smtp.auth.username");
  s.client_id = config.GetText("smtp.oauth2.client_id");
  s.client_secret = config.GetText("smtp.oauth2.client_secret");
  s.key_file = config.GetText("smtp.oauth2.key_file");
  s.token_url = config.GetText("smtp.oauth2.token_url");
  s.scope = config.GetText("smtp.oauth2.scope");
  s.proxy = config.GetText("smtp.oauth2.proxy");
  const std::string tenant = config.GetText("smtp.oauth2.tenant");

  // Explicit token_url and scope win over the provider's defaults; the checks run in this order,
  // so the first unusable setting decides the message.
  if (s.provider == "microsoft") {
    if (s.token_url.empty()) {
      if (tenant.empty()) {
        return Fail(
            "oauth2: set smtp.oauth2.tenant to the Microsoft 365 tenant (its id or its domain)");
      }
      // The tenant is form-encoded, so a space in it becomes %20 in the URL.
      s.token_url = fmt::format(fmt::runtime(kMicrosoftUrl), FormEncode(tenant));
    }
    if (s.scope.empty()) s.scope = kMicrosoftScope;
  } else if (s.provider == "google") {
    if (s.token_url.empty()) s.token_url = kGoogleUrl;
    if (s.scope.empty()) s.scope = kGoogleScope;
    // Google signs in with the key file alone, so client_id and client_secret are not required for
    // it below.
    if (s.key_file.empty()) {
      return Fail("oauth2: set smtp.oauth2.key_file to the service account's JSON key file");
    }
  } else if (s.provider.empty()) {
    if (s.token_url.empty()) {
      return Fail(
          "oauth2: set smtp.oauth2.token_url to the provider's token endpoint, or "
          "smtp.oauth2.provider to \"microsoft\" or \"google\"");
    }
  } else {
    return Fail(fmt::format(
        "oauth2: unknown smtp.oauth2.provider {}: set \"microsoft\", \"google\", or leave it empty "
        "and set smtp.oauth2.token_url",
        norvex::Quote(s.provider)));
  }
  if (s.provider != "google") {
    if (s.client_id.empty()) return Fail("oauth2: set smtp.oauth2.client_id to the application's id");
    if (s.client_secret.empty()) {
      return Fail("oauth2: set smtp.oauth2.client_secret to the application's client secret");
    }
  }
  if (s.mailbox.empty()) {
    return Fail("oauth2: set smtp.auth.username to the mailbox the notifier sends from");
  }
  // Checked last, so a default URL is checked as well as a configured one.
  if (auto url = platform::ParseHttpsUrl(s.token_url); !url) {
    return Fail(fmt::format("oauth2: smtp.oauth2.token_url {}: {}", norvex::Quote(s.token_url),
                            url.error().message));
  }
  return s;
}

// Letters, digits and - . _ ~ pass unchanged; every other byte, space included, becomes %XX in
// upper-case hex: "a b/" gives "a%20b%2F".
std::string FormEncode(std::string_view value) {
  std::string out;
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += fmt::format("%{:02X}", u);
    }
  }
  return out;
}

// The padding '=' characters are dropped, then '+' becomes '-' and '/' becomes '_': base64 text
// "AB+/==" becomes "AB-_".
std::string Base64Url(std::string_view data) {
  std::string out = norvex::Base64Encode(data);
  while (!out.empty() && out.back() == '=') out.pop_back();
  for (char& c : out) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return out;
}

Result<Request> BuildRequest(const Settings& s, int64_t unix_now) {
  Request request{s.token_url, {}};
  if (s.provider == "google") {
    auto key = ReadKeyFile(s.key_file);
    if (!key) return std::unexpected(key.error());
    auto assertion = SignedAssertion(s, *key, unix_now);
    if (!assertion) return std::unexpected(assertion.error());
    request.form = "grant_type=" + FormEncode("urn:ietf:params:oauth:grant-type:jwt-bearer") +
                   "&assertion=" + *assertion;
    return request;
  }
  request.form = "grant_type=client_credentials&client_id=" + FormEncode(s.client_id) +
                 "&client_secret=" + FormEncode(s.client_secret);
  // The generic provider may have no scope; the parameter is then left out. Microsoft always has
  // one by now.
  if (!s.scope.empty()) request.form += "&scope=" + FormEncode(s.scope);
  return request;
}

// A network failure comes first, then the provider's error member even on a 2xx status, then a
// non-2xx status, then a missing token, then unsendable characters.
Result<Token> ReadAnswer(const Result<platform::HttpResponse>& answer, std::string_view url) {
  if (!answer) return std::unexpected(answer.error());
  auto object = ReadObject(answer->body);
  if (object) {
    const std::string error = Member(*object, "error");
    if (!error.empty()) {
      std::string text = fmt::format("oauth2: the token endpoint {} refused the request: {}", url,
                                     norvex::OneLine(error));
      const std::string description = norvex::OneLine(Member(*object, "error_description"));
      if (!description.empty()) text += ": " + description;
      return Fail(text);
    }
  }
  const bool ok = answer->status >= 200 && answer->status < 300;
  if (!ok) {
    return Fail(fmt::format("oauth2: the token endpoint {} answered HTTP {} without an error "
                            "the notifier can show",
                            url, answer->status));
  }
  const std::string token = object ? Member(*object, "access_token") : std::string();
  if (token.empty()) {
    return Fail(fmt::format("oauth2: the token endpoint {} answered HTTP {} without an access token",
                            url, answer->status));
  }
  for (char c : token) {
    // The token is sent inside the SMTP sign-in, so a blank or control character in it cannot go
    // out.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      return Fail(fmt::format("oauth2: the token endpoint {} gave an access token that cannot be "
                              "sent (control character or blank)",
                              url));
    }
  }
  Token t{token, std::chrono::seconds(0)};
  int64_t seconds = 0;
  // The object parsed here: had it failed, the token would have been empty and the function would
  // already have returned.
  const std::string expires = Member(*object, "expires_in");
  auto [end, ec] = std::from_chars(expires.data(), expires.data() + expires.size(), seconds);
  // Only whole positive digits count: "3600" gives 3600 s, while "3600.5", "-1" or a missing
  // member leave the lifetime at 0.
  if (ec == std::errc() && end == expires.data() + expires.size() && seconds > 0) {
    t.lifetime = std::chrono::seconds(seconds);
  }
  return t;
}

TokenSource::TokenSource(Post post, SteadyNow steady_now, UnixNow unix_now)
    : post_(std::move(post)), steady_now_(std::move(steady_now)), unix_now_(std::move(unix_now)) {}

// The key is built before the lock is taken, so the key file is read outside it.
Result<smtp::BearerToken> TokenSource::Get(const Settings& settings, bool fresh) {
  const std::string key = CacheKey(settings);
  // Held across the request: a second caller with the same settings then
  // takes the new token instead of asking again.
  std::lock_guard lock(mutex_);
  if (auto it = kept_.find(key); it != kept_.end()) {
    // A fresh request or a token past its renew time is erased before asking, so a failed request
    // leaves nothing stale to hand out.
    if (!fresh && steady_now_() < it->second.renew_at) {
      return smtp::BearerToken{it->second.token, true};
    }
    kept_.erase(it);
  }
  auto request = BuildRequest(settings, unix_now_());
  if (!request) return std::unexpected(request.error());
  // Taken before the post, so the lifetime counts from the request and the kept token ends early
  // rather than late.
  const auto asked = steady_now_();
  auto token = ReadAnswer(post_(request->url, request->form, settings.proxy, kRequestTimeout),
                          request->url);
  if (!token) return std::unexpected(token.error());
  recent_.push_back(token->access_token);
  // At most 8 tokens are remembered here beyond those kept.
  if (recent_.size() > kRecentTokens) recent_.pop_front();
  // A token without a stated life is used once: its end is unknown.
  if (token->lifetime > std::chrono::seconds(0)) {
    // margin = min(300 s, lifetime / 4): a life of 3600 s renews at asked + 3300 s, and a life of
    // 600 s renews at asked + 450 s.
    const auto margin = std::min<std::chrono::seconds>(kRenewMargin, token->lifetime / kShortLifeShare);
    kept_[key] = Entry{token->access_token, asked + token->lifetime - margin};
  }
  // The second value is true only for a token taken from kept_.
  return smtp::BearerToken{std::move(token->access_token), false};
}

std::vector<std::string> TokenSource::KnownTokens() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out(recent_.begin(), recent_.end());
  // A token may appear twice, once as recent and once as kept.
  for (const auto& [key, entry] : kept_) out.push_back(entry.token);
  return out;
}

namespace {
std::mutex post_mutex;
// Guarded by post_mutex; SwapProcessPost replaces it and ProcessTokens' post copies it.
Post process_post;  // empty: platform::HttpPost
}  // namespace

Post SwapProcessPost(Post post) {
  std::lock_guard lock(post_mutex);
  return std::exchange(process_post, std::move(post));
}

// Built once, on the first call. The post copies process_post under the mutex and sends outside
// it, so a slow request does not hold up SwapProcessPost.
TokenSource& ProcessTokens() {
  static TokenSource tokens(
      [](std::string_view url, std::string_view form, std::string_view proxy,
         std::chrono::milliseconds timeout) {
        Post post;
        {
          std::lock_guard lock(post_mutex);
          post = process_post;
        }
        return post ? post(url, form, proxy, timeout) : platform::HttpPost(url, form, proxy, timeout);
      },
      [] { return std::chrono::steady_clock::now(); },
      [] {
        return std::chrono::duration_cast<std::chrono::seconds>(platform::Now().time_since_epoch())
            .count();
      });
  return tokens;
}

}  // namespace core::oauth2
