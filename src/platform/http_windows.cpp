/*
 * Sends the token POST through WinHTTP in asynchronous mode, so the calling thread waits on events
 * it can give up on instead of blocking inside WinHTTP. OnStatus records each step's outcome in a
 * heap-held Progress and signals step_done. SystemPost starts one step at a time (send the
 * headers, write the form, receive, then query and read data) and waits for each with wait_step.
 * WinHTTP's own certificate checks are switched off; VerifyCertificate checks the server
 * certificate after the headers are sent and before the form is written. WinHttpErrorText turns
 * failure codes into texts, and SecureFailureText reads the TLS failure flags.
 */
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <optional>
#include <string>

#include "base/stopDeadline.h"
#include "platform/http.h"
#include "platform/httpSystem.h"
#include "platform/platform.h"
#include "platform/tlsVerify_windows.h"
#include "platform/utf16_windows.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// What the status callback reports for the step in progress. WinHTTP runs
// asynchronously so that the calling thread can end a request at its
// deadline (closing the request handle is the documented way to cancel).
struct Progress {
  HANDLE step_done = nullptr;  // auto-reset: one completion per step
  HANDLE closed = nullptr;     // manual-reset: the request handle is gone
  DWORD error = 0;             // set with step_done when the step failed
  DWORD bytes = 0;             // data available, or data read
  DWORD secure_flags = 0;      // why TLS failed, from the secure-failure report
};

// Runs on WinHTTP's threads. Each completion or error case listed sets step_done once, after it
// has written error and bytes.
void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD length) {
  auto* p = reinterpret_cast<Progress*>(context);
  // Only the request handle is given the Progress context. Reports from the session and connection
  // handles arrive with 0 and are dropped here.
  if (p == nullptr) return;
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_SECURE_FAILURE:
      // The flags are only stored here. The REQUEST_ERROR that follows wakes the waiter, and
      // SystemPost passes these flags on to SecureFailureText.
      if (info != nullptr && length >= sizeof(DWORD)) p->secure_flags = *static_cast<DWORD*>(info);
      return;  // the request error follows
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
      p->error = 0;
      break;
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
      p->error = 0;
      // The available count arrives through info; 0 means the body is finished.
      p->bytes = info != nullptr ? *static_cast<DWORD*>(info) : 0;
      break;
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
      p->error = 0;
      // For a finished read, the byte count is the length argument.
      p->bytes = length;
      break;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
      p->error = info != nullptr ? static_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError
                                 : ERROR_WINHTTP_INTERNAL_ERROR;
      // An error of 0 would read as success in wait_step, so it is replaced to keep the step
      // failed.
      if (p->error == 0) p->error = ERROR_WINHTTP_INTERNAL_ERROR;
      break;
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
      // This is the last report for the handle; release waits for it before freeing Progress.
      SetEvent(p->closed);
      return;
    default:
      return;
  }
  SetEvent(p->step_done);
}

// Declared in open order, so the connection is closed before the session.
struct InternetHandle {
  HINTERNET h = nullptr;
  ~InternetHandle() {
    if (h != nullptr) WinHttpCloseHandle(h);
  }
};

// Returns the text for the first flag found, in the order shown; a certificate that is both
// expired and issued for another name reads as the name mismatch. No certificate flag at all means
// the handshake itself failed.
std::string SecureFailureText(DWORD flags, const std::string& host) {
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_CN_INVALID) {
    return "certificate verification failed: the certificate is not valid for " + host;
  }
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA) {
    return "certificate verification failed: the certificate is not issued by a trusted "
           "root authority";
  }
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_DATE_INVALID) {
    return "certificate verification failed: the certificate has expired or is not yet valid";
  }
  if (flags & WINHTTP_CALLBACK_STATUS_FLAG_CERT_REVOKED) {
    return "certificate verification failed: the certificate is revoked";
  }
  if (flags & (WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CERT |
               WINHTTP_CALLBACK_STATUS_FLAG_CERT_WRONG_USAGE)) {
    return "certificate verification failed: the certificate is not valid for a server";
  }
  return "TLS handshake failed (no TLS 1.2 or newer in common, or the server broke it off)";
}

// Texts an administrator can act on; WinHTTP's codes have no system message
// outside winhttp.dll.
std::string WinHttpErrorText(DWORD code, DWORD secure_flags, const std::string& host) {
  std::string text;
  // The three specific certificate codes reuse SecureFailureText with the matching flag. The two
  // generic secure codes pass on the flags that the callback recorded.
  switch (code) {
    case ERROR_WINHTTP_TIMEOUT: text = "timed out"; break;
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: text = "no such host"; break;
    case ERROR_WINHTTP_CANNOT_CONNECT: text = "cannot connect"; break;
    case ERROR_WINHTTP_CONNECTION_ERROR: text = "the connection was reset"; break;
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE: text = "the server's answer is not HTTP"; break;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR: text = SecureFailureText(secure_flags, host); break;
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
      text = SecureFailureText(WINHTTP_CALLBACK_STATUS_FLAG_CERT_CN_INVALID, host);
      break;
    case ERROR_WINHTTP_SECURE_INVALID_CA:
      text = SecureFailureText(WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA, host);
      break;
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
      text = SecureFailureText(WINHTTP_CALLBACK_STATUS_FLAG_CERT_DATE_INVALID, host);
      break;
    default: {
      wchar_t* buf = nullptr;
      // The message table is in winhttp.dll, so that module is named. ALLOCATE_BUFFER makes the
      // system allocate buf, which LocalFree releases.
      const DWORD n = FormatMessageW(
          FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE |
              FORMAT_MESSAGE_IGNORE_INSERTS,
          GetModuleHandleW(L"winhttp.dll"), code, 0, reinterpret_cast<LPWSTR>(&buf), 0, nullptr);
      if (n != 0 && buf != nullptr) {
        std::wstring w(buf, n);
        LocalFree(buf);
        while (!w.empty() && (w.back() == L'\n' || w.back() == L'\r' || w.back() == L' ')) w.pop_back();
        text = Narrow(w);
      } else {
        // Used when winhttp.dll has no message for the code.
        text = ErrorText(static_cast<int>(code));
      }
    }
  }
  // The numeric code follows every text, so it can be looked up.
  return text + " (WinHTTP error " + std::to_string(code) + ")";
}

}  // namespace

norvex::Result<HttpResponse> SystemPost(const HttpRequest& r) {
  const std::string_view url = r.url;
  const std::string_view form = r.form;
  const std::chrono::milliseconds timeout = r.timeout;
  const std::string& where = r.where;
  const HttpsUrl* parsed = &r.target;
  const bool proxy_named = r.proxy != nullptr;
  const std::wstring proxy_name = proxy_named ? Widen(r.proxy->Authority()) : std::wstring();
  // Every failure after this point carries the code both in the text and as the error's number.
  const auto failed = [&](DWORD code, DWORD secure_flags = 0) {
    return norvex::Fail(where + ": " + WinHttpErrorText(code, secure_flags, parsed->host),
                        static_cast<int>(code));
  };
  // Taken from the caller's timeout. left_ms and wait_step cap it by a stop each time they read
  // it.
  const Clock::time_point deadline = Clock::now() + timeout;

  // The default access type reads the machine's WinHTTP proxy setting.
  InternetHandle session{WinHttpOpen(
      L"norvex_mail_notification",
      proxy_named ? WINHTTP_ACCESS_TYPE_NAMED_PROXY : WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
      proxy_named ? proxy_name.c_str() : WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS,
      WINHTTP_FLAG_ASYNC)};
  if (session.h == nullptr) return failed(GetLastError());
  DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
  if (!WinHttpSetOption(session.h, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) {
    // Systems before TLS 1.3 refuse its flag.
    protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
    if (!WinHttpSetOption(session.h, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) {
      return failed(GetLastError());
    }
  }
  // Each of WinHTTP's own limits is the whole time, as a backstop for the
  // deadline that the waits below keep.
  const auto left_ms = [&] {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(norvex::CapByStop(deadline) -
                                                                   Clock::now());
    // WinHttpSetTimeouts takes int milliseconds, and 0 there means no limit. A deadline that has
    // passed therefore still yields 1 ms.
    return static_cast<int>(std::clamp<long long>(left.count(), 1, 0x7fffffff));
  };
  const int all = left_ms();
  // The resolve, connect, send and receive limits all get the same whole remaining time.
  if (!WinHttpSetTimeouts(session.h, all, all, all, all)) return failed(GetLastError());
  // Set on the session, the callback also serves the connection and request handles made from it.
  // The HANDLES flag brings the HANDLE_CLOSING report.
  if (WinHttpSetStatusCallback(session.h, OnStatus,
                               WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS |
                                   WINHTTP_CALLBACK_FLAG_SECURE_FAILURE |
                                   WINHTTP_CALLBACK_FLAG_HANDLES,
                               0) == WINHTTP_INVALID_STATUS_CALLBACK) {
    return failed(GetLastError());
  }
  // WinHttpConnect does no network work; the host is contacted only when the request is sent.
  InternetHandle connection{WinHttpConnect(session.h, Widen(parsed->host).c_str(),
                                           static_cast<INTERNET_PORT>(parsed->port), 0)};
  if (connection.h == nullptr) return failed(GetLastError());

  // The callback may still run after a cancelled request returns, up to the
  // handle's closing report; held on the heap, it is left behind rather than
  // freed under the callback if that report never comes.
  auto* progress = new Progress;
  progress->step_done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  progress->closed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HINTERNET request = nullptr;
  // Closes the request, then waits up to ten seconds for HANDLE_CLOSING. Only then are the events
  // and Progress freed, so they are never freed while the callback may still run. Each return
  // after Progress is created calls this once.
  const auto release = [&] {
    // Stays true when no request was opened, since no callback can then hold Progress.
    bool gone = true;
    if (request != nullptr) {
      WinHttpCloseHandle(request);
      gone = WaitForSingleObject(progress->closed, 10000) == WAIT_OBJECT_0;
    }
    if (gone) {
      CloseHandle(progress->step_done);
      CloseHandle(progress->closed);
      delete progress;
    }
  };
  if (progress->step_done == nullptr || progress->closed == nullptr) {
    auto err = failed(GetLastError());
    release();
    return err;
  }

  // Waits for the step just started; false when it failed or time ran out
  // (`error` then says which).
  DWORD error = 0;
  const auto wait_step = [&]() -> bool {
    for (;;) {
      // Each wait ends at the next stop check, so a stop is seen even when the deadline is far
      // off.
      const auto wake = norvex::NextStopCheck(deadline);
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
      // Kept between 0 and a value below INFINITE.
      const DWORD wait = static_cast<DWORD>(std::clamp<long long>(ms, 0, 0x7ffffffe));
      if (WaitForSingleObject(progress->step_done, wait) == WAIT_OBJECT_0) {
        error = progress->error;
        return error == 0;
      }
      // A wait that ends before a completion is not a failure; the loop goes on until the capped
      // deadline has passed.
      if (Clock::now() >= norvex::CapByStop(deadline)) {
        // Uses WinHTTP's own timeout code, so the deadline and WinHTTP's limits are reported
        // alike.
        error = ERROR_WINHTTP_TIMEOUT;
        return false;
      }
    }
  };

  // WINHTTP_FLAG_SECURE makes this an HTTPS request to the parsed port.
  request = WinHttpOpenRequest(connection.h, L"POST", Widen(parsed->path).c_str(), nullptr,
                               WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                               WINHTTP_FLAG_SECURE);
  if (request == nullptr) {
    auto err = failed(GetLastError());
    release();
    return err;
  }
  // Set before anything is sent, so each report for this request finds Progress.
  DWORD_PTR context = reinterpret_cast<DWORD_PTR>(progress);
  DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  // The certificate is checked below by the same rules as the SMTP
  // connection's (IP addresses in the alternative names included, which not
  // every WinHTTP matches), before the form, which holds the secrets, is sent.
  DWORD own_checks = SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_CN_INVALID |
                     SECURITY_FLAG_IGNORE_CERT_DATE_INVALID |
                     SECURITY_FLAG_IGNORE_CERT_WRONG_USAGE;
  if (!WinHttpSetOption(request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context) ||
      !WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never) ||
      !WinHttpSetOption(request, WINHTTP_OPTION_SECURITY_FLAGS, &own_checks, sizeof own_checks)) {
    auto err = failed(GetLastError());
    release();
    return err;
  }

  // The length -1 passed with these headers tells WinHTTP that the string is NUL-terminated.
  static constexpr wchar_t kHeaders[] =
      L"Content-Type: application/x-www-form-urlencoded\r\nAccept: application/json\r\n";
  // Announced as the total length while no data goes with the send, so WinHTTP sends only the
  // headers and waits for WinHttpWriteData.
  const DWORD form_size = static_cast<DWORD>(form.size());
  HttpResponse response;
  // The headers go first (TLS set up, nothing secret sent); the form only
  // once the certificate has passed.
  bool ok = WinHttpSendRequest(request, kHeaders, static_cast<DWORD>(-1L), WINHTTP_NO_REQUEST_DATA,
                               0, form_size, context)
                ? wait_step()
                : (error = GetLastError(), false);
  // A successful send step means the handshake is done, so the server certificate can be read now.
  if (ok) {
    PCCERT_CONTEXT cert = nullptr;
    DWORD size = sizeof cert;
    // The returned context belongs to this code and is freed right after verification.
    if (!WinHttpQueryOption(request, WINHTTP_OPTION_SERVER_CERT_CONTEXT, &cert, &size) ||
        cert == nullptr) {
      auto err = failed(GetLastError());
      release();
      return err;
    }
    // When verification fails, the request is closed without the form being written.
    norvex::Status bad = VerifyCertificate(cert, parsed->host);
    CertFreeCertificateContext(cert);
    if (bad) {
      release();
      return norvex::Fail(where + ": " + bad->text());
    }
  }
  // An empty form needs no write step.
  if (ok && form_size != 0) {
    ok = WinHttpWriteData(request, form.data(), form_size, nullptr) ? wait_step()
                                                                    : (error = GetLastError(), false);
  }
  // Each step runs only if the earlier ones succeeded, and error keeps the first failure's code.
  ok = ok && (WinHttpReceiveResponse(request, nullptr) ? wait_step() : (error = GetLastError(), false));
  if (ok) {
    DWORD status = 0;
    DWORD size = sizeof status;
    // WINHTTP_QUERY_FLAG_NUMBER returns the status as a DWORD rather than as text.
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
      error = GetLastError();
      ok = false;
    }
    response.status = static_cast<int>(status);
  }
  bool too_large = false;
  std::string chunk;
  // Each round asks how much data is available, stops at 0 (the end of the body), and then reads
  // exactly that much.
  while (ok) {
    ok = WinHttpQueryDataAvailable(request, nullptr) ? wait_step() : (error = GetLastError(), false);
    if (!ok || progress->bytes == 0) break;
    // Checked before reading: with 1,048,000 bytes held and 1,000 more available, the total
    // exceeds 1,048,576 and nothing more is read.
    if (response.body.size() + progress->bytes > kHttpMaxBody) {
      too_large = true;
      break;
    }
    chunk.resize(progress->bytes);
    ok = WinHttpReadData(request, chunk.data(), static_cast<DWORD>(chunk.size()), nullptr)
             ? wait_step()
             : (error = GetLastError(), false);
    // min keeps the append within chunk, whatever count the callback reported.
    if (ok) response.body.append(chunk.data(), std::min<size_t>(progress->bytes, chunk.size()));
  }
  // Copied before release, which may free Progress.
  const DWORD secure_flags = progress->secure_flags;
  release();
  // Too large wins over the failure caused by stopping the read early.
  if (too_large) {
    return norvex::Fail(TooLargeText(url));
  }
  // CutByStop decides whether a timeout is reported as stopping; otherwise the text is the plain
  // WinHTTP timeout.
  if (!ok && error == ERROR_WINHTTP_TIMEOUT && norvex::CutByStop(deadline)) {
    return norvex::Fail(where + ": timed out (stopping)", static_cast<int>(error));
  }
  if (!ok) return failed(error, secure_flags);
  return response;
}

}  // namespace platform
