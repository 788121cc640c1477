#pragma once
// The request under HttpPost, one per OS (http_posix.cpp with libcurl,
// http_windows.cpp with WinHTTP). http.cpp has read the URL and the proxy and
// made the failure texts' start; the system's side only sends.

#include <chrono>
#include <string>
#include <string_view>

#include "base/error.h"
#include "platform/http.h"

namespace platform {

struct HttpRequest {
  std::string_view url;           // as given, for the texts
  const HttpsUrl& target;         // the same, read
  const ProxyUrl* proxy;          // the configured proxy; nullptr: the system's settings
  std::string_view form;
  std::chrono::milliseconds timeout;
  std::string where;              // "oauth2: cannot reach <url>[ through proxy ...]"
};

[[nodiscard]] norvex::Result<HttpResponse> SystemPost(const HttpRequest& request);

}  // namespace platform
