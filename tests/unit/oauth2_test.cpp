// The OAuth 2.0 token source: the [smtp.oauth2] table, the token requests,
// the providers' answers and the kept tokens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>

#include "base/base64.h"
#include "core/configParser.h"
#include "core/oauth2.h"
#include "oauth2TestKey.h"
#include "tempFolder.h"

namespace {

using core::oauth2::ReadSettings;
using ::testing::HasSubstr;

core::MailConfiguration Config(const std::string& toml) {
  auto config = core::ParseConfiguration(toml);
  EXPECT_TRUE(config) << config.error().message;
  return config ? *config : core::MailConfiguration();
}

// The fields of a form body, decoded.
std::map<std::string, std::string> FormFields(std::string_view form) {
  auto decode = [](std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '%' && i + 2 < s.size() + 0) {
        out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        out += s[i] == '+' ? ' ' : s[i];
      }
    }
    return out;
  };
  std::map<std::string, std::string> fields;
  while (!form.empty()) {
    size_t amp = form.find('&');
    std::string_view pair = form.substr(0, amp);
    size_t eq = pair.find('=');
    fields[decode(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    form.remove_prefix(amp + 1);
  }
  return fields;
}

std::string Base64UrlDecode(std::string s) {
  for (char& c : s) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (s.size() % 4) s += '=';
  auto out = norvex::Base64Decode(s);
  EXPECT_TRUE(out) << s;
  return out.value_or("");
}

TEST(OAuth2Settings, DefaultsAndOverridesPerProvider) {
  struct Case {
    std::string table;
    std::string url, scope;
  };
  const Case cases[] = {
      {"provider = \"Microsoft\"\ntenant = \"contoso.onmicrosoft.com\"\nclient_id = \"c\"\nclient_secret = \"s\"",
       "https://login.microsoftonline.com/contoso.onmicrosoft.com/oauth2/v2.0/token",
       "https://outlook.office365.com/.default"},
      {"provider = \"microsoft\"\nclient_id = \"c\"\nclient_secret = \"s\"\ntoken_url = \"https://127.0.0.1:8443/t\"\nscope = \"x\"",
       "https://127.0.0.1:8443/t", "x"},
      {"provider = \"google\"\nkey_file = \"k.json\"", "https://oauth2.googleapis.com/token",
       "https://mail.google.com/"},
      {"client_id = \"c\"\nclient_secret = \"s\"\ntoken_url = \"https://idp.example/token\"",
       "https://idp.example/token", ""},
  };
  for (const Case& c : cases) {
    auto s = ReadSettings(Config("[smtp.auth]\nusername = \"box@example.com\"\n[SMTP.OAuth2]\n" + c.table));
    ASSERT_TRUE(s) << c.table << ": " << s.error().message;
    EXPECT_EQ(s->token_url, c.url) << c.table;
    EXPECT_EQ(s->scope, c.scope) << c.table;
    EXPECT_EQ(s->mailbox, "box@example.com");
  }
}

TEST(OAuth2Settings, ASettingThatCannotWorkNamesTheKeyToSet) {
  struct Case {
    std::string toml, text;
  };
  const std::string user = "[smtp.auth]\nusername = \"box@example.com\"\n";
  const Case cases[] = {
      {user + "[smtp.oauth2]\nprovider = \"microsoft\"\nclient_id = \"c\"\nclient_secret = \"s\"",
       "oauth2: set smtp.oauth2.tenant to the Microsoft 365 tenant (its id or its domain)"},
      {user + "[smtp.oauth2]\nclient_id = \"c\"\nclient_secret = \"s\"",
       "oauth2: set smtp.oauth2.token_url to the provider's token endpoint, or "
       "smtp.oauth2.provider to \"microsoft\" or \"google\""},
      {user + "[smtp.oauth2]\nprovider = \"google\"\nclient_id = \"c\"",
       "oauth2: set smtp.oauth2.key_file to the service account's JSON key file"},
      {user + "[smtp.oauth2]\nprovider = \"yahoo\"\nclient_id = \"c\"",
       "oauth2: unknown smtp.oauth2.provider \"yahoo\": set \"microsoft\", \"google\", or leave it "
       "empty and set smtp.oauth2.token_url"},
      {user + "[smtp.oauth2]\nprovider = \"microsoft\"\ntenant = \"t\"\nclient_id = \"c\"",
       "oauth2: set smtp.oauth2.client_secret to the application's client secret"},
      {"[smtp.oauth2]\nprovider = \"microsoft\"\ntenant = \"t\"\nclient_id = \"c\"\nclient_secret = \"s\"",
       "oauth2: set smtp.auth.username to the mailbox the notifier sends from"},
      {user + "[smtp.oauth2]\nclient_id = \"c\"\nclient_secret = \"s\"\ntoken_url = \"http://idp.example/token\"",
       "oauth2: smtp.oauth2.token_url \"http://idp.example/token\": "},
  };
  for (const Case& c : cases) {
    auto s = ReadSettings(Config(c.toml));
    ASSERT_FALSE(s) << c.toml;
    EXPECT_THAT(s.error().message, ::testing::StartsWith(c.text)) << c.toml;
  }
}

TEST(OAuth2Request, ClientCredentialsAreFormEncoded) {
  core::oauth2::Settings s;
  s.client_id = "app id&1";
  s.client_secret = "s3cr+t/=%~";
  s.scope = "https://outlook.office365.com/.default";
  s.token_url = "https://login.example/token";
  auto r = core::oauth2::BuildRequest(s, 1'700'000'000);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->url, s.token_url);
  EXPECT_EQ(r->form,
            "grant_type=client_credentials&client_id=app%20id%261&client_secret=s3cr%2Bt%2F%3D%25~"
            "&scope=https%3A%2F%2Foutlook.office365.com%2F.default");
  s.scope.clear();  // the generic provider's scope as given: none
  EXPECT_EQ(FormFields(core::oauth2::BuildRequest(s, 0)->form).count("scope"), 0u);
}

TEST(OAuth2Request, GoogleAssertionCarriesTheClaimsAndTheKeyId) {
  testsupport::TempFolder dir;
  core::oauth2::Settings s;
  s.provider = "google";
  s.mailbox = "alerts@example.com";
  s.token_url = "https://127.0.0.1:9443/token";
  s.scope = "https://mail.google.com/";
  s.key_file = dir.Write("key.json", oauth2test::KeyFileJson());
  auto r = core::oauth2::BuildRequest(s, 1'800'000'000);
  ASSERT_TRUE(r) << r.error().message;
  auto fields = FormFields(r->form);
  EXPECT_EQ(fields["grant_type"], "urn:ietf:params:oauth:grant-type:jwt-bearer");
  const std::string jwt = fields["assertion"];
  const size_t dot1 = jwt.find('.'), dot2 = jwt.rfind('.');
  ASSERT_NE(dot1, dot2);
  EXPECT_EQ(jwt.find_first_of("=+/"), std::string::npos) << "base64url without padding";
  EXPECT_EQ(Base64UrlDecode(jwt.substr(0, dot1)),
            R"({"alg":"RS256","typ":"JWT","kid":"0123456789abcdef"})");
  EXPECT_EQ(Base64UrlDecode(jwt.substr(dot1 + 1, dot2 - dot1 - 1)),
            R"({"iss":"notifier@project.iam.gserviceaccount.com","sub":"alerts@example.com",)"
            R"("aud":"https://127.0.0.1:9443/token","scope":"https://mail.google.com/",)"
            R"("iat":1800000000,"exp":1800003600})");
  EXPECT_EQ(jwt.substr(dot2 + 1), oauth2test::kExpectedSignature);
}

TEST(OAuth2Request, KeyFileProblemsNameTheKey) {
  testsupport::TempFolder dir;
  core::oauth2::Settings s;
  s.provider = "google";
  s.mailbox = "alerts@example.com";
  s.token_url = "https://oauth2.googleapis.com/token";
  struct Case {
    std::string file, content, text;
  };
  const Case cases[] = {
      {"missing.json", "", "oauth2: cannot read smtp.oauth2.key_file "},
      {"user.json", R"({"type":"authorized_user","client_id":"x"})",
       "is not a service account's JSON key (type \"service_account\" with client_email and "
       "private_key): set it to the key file downloaded for the service account"},
      {"broken.json", "{\"type\":", "is not a service account's JSON key"},
      {"badkey.json",
       R"({"type":"service_account","client_email":"a@b","private_key":"-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"})",
       "oauth2: cannot sign with the key in smtp.oauth2.key_file "},
  };
  for (const Case& c : cases) {
    s.key_file = c.content.empty() ? dir.Path(c.file) : dir.Write(c.file, c.content);
    auto r = core::oauth2::BuildRequest(s, 0);
    ASSERT_FALSE(r) << c.file;
    EXPECT_THAT(r.error().message, HasSubstr(c.text)) << c.file;
    EXPECT_THAT(r.error().message, HasSubstr(c.file));
  }
}

TEST(OAuth2Answer, FailureTextsSayWhatTheProviderSaid) {
  struct Case {
    norvex::Result<platform::HttpResponse> answer;
    std::string text;
  };
  const std::string url = "https://login.example/t/token";
  const Case cases[] = {
      {platform::HttpResponse{401, R"({"error":"invalid_client","error_description":"AADSTS7000215: Invalid client secret provided.\r\nTrace ID: 1\r\nCorrelation ID: 2","error_codes":[7000215]})"},
       "oauth2: the token endpoint https://login.example/t/token refused the request: "
       "invalid_client: AADSTS7000215: Invalid client secret provided. Trace ID: 1 Correlation ID: 2"},
      {platform::HttpResponse{400, R"({"error":"invalid_grant","error_description":"Invalid email or User ID"})"},
       "oauth2: the token endpoint https://login.example/t/token refused the request: "
       "invalid_grant: Invalid email or User ID"},
      {platform::HttpResponse{400, R"({"error":"unauthorized_client"})"},
       "oauth2: the token endpoint https://login.example/t/token refused the request: unauthorized_client"},
      {platform::HttpResponse{200, "<html>login</html>"},
       "oauth2: the token endpoint https://login.example/t/token answered HTTP 200 without an access token"},
      {platform::HttpResponse{500, "<html>Internal Server Error</html>"},
       "oauth2: the token endpoint https://login.example/t/token answered HTTP 500 without an error the "
       "notifier can show"},
      {std::unexpected(norvex::MakeError("oauth2: cannot reach https://login.example/t/token: Connection refused")),
       "oauth2: cannot reach https://login.example/t/token: Connection refused"},
  };
  for (const Case& c : cases) {
    auto token = core::oauth2::ReadAnswer(c.answer, url);
    ASSERT_FALSE(token) << c.text;
    EXPECT_EQ(token.error().message, c.text);
  }
  auto token = core::oauth2::ReadAnswer(
      platform::HttpResponse{200, R"({"token_type":"Bearer","expires_in":3599,"ext_expires_in":3599,"access_token":"eyJ0.x-y_z"})"},
      url);
  ASSERT_TRUE(token) << token.error().message;
  EXPECT_EQ(token->access_token, "eyJ0.x-y_z");
  EXPECT_EQ(token->lifetime, std::chrono::seconds(3599));
}

// A token endpoint in memory: each request gets a new token of `lifetime`.
struct CountingEndpoint {
  int calls = 0;
  int64_t lifetime = 3600;
  std::string last_form;
  norvex::Result<platform::HttpResponse> operator()(std::string_view, std::string_view form,
                                                    std::string_view, std::chrono::milliseconds) {
    ++calls;
    last_form = form;
    return platform::HttpResponse{
        200, fmt::format(R"({{"access_token":"token-{}","expires_in":{}}})", calls, lifetime)};
  }
};

TEST(OAuth2Tokens, KeptUntilShortlyBeforeTheyExpire) {
  CountingEndpoint endpoint;
  std::chrono::steady_clock::time_point now{};
  core::oauth2::TokenSource tokens([&](auto... a) { return endpoint(a...); }, [&] { return now; },
                                   [] { return int64_t{1'700'000'000}; });
  core::oauth2::Settings s;
  s.client_id = "c";
  s.client_secret = "s";
  s.token_url = "https://idp.example/token";
  auto get = [&](const core::oauth2::Settings& settings, bool fresh) {
    auto t = tokens.Get(settings, fresh);
    EXPECT_TRUE(t) << t.error().message;
    return t ? t->value + (t->kept ? " kept" : " new") : "";
  };
  EXPECT_EQ(get(s, false), "token-1 new");
  now += std::chrono::minutes(54);
  EXPECT_EQ(get(s, false), "token-1 kept");
  now += std::chrono::minutes(2);  // 56 minutes: within five minutes of the end
  EXPECT_EQ(get(s, false), "token-2 new");
  EXPECT_EQ(get(s, false), "token-2 kept");
  EXPECT_EQ(get(s, true), "token-3 new") << "fresh asks again";
  EXPECT_EQ(get(s, false), "token-3 kept");

  core::oauth2::Settings other = s;
  other.client_secret = "new secret";
  EXPECT_EQ(get(other, false), "token-4 new");
  other.scope = "another";
  EXPECT_EQ(get(other, false), "token-5 new");
  EXPECT_EQ(get(s, false), "token-3 kept");

  endpoint.lifetime = 60;  // a short life is renewed after three quarters of it
  EXPECT_EQ(get(s, true), "token-6 new");
  now += std::chrono::seconds(44);
  EXPECT_EQ(get(s, false), "token-6 kept");
  now += std::chrono::seconds(2);
  EXPECT_EQ(get(s, false), "token-7 new");
  EXPECT_EQ(endpoint.calls, 7);
  EXPECT_EQ(FormFields(endpoint.last_form)["client_secret"], "s");
}

TEST(OAuth2Tokens, AFailedRequestKeepsNothing) {
  int calls = 0;
  core::oauth2::TokenSource tokens(
      [&](auto...) -> norvex::Result<platform::HttpResponse> {
        ++calls;
        return platform::HttpResponse{400, R"({"error":"invalid_client"})"};
      },
      [] { return std::chrono::steady_clock::time_point{}; }, [] { return int64_t{0}; });
  core::oauth2::Settings s;
  s.client_id = "c";
  s.client_secret = "s";
  s.token_url = "https://idp.example/token";
  EXPECT_FALSE(tokens.Get(s, false));
  EXPECT_FALSE(tokens.Get(s, false));
  EXPECT_EQ(calls, 2);
}

}  // namespace
