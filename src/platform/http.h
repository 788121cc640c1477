#pragma once
// HTTPS POST for the token requests of the OAuth 2.0 sign-in: libcurl on Linux
// (http_posix.cpp), WinHTTP on Windows (http_windows.cpp). http.cpp holds the
// rules both share.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error.h"

namespace platform {

struct HttpResponse {
  int status = 0;     // the HTTP status code
  std::string body;   // capped: a body over 1 MiB is a failure, not a token
};

// The largest response body HttpPost accepts.
inline constexpr size_t kHttpMaxBody = size_t{1} << 20;

// POSTs `form` (application/x-www-form-urlencoded) to the https URL `url`.
// TLS: the system's trusted roots, the URL's host checked against the
// certificate, TLS 1.2 or newer. No redirect is followed (a 3xx is returned
// as any other status). `proxy`: "http://host:port" (an HTTP proxy, reached
// with CONNECT); empty: the system's settings (Linux: the https_proxy /
// no_proxy environment; Windows: WinHTTP's machine proxy setting, as
// `netsh winhttp set proxy` sets it). The whole request ends within
// `timeout`, and within the calling thread's stop deadline
// (base/stopDeadline.h) when a stop is requested. Any HTTP status is a
// success of this call; a failure is the network, proxy or TLS text:
// "oauth2: cannot reach <url>: <cause>". The form never appears in a text.
[[nodiscard]] norvex::Result<HttpResponse> HttpPost(std::string_view url, std::string_view form,
                                                    std::string_view proxy,
                                                    std::chrono::milliseconds timeout);

// The parts of an https URL the clients need. Refuses any other scheme, user
// information, a missing host, and a port outside 1..65535.
struct HttpsUrl {
  std::string host;  // without brackets for an IPv6 address
  unsigned port = 443;
  std::string path;  // from the first "/" on, query included; "/" when empty
};
[[nodiscard]] norvex::Result<HttpsUrl> ParseHttpsUrl(std::string_view url);

// The parts of an HTTP proxy URL: "http://host:port" or "host:port" (the port
// defaults to 8080). Refuses other schemes (an HTTPS proxy is not supported).
struct ProxyUrl {
  std::string host;
  unsigned port = 8080;
  // "host:port", an IPv6 host in brackets.
  std::string Authority() const;
};
[[nodiscard]] norvex::Result<ProxyUrl> ParseProxyUrl(std::string_view proxy);

// The start of every failure text of a request to `url`:
// "oauth2: cannot reach <url>", and " through the proxy http://<authority>"
// when a proxy was named.
std::string CannotReachText(std::string_view url, const ProxyUrl* proxy);

// The failure of a response body over kHttpMaxBody.
std::string TooLargeText(std::string_view url);

}  // namespace platform
