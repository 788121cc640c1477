/*
 * Checks the token URL and the optional proxy given to HttpPost, and passes a parsed request to
 * SystemPost. ParseHttpsUrl accepts only https URLs without user information or blank and control
 * characters, and splits them into host, port and path. ParseProxyUrl accepts only a plain http
 * host and port. Both use SplitAuthority for host and port. Every error text begins with "oauth2:"
 * and quotes the offending value, except where a password could appear.
 */
#include "platform/http.h"

#include <charconv>
#include <optional>

#include "base/text.h"
#include "platform/httpSystem.h"

namespace platform {
namespace {

// "host", "host:port", "[v6]" or "[v6]:port"; the port stays `port` when absent.
norvex::Status SplitAuthority(std::string_view authority, std::string& host, unsigned& port,
                              std::string_view what) {
  std::string_view rest;
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return norvex::MakeError(std::string(what) + ": missing ] after the IPv6 address");
    // The brackets are dropped from the host: "[::1]:8443" gives host "::1" and port 8443.
    host = std::string(authority.substr(1, close - 1));
    rest = authority.substr(close + 1);
  } else {
    const size_t colon = authority.find(':');
    // Without brackets the first colon ends the host, so an unbracketed IPv6 address such as "::1"
    // leaves an empty host and is refused.
    host = std::string(authority.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
  }
  if (host.empty()) return norvex::MakeError(std::string(what) + ": no host");
  if (rest.empty()) return std::nullopt;
  // Only bracketed hosts can reach this, as in "[::1]x".
  if (!rest.starts_with(':')) return norvex::MakeError(std::string(what) + ": unexpected text after the host");
  const std::string_view digits = rest.substr(1);
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars must consume every digit, so "host:" (no digits), "host:8a", "host:0" and
  // "host:70000" are all refused.
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || value == 0 ||
      value > 65535) {
    return norvex::MakeError(std::string(what) + ": invalid port " + norvex::Quote(digits));
  }
  port = value;
  return std::nullopt;
}

}  // namespace

norvex::Result<HttpsUrl> ParseHttpsUrl(std::string_view url) {
  const std::string what = "oauth2: token URL " + norvex::Quote(url);
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size() || norvex::LowerAscii(url.substr(0, kScheme.size())) != kScheme) {
    return norvex::Fail(what + ": only https:// URLs are allowed");
  }
  std::string_view rest = url.substr(kScheme.size());
  // The authority ends at the first "/", "?" or "#", or runs to the end.
  const size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) {
    return norvex::Fail(what + ": user information in the URL is not allowed");
  }
  // Checked over the whole URL after the user-information check, so any byte at or below space, or
  // DEL, is refused anywhere in it.
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      return norvex::Fail(what + ": blank or control character in the URL");
    }
  }
  HttpsUrl out;
  if (auto err = SplitAuthority(authority, out.host, out.port, what)) return std::unexpected(*err);
  std::string_view path = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  path = path.substr(0, path.find('#'));  // a fragment never goes to the server
  out.path = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
  return out;
}

norvex::Result<ProxyUrl> ParseProxyUrl(std::string_view proxy) {
  // Not echoed: the text after "//" and before "@" would be a password.
  if (proxy.find('@') != std::string_view::npos) {
    return norvex::Fail("oauth2: proxy: a user name or password in the proxy URL is not supported");
  }
  const std::string what = "oauth2: proxy " + norvex::Quote(proxy);
  std::string_view rest = proxy;
  const size_t scheme_end = rest.find("://");
  if (scheme_end != std::string_view::npos) {
    if (norvex::LowerAscii(rest.substr(0, scheme_end)) != "http") {
      return norvex::Fail(what + ": only an http:// proxy is supported");
    }
    rest = rest.substr(scheme_end + 3);
  }
  if (rest.ends_with('/')) rest.remove_suffix(1);
  if (rest.find_first_of("/?#@") != std::string_view::npos) {
    return norvex::Fail(what + ": expected http://host:port");
  }
  ProxyUrl out;
  if (auto err = SplitAuthority(rest, out.host, out.port, what)) return std::unexpected(*err);
  return out;
}

std::string ProxyUrl::Authority() const {
  // A colon in the host marks IPv6, which is bracketed again: host "::1" with port 3128 gives
  // "[::1]:3128".
  const bool v6 = host.find(':') != std::string::npos;
  return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string CannotReachText(std::string_view url, const ProxyUrl* proxy) {
  std::string text = "oauth2: cannot reach " + std::string(url);
  if (proxy != nullptr) text += " through the proxy http://" + proxy->Authority();
  return text;
}

std::string TooLargeText(std::string_view url) {
  return "oauth2: " + std::string(url) + ": the response is larger than 1 MiB";
}

norvex::Result<HttpResponse> HttpPost(std::string_view url, std::string_view form,
                                      std::string_view proxy, std::chrono::milliseconds timeout) {
  auto parsed = ParseHttpsUrl(url);
  if (!parsed) return std::unexpected(parsed.error());
  std::optional<ProxyUrl> named;
  if (!proxy.empty()) {
    auto p = ParseProxyUrl(proxy);
    if (!p) return std::unexpected(p.error());
    named = std::move(*p);
  }
  // named lives until SystemPost returns, so the proxy pointer stays valid during the call. The
  // text for an unreachable server is built beforehand with the same proxy.
  return SystemPost(HttpRequest{.url = url,
                                .target = *parsed,
                                .proxy = named ? &*named : nullptr,
                                .form = form,
                                .timeout = timeout,
                                .where = CannotReachText(url, named ? &*named : nullptr)});
}

}  // namespace platform
