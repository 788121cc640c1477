#include "platform/http.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseHttpsUrl, SplitsHostPortAndPath) {
  const struct {
    std::string_view url, host;
    unsigned port;
    std::string_view path;
  } cases[] = {
      {"https://login.microsoftonline.com/contoso/oauth2/v2.0/token",
       "login.microsoftonline.com", 443, "/contoso/oauth2/v2.0/token"},
      {"HTTPS://oauth2.googleapis.com/token", "oauth2.googleapis.com", 443, "/token"},
      {"https://127.0.0.1:8443/t?x=1#frag", "127.0.0.1", 8443, "/t?x=1"},
      {"https://[::1]:9000", "::1", 9000, "/"},
      {"https://idp.example?a=b", "idp.example", 443, "/?a=b"},
  };
  for (const auto& c : cases) {
    auto url = platform::ParseHttpsUrl(c.url);
    ASSERT_TRUE(url) << url.error().text();
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->path, c.path);
  }
}

TEST(ParseHttpsUrl, RefusesWhatIsNotAPlainHttpsUrl) {
  const struct {
    std::string_view url, text;
  } cases[] = {
      {"http://idp.example/token", "only https:// URLs are allowed"},
      {"idp.example/token", "only https:// URLs are allowed"},
      {"https://user:pw@idp.example/token", "user information in the URL is not allowed"},
      {"https:///token", "no host"},
      {"https://idp.example:0/", "invalid port"},
      {"https://idp.example:65536/", "invalid port"},
      {"https://idp.example:44x/", "invalid port"},
      {"https://[::1/", "missing ]"},
      {"https://idp.example/a b", "blank or control character"},
  };
  for (const auto& c : cases) {
    auto url = platform::ParseHttpsUrl(c.url);
    ASSERT_FALSE(url) << c.url;
    EXPECT_NE(url.error().text().find(c.text), std::string::npos) << url.error().text();
  }
}

TEST(ParseProxyUrl, TakesHttpProxiesOnly) {
  auto plain = platform::ParseProxyUrl("http://proxy.example:3128/");
  ASSERT_TRUE(plain) << plain.error().text();
  EXPECT_EQ(plain->host, "proxy.example");
  EXPECT_EQ(plain->port, 3128u);
  auto bare = platform::ParseProxyUrl("10.0.0.1");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->port, 8080u);

  auto https = platform::ParseProxyUrl("https://proxy.example:3128");
  ASSERT_FALSE(https);
  EXPECT_NE(https.error().text().find("only an http:// proxy"), std::string::npos);
  // A password in the URL is refused, and not repeated in the text.
  auto secret = platform::ParseProxyUrl("http://bob:hunter2@proxy.example:3128");
  ASSERT_FALSE(secret);
  EXPECT_EQ(secret.error().text().find("hunter2"), std::string::npos);
}

TEST(HttpPost, RefusesAnythingButHttpsBeforeConnecting) {
  auto response = platform::HttpPost("http://127.0.0.1:1/token", "grant_type=client_credentials&client_secret=s3cret",
                                     "", std::chrono::seconds(5));
  ASSERT_FALSE(response);
  EXPECT_NE(response.error().text().find("only https:// URLs are allowed"), std::string::npos);
  EXPECT_EQ(response.error().text().find("s3cret"), std::string::npos);
}

}  // namespace
