/*
 * Sends the token POST through libcurl's easy interface, on the calling thread. SystemPost sets up
 * one easy handle with the TLS, proxy and header rules, then runs it with curl_easy_perform.
 * Transfer is the state that SystemPost shares with both callbacks: OnBody collects the body up to
 * kHttpMaxBody, and OnProgress ends the transfer once the deadline, as shortened by a stop, has
 * passed. After the transfer, the Transfer flags pick the failure text in this order: too large,
 * stopped, timed out, then libcurl's own error.
 */
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "base/stopDeadline.h"
#include "platform/http.h"
#include "platform/httpSystem.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Lives on SystemPost's stack and reaches the callbacks through the user pointers, so it outlasts
// curl_easy_perform.
struct Transfer {
  std::string body;
  bool too_large = false;
  // The uncapped deadline; each check caps it anew, so a stop requested mid-request still shortens
  // it.
  Clock::time_point deadline;
  bool stopped = false;    // the stop's limit ended the request
  bool timed_out = false;  // the callback ended it at its deadline
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Checked before appending, so the body never exceeds the cap: 1,048,000 bytes held plus a
  // 1,000-byte chunk is 1,049,000 > 1,048,576, and the transfer fails.
  if (t->body.size() + n > kHttpMaxBody) {
    t->too_large = true;
    return 0;  // ends the transfer with CURLE_WRITE_ERROR
  }
  t->body.append(data, n);
  return n;
}

// Called by libcurl at least once a second: a stop that comes during the
// request ends it by the stop's limit.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // Returning nonzero makes curl_easy_perform fail with CURLE_ABORTED_BY_CALLBACK.
  if (Clock::now() >= norvex::CapByStop(t->deadline)) {
    // timed_out is set in both cases; SystemPost tests stopped first, so CutByStop decides which
    // text is used.
    t->stopped = norvex::CutByStop(t->deadline);
    t->timed_out = true;
    return 1;
  }
  return 0;
}

// The same trusted roots as the SMTP connection: OpenSSL's default paths, so
// SSL_CERT_FILE and SSL_CERT_DIR apply.
CURLcode OnSslContext(CURL*, void* ssl_ctx, void*) {
  return SSL_CTX_set_default_verify_paths(static_cast<SSL_CTX*>(ssl_ctx)) == 1
             ? CURLE_OK
             : CURLE_SSL_CACERT_BADFILE;
}

bool CurlReady() {
  // Once per process; a function-local static is initialised exactly once
  // even when threads race.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  // A failed curl_global_init is not retried; every later call gets the same false.
  return ready;
}

// Rounds up to whole milliseconds and never returns less than 1, because libcurl reads 0 as no
// timeout. For example, 1.2 ms gives 2 and -5 ms gives 1.
long Millis(Clock::duration d) {
  return std::max<long>(1, static_cast<long>(
                               std::chrono::ceil<std::chrono::milliseconds>(d).count()));
}

}  // namespace

norvex::Result<HttpResponse> SystemPost(const HttpRequest& r) {
  const std::string_view url = r.url;
  const std::string_view form = r.form;
  const std::chrono::milliseconds timeout = r.timeout;
  const std::string& where = r.where;
  const std::string proxy_url = r.proxy ? "http://" + r.proxy->Authority() : std::string();
  if (!CurlReady()) return norvex::Fail(where + ": libcurl cannot start");

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return norvex::Fail(where + ": libcurl cannot start");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
  // An empty "Expect:" removes libcurl's own Expect header, so the form goes out without waiting
  // for 100 Continue.
  for (const char* h : {"Content-Type: application/x-www-form-urlencoded",
                        "Accept: application/json", "Expect:"}) {
    headers.reset(curl_slist_append(headers.release(), h));
  }

  Transfer t;
  t.deadline = Clock::now() + timeout;
  // Both libcurl timeouts get this span as a backstop to OnProgress.
  const Clock::duration left = norvex::CapByStop(t.deadline) - Clock::now();
  char errbuf[CURL_ERROR_SIZE] = {};
  // CURLOPT_URL needs a NUL-terminated string, and it must stay alive until the transfer ends.
  const std::string url_text(url);
  CURL* c = curl.get();
  // Every option must be accepted. CAINFO and CAPATH are set to null so that OnSslContext's
  // OpenSSL defaults are the only roots. POSTFIELDS is given an explicit size and is not copied,
  // so the caller's form must stay valid through curl_easy_perform.
  const bool set =
      curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_URL, url_text.c_str()) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_CAINFO, nullptr) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_CAPATH, nullptr) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, OnSslContext) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Millis(left)) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Millis(left)) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_USERAGENT, "norvex_mail_notification") == CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size())) ==
          CURLE_OK &&
      curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.data()) == CURLE_OK &&
      // The configured proxy carries every token request, whatever no_proxy says.
      (proxy_url.empty() ||
       (curl_easy_setopt(c, CURLOPT_PROXY, proxy_url.c_str()) == CURLE_OK &&
        curl_easy_setopt(c, CURLOPT_PROXYTYPE, CURLPROXY_HTTP) == CURLE_OK &&
        curl_easy_setopt(c, CURLOPT_NOPROXY, "") == CURLE_OK)) &&
      curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L) == CURLE_OK;
  if (!set) return norvex::Fail(where + ": this libcurl lacks a needed option (7.85 or newer is needed)");

  const CURLcode rc = curl_easy_perform(c);
  if (rc != CURLE_OK) {
    // The flags are read first, because rc then only says write error or aborted by callback.
    if (t.too_large) {
      return norvex::Fail(TooLargeText(url));
    }
    if (t.stopped) return norvex::Fail(where + ": timed out (stopping)");
    if (t.timed_out) {
      return norvex::Fail(where + ": timed out after " + std::to_string(timeout.count()) + " ms");
    }
    // errbuf is preferred because it holds the detailed message; curl_easy_strerror gives only the
    // generic text for rc.
    std::string cause = errbuf[0] != '\0' ? errbuf : curl_easy_strerror(rc);
    if (rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CACERT_BADFILE) {
      cause = "certificate verification failed: " + cause;
    } else if (rc == CURLE_SSL_CONNECT_ERROR) {
      cause = "TLS handshake failed: " + cause;
    } else if (rc == CURLE_OPERATION_TIMEDOUT) {
      cause = "timed out: " + cause;
    }
    return norvex::Fail(where + ": " + cause, static_cast<int>(rc));
  }
  long status = 0;
  // Any status, a 3xx included, counts as success.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  return HttpResponse{static_cast<int>(status), std::move(t.body)};
}

}  // namespace platform
