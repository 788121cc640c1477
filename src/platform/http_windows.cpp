#include "platform/http.h"

namespace platform {

norvex::Result<HttpResponse> HttpPost(std::string_view url, std::string_view, std::string_view,
                                      std::chrono::milliseconds) {
  auto parsed = ParseHttpsUrl(url);
  if (!parsed) return std::unexpected(parsed.error());
  return norvex::Fail("oauth2: cannot reach " + std::string(url) + ": not built yet");
}

}  // namespace platform
