// Winsock streams with Schannel TLS. The certificate is checked here, not by
// Schannel, so that chain, name and IP address checks are the same on every
// Windows version: CertGetCertificateChain against the system's roots, the
// SSL chain policy for host names, the subject alternative names for IP
// addresses.

#include <winsock2.h>
#include <ws2tcpip.h>
#define SECURITY_WIN32
#define SCHANNEL_USE_BLACKLISTS  // declares SCH_CREDENTIALS, which TLS 1.3 needs
#include <subauth.h>
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "base/stopDeadline.h"
#include "platform/net.h"
#include "platform/platform.h"
#include "platform/tlsHandshake_windows.h"
#include "platform/utf16_windows.h"

namespace platform {
namespace {

using norvex::Error;
using norvex::MakeError;
using norvex::Result;
using norvex::Status;

void StartWinsock() {
  static std::once_flag once;
  std::call_once(once, [] {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  });
}

std::string AddressText(const sockaddr* sa) {
  wchar_t host[INET6_ADDRSTRLEN] = {};
  if (sa->sa_family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    InetNtopW(AF_INET, &in->sin_addr, host, INET6_ADDRSTRLEN);
    return Narrow(host) + ":" + std::to_string(ntohs(in->sin_port));
  }
  auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
  InetNtopW(AF_INET6, &in6->sin6_addr, host, INET6_ADDRSTRLEN);
  return "[" + Narrow(host) + "]:" + std::to_string(ntohs(in6->sin6_port));
}

std::string SocketName(SOCKET s, bool peer) {
  sockaddr_storage ss{};
  int len = sizeof ss;
  int rc = peer ? getpeername(s, reinterpret_cast<sockaddr*>(&ss), &len)
                : getsockname(s, reinterpret_cast<sockaddr*>(&ss), &len);
  return rc == 0 ? AddressText(reinterpret_cast<sockaddr*>(&ss)) : "?";
}

// Waits until `s` is readable (or writable). false: the deadline, or the
// limit a stop request sets, passed. With `connecting`, a failed connect
// counts as ready too.
Result<bool> WaitFor(SOCKET s, bool write, Deadline deadline, bool connecting = false) {
  for (;;) {
    const Deadline wake = norvex::NextStopCheck(deadline);
    auto left = std::chrono::ceil<std::chrono::microseconds>(
        wake - std::chrono::steady_clock::now());
    int64_t us = std::clamp<int64_t>(left.count(), 0, int64_t{1} << 40);
    timeval tv{static_cast<long>(us / 1'000'000), static_cast<long>(us % 1'000'000)};
    fd_set rw, ex;
    FD_ZERO(&rw);
    FD_ZERO(&ex);
    FD_SET(s, &rw);
    FD_SET(s, &ex);
    int rc = select(0, write ? nullptr : &rw, write ? &rw : nullptr, connecting ? &ex : nullptr, &tv);
    if (rc > 0) return true;
    if (rc == 0) {
      if (std::chrono::steady_clock::now() >= norvex::CapByStop(deadline)) return false;
      continue;
    }
    int err = WSAGetLastError();
    if (err != WSAEINTR) return norvex::Fail(ErrorText(err), err);
  }
}

// Owns an SSPI buffer that Schannel allocated.
struct ContextBuffer {
  void* p = nullptr;
  ~ContextBuffer() {
    if (p != nullptr) FreeContextBuffer(p);
  }
};

bool ParseIp(const std::string& text, std::vector<unsigned char>& bytes) {
  std::wstring w = Widen(text);
  in6_addr a6{};
  in_addr a4{};
  if (InetPtonW(AF_INET, w.c_str(), &a4) == 1) {
    bytes.assign(reinterpret_cast<unsigned char*>(&a4), reinterpret_cast<unsigned char*>(&a4) + 4);
    return true;
  }
  if (InetPtonW(AF_INET6, w.c_str(), &a6) == 1) {
    bytes.assign(reinterpret_cast<unsigned char*>(&a6), reinterpret_cast<unsigned char*>(&a6) + 16);
    return true;
  }
  return false;
}

// Whether the certificate lists `ip` among its subject alternative names.
bool CertificateHasIp(PCCERT_CONTEXT cert, const std::vector<unsigned char>& ip) {
  PCERT_EXTENSION ext = CertFindExtension(szOID_SUBJECT_ALT_NAME2, cert->pCertInfo->cExtension,
                                          cert->pCertInfo->rgExtension);
  if (ext == nullptr) return false;
  CERT_ALT_NAME_INFO* info = nullptr;
  DWORD size = 0;
  if (!CryptDecodeObjectEx(X509_ASN_ENCODING, X509_ALTERNATE_NAME, ext->Value.pbData,
                           ext->Value.cbData, CRYPT_DECODE_ALLOC_FLAG, nullptr, &info, &size)) {
    return false;
  }
  bool found = false;
  for (DWORD i = 0; i < info->cAltEntry && !found; ++i) {
    const CERT_ALT_NAME_ENTRY& e = info->rgAltEntry[i];
    found = e.dwAltNameChoice == CERT_ALT_NAME_IP_ADDRESS && e.IPAddress.cbData == ip.size() &&
            std::memcmp(e.IPAddress.pbData, ip.data(), ip.size()) == 0;
  }
  LocalFree(info);
  return found;
}

Status VerifyCertificate(PCCERT_CONTEXT cert, const std::string& server_name) {
  std::vector<unsigned char> ip;
  bool is_ip = ParseIp(server_name, ip);
  auto failed = [](const std::string& why) {
    return MakeError("tls: certificate verification failed: " + why);
  };

  LPSTR usages[] = {const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH)};
  CERT_CHAIN_PARA para{};
  para.cbSize = sizeof para;
  para.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
  para.RequestedUsage.Usage.cUsageIdentifier = 1;
  para.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  if (!CertGetCertificateChain(nullptr, cert, nullptr, cert->hCertStore, &para, 0, nullptr, &chain)) {
    return failed(ErrorText(static_cast<int>(GetLastError())));
  }
  std::wstring wide_name = Widen(server_name);
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
  ssl.cbSize = sizeof ssl;
  ssl.dwAuthType = AUTHTYPE_SERVER;
  ssl.pwszServerName = is_ip ? nullptr : wide_name.data();
  CERT_CHAIN_POLICY_PARA policy{};
  policy.cbSize = sizeof policy;
  policy.pvExtraPolicyPara = &ssl;
  CERT_CHAIN_POLICY_STATUS status{};
  status.cbSize = sizeof status;
  BOOL ok = CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status);
  const DWORD trust = chain->TrustStatus.dwErrorStatus;
  CertFreeCertificateChain(chain);
  if (!ok) return failed(ErrorText(static_cast<int>(GetLastError())));
  // The chain's own verdict counts as well as the policy's: some
  // implementations pass a chain that ends below any trusted root.
  if (trust & (CERT_TRUST_IS_PARTIAL_CHAIN | CERT_TRUST_IS_UNTRUSTED_ROOT)) {
    return failed("certificate signed by unknown authority");
  }
  if (trust & CERT_TRUST_IS_NOT_TIME_VALID) {
    return failed("certificate has expired or is not yet valid");
  }
  if (trust & CERT_TRUST_IS_REVOKED) return failed("certificate has been revoked");
  if (trust & CERT_TRUST_IS_NOT_VALID_FOR_USAGE) {
    return failed("certificate is not valid for server authentication");
  }
  switch (status.dwError) {
    case 0:
      break;
    case static_cast<DWORD>(CERT_E_CN_NO_MATCH):
      return MakeError("tls: certificate is not valid for " + server_name);
    case static_cast<DWORD>(CERT_E_UNTRUSTEDROOT):
    case static_cast<DWORD>(CERT_E_CHAINING):
      return failed("certificate signed by unknown authority");
    case static_cast<DWORD>(CERT_E_EXPIRED):
      return failed("certificate has expired or is not yet valid");
    default:
      return failed(ErrorText(static_cast<int>(status.dwError)));
  }
  if (is_ip && !CertificateHasIp(cert, ip)) {
    return MakeError("tls: certificate is not valid for " + server_name);
  }
  return std::nullopt;
}

class WindowsStream final : public Stream {
 public:
  explicit WindowsStream(SOCKET s) : s_(s) {
    local_ = SocketName(s, false);
    remote_ = SocketName(s, true);
  }
  ~WindowsStream() override {
    if (have_context_) DeleteSecurityContext(&context_);
    if (have_cred_) FreeCredentialsHandle(&cred_);
    closesocket(s_);
  }

  Result<size_t> Read(std::span<char> buffer, Deadline deadline) override {
    if (buffer.empty()) return 0;
    if (!tls_) return RawRead(buffer.data(), buffer.size(), deadline);
    while (plain_.empty()) {
      if (tls_eof_) return 0;
      if (auto st = Decrypt(deadline)) return std::unexpected(*st);
    }
    size_t n = std::min(buffer.size(), plain_.size());
    std::memcpy(buffer.data(), plain_.data(), n);
    plain_.erase(0, n);
    return n;
  }

  Status Write(std::string_view data, Deadline deadline) override {
    if (!tls_) return RawWriteAll(data, deadline);
    std::string record;
    while (!data.empty()) {
      size_t n = std::min<size_t>(data.size(), sizes_.cbMaximumMessage);
      record.assign(sizes_.cbHeader + n + sizes_.cbTrailer, '\0');
      std::memcpy(record.data() + sizes_.cbHeader, data.data(), n);
      SecBuffer bufs[4] = {
          {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
          {static_cast<unsigned long>(n), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
          {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + n},
          {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc desc{SECBUFFER_VERSION, 4, bufs};
      SECURITY_STATUS ss = EncryptMessage(&context_, 0, &desc, 0);
      if (ss != SEC_E_OK) return OpError("write", "tls: " + ErrorText(static_cast<int>(ss)));
      size_t total = bufs[0].cbBuffer + bufs[1].cbBuffer + bufs[2].cbBuffer;
      if (auto st = RawWriteAll(std::string_view(record.data(), total), deadline)) return st;
      data.remove_prefix(n);
    }
    return std::nullopt;
  }

  Status StartTls(const std::string& server_name, Deadline deadline) override {
    if (server_name.empty()) return MakeError("tls: no server name to verify the certificate against");
    // Wide strings end at a NUL: the name checked would be cut short.
    if (server_name.find('\0') != std::string::npos) {
      return MakeError("tls: the server name cannot be checked: it holds a NUL character");
    }
    std::vector<unsigned char> ip;
    bool is_ip = ParseIp(server_name, ip);
    if (auto st = AcquireCredentials()) return st;
    // Addresses are not sent in the server name indication.
    target_ = is_ip ? std::wstring() : Widen(server_name);
    if (auto st = Handshake(deadline, /*first=*/true)) return st;

    PCCERT_CONTEXT cert = nullptr;
    SECURITY_STATUS ss = QueryContextAttributesW(&context_, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &cert);
    if (ss != SEC_E_OK || cert == nullptr) {
      return MakeError("tls: the server sent no certificate");
    }
    Status verified = VerifyCertificate(cert, server_name);
    CertFreeCertificateContext(cert);
    if (verified) return verified;
    // The credentials allow nothing older than TLS 1.2, but not every
    // Schannel honours that.
    SecPkgContext_ConnectionInfo info{};
    ss = QueryContextAttributesW(&context_, SECPKG_ATTR_CONNECTION_INFO, &info);
    if (ss != SEC_E_OK) return MakeError("tls: " + ErrorText(static_cast<int>(ss)));
    if ((info.dwProtocol & (SP_PROT_TLS1_2 | SP_PROT_TLS1_3)) == 0) {
      return MakeError("tls: handshake failed: the server offers no TLS version from 1.2 on");
    }
    ss = QueryContextAttributesW(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_);
    if (ss != SEC_E_OK) return MakeError("tls: " + ErrorText(static_cast<int>(ss)));
    tls_ = true;
    return std::nullopt;
  }

  bool IsTls() const override { return tls_; }

 private:
  static constexpr ULONG kFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                  ISC_REQ_CONFIDENTIALITY | ISC_REQ_ALLOCATE_MEMORY |
                                  ISC_REQ_STREAM | ISC_REQ_EXTENDED_ERROR;

  Error OpError(std::string_view op, std::string_view what, int code = 0) const {
    return MakeError(std::string(op) + " tcp " + local_ + "->" + remote_ + ": " + std::string(what),
                     code);
  }

  Status AcquireCredentials() {
    // TLS 1.3 needs SCH_CREDENTIALS (Windows 10 2004 and later); older
    // systems only know SCHANNEL_CRED, where TLS 1.2 is the best on offer.
    const DWORD flags = SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS;
    TLS_PARAMETERS params{};
    params.grbitDisabledProtocols = SP_PROT_SSL2 | SP_PROT_SSL3 | SP_PROT_TLS1_0 | SP_PROT_TLS1_1;
    SCH_CREDENTIALS modern{};
    modern.dwVersion = SCH_CREDENTIALS_VERSION;
    modern.dwFlags = flags;
    modern.cTlsParameters = 1;
    modern.pTlsParameters = &params;
    SCHANNEL_CRED both{};
    both.dwVersion = SCHANNEL_CRED_VERSION;
    both.dwFlags = flags;
    both.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT | SP_PROT_TLS1_3_CLIENT;
    SCHANNEL_CRED tls12 = both;
    tls12.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT;
    SECURITY_STATUS ss = SEC_E_INTERNAL_ERROR;
    for (void* cred : {static_cast<void*>(&modern), static_cast<void*>(&both),
                       static_cast<void*>(&tls12)}) {
      TimeStamp expiry;
      ss = AcquireCredentialsHandleW(nullptr, const_cast<LPWSTR>(UNISP_NAME_W),
                                     SECPKG_CRED_OUTBOUND, nullptr, cred, nullptr, nullptr, &cred_,
                                     &expiry);
      if (ss == SEC_E_OK) {
        have_cred_ = true;
        return std::nullopt;
      }
    }
    return MakeError("tls: cannot set up Schannel: " + ErrorText(static_cast<int>(ss)));
  }

  // Appends more ciphertext to `in`. false: the peer closed the connection.
  Result<bool> ReadMore(std::string& in, Deadline deadline) {
    char chunk[16384];
    auto n = RawRead(chunk, sizeof chunk, deadline);
    if (!n) return std::unexpected(n.error());
    if (*n == 0) return false;
    in.append(chunk, *n);
    return true;
  }

  // The handshake (or, with first false, a renegotiation or post-handshake
  // message), fed from in_; data past it stays in in_ for Decrypt.
  Status Handshake(Deadline deadline, bool first) {
    HandshakeIo io;
    io.step = [&](std::string& input, bool supplied_only) {
      const wchar_t* target = target_.empty() ? nullptr : target_.c_str();
      SecBuffer in_bufs[2] = {
          {static_cast<unsigned long>(input.size()), SECBUFFER_TOKEN, input.data()},
          {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc in_desc{SECBUFFER_VERSION, 2, in_bufs};
      SecBuffer out_bufs[1] = {{0, SECBUFFER_TOKEN, nullptr}};
      SecBufferDesc out_desc{SECBUFFER_VERSION, 1, out_bufs};
      ULONG attrs = 0;
      const ULONG flags = kFlags | (supplied_only ? ISC_REQ_USE_SUPPLIED_CREDS : 0);
      bool initial = !have_context_;
      HandshakeStep step;
      step.status = InitializeSecurityContextW(
          &cred_, initial ? nullptr : &context_, const_cast<wchar_t*>(target), flags, 0, 0,
          initial ? nullptr : &in_desc, 0, initial ? &context_ : nullptr, &out_desc, &attrs, nullptr);
      have_context_ = true;
      ContextBuffer out_token{out_bufs[0].pvBuffer};
      if (out_bufs[0].pvBuffer != nullptr) {
        step.token.assign(static_cast<char*>(out_bufs[0].pvBuffer), out_bufs[0].cbBuffer);
      }
      if (in_bufs[1].BufferType == SECBUFFER_EXTRA) step.unused = in_bufs[1].cbBuffer;
      return step;
    };
    io.read_more = [&](std::string& input) { return ReadMore(input, deadline); };
    io.send = [&](std::string_view token) { return RawWriteAll(token, deadline); };
    return RunHandshake(in_, first && !have_context_, io);
  }

  // Decrypts what in_ holds into plain_, reading more when a record is incomplete.
  Status Decrypt(Deadline deadline) {
    for (;;) {
      if (!in_.empty()) {
        SecBuffer bufs[4] = {{static_cast<unsigned long>(in_.size()), SECBUFFER_DATA, in_.data()},
                             {0, SECBUFFER_EMPTY, nullptr},
                             {0, SECBUFFER_EMPTY, nullptr},
                             {0, SECBUFFER_EMPTY, nullptr}};
        SecBufferDesc desc{SECBUFFER_VERSION, 4, bufs};
        SECURITY_STATUS ss = DecryptMessage(&context_, &desc, 0, nullptr);
        if (ss == SEC_E_OK || ss == SEC_I_RENEGOTIATE || ss == SEC_I_CONTEXT_EXPIRED) {
          std::string extra;
          for (const SecBuffer& b : bufs) {
            if (b.BufferType == SECBUFFER_DATA) plain_.append(static_cast<char*>(b.pvBuffer), b.cbBuffer);
            if (b.BufferType == SECBUFFER_EXTRA) extra.assign(static_cast<char*>(b.pvBuffer), b.cbBuffer);
          }
          in_ = std::move(extra);
          if (ss == SEC_I_CONTEXT_EXPIRED) {  // close_notify
            tls_eof_ = true;
            return std::nullopt;
          }
          if (ss == SEC_I_RENEGOTIATE) {
            // TLS 1.3 session tickets and key updates arrive this way.
            if (auto st = Handshake(deadline, /*first=*/false)) return OpError("read", st->message);
          }
          if (!plain_.empty()) return std::nullopt;
          continue;
        }
        if (ss != SEC_E_INCOMPLETE_MESSAGE) {
          return OpError("read", "tls: " + ErrorText(static_cast<int>(ss)));
        }
      }
      auto more = ReadMore(in_, deadline);
      if (!more) return more.error();
      if (!*more) {
        tls_eof_ = true;
        return std::nullopt;
      }
    }
  }

  Result<size_t> RawRead(char* data, size_t size, Deadline deadline) {
    for (;;) {
      int n = recv(s_, data, static_cast<int>(std::min<size_t>(size, 1 << 30)), 0);
      if (n >= 0) return static_cast<size_t>(n);
      int err = WSAGetLastError();
      if (err != WSAEWOULDBLOCK) return std::unexpected(OpError("read", ErrorText(err), err));
      auto ready = WaitFor(s_, false, deadline);
      if (!ready) return std::unexpected(OpError("read", ready.error().message, ready.error().code));
      if (!*ready) return std::unexpected(OpError("read", "i/o timeout"));
    }
  }

  Status RawWriteAll(std::string_view data, Deadline deadline) {
    while (!data.empty()) {
      int n = send(s_, data.data(), static_cast<int>(std::min<size_t>(data.size(), 1 << 30)), 0);
      if (n >= 0) {
        data.remove_prefix(static_cast<size_t>(n));
        continue;
      }
      int err = WSAGetLastError();
      if (err != WSAEWOULDBLOCK) return OpError("write", ErrorText(err), err);
      auto ready = WaitFor(s_, true, deadline);
      if (!ready) return OpError("write", ready.error().message, ready.error().code);
      if (!*ready) return OpError("write", "i/o timeout");
    }
    return std::nullopt;
  }

  SOCKET s_;
  std::string local_, remote_;
  CredHandle cred_{};
  CtxtHandle context_{};
  bool have_cred_ = false;
  bool have_context_ = false;
  bool tls_ = false;
  bool tls_eof_ = false;
  std::wstring target_;
  SecPkgContext_StreamSizes sizes_{};
  std::string in_;     // ciphertext not yet decrypted
  std::string plain_;  // decrypted, not yet read
};

// GetAddrInfoW cannot be interrupted, so it runs on a thread of its own that
// is left to finish alone when the time is up.
struct Lookup {
  std::mutex mu;
  std::condition_variable done_cv;
  bool done = false;
  int rc = 0;
  std::vector<sockaddr_storage> addresses;
};

Result<std::vector<sockaddr_storage>> Resolve(const std::string& host, const std::string& port,
                                              Deadline deadline) {
  auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, host, port] {
    ADDRINFOW hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    ADDRINFOW* result = nullptr;
    std::wstring whost = Widen(host), wport = Widen(port);
    int rc = GetAddrInfoW(host.empty() ? L"localhost" : whost.c_str(), wport.c_str(), &hints, &result);
    std::vector<sockaddr_storage> out;
    for (ADDRINFOW* ai = result; rc == 0 && ai != nullptr; ai = ai->ai_next) {
      sockaddr_storage ss{};
      std::memcpy(&ss, ai->ai_addr, std::min<size_t>(ai->ai_addrlen, sizeof ss));
      out.push_back(ss);
    }
    if (result != nullptr) FreeAddrInfoW(result);
    std::lock_guard lock(lookup->mu);
    lookup->rc = rc;
    lookup->addresses = std::move(out);
    lookup->done = true;
    lookup->done_cv.notify_all();
  }).detach();

  std::unique_lock lock(lookup->mu);
  if (!lookup->done_cv.wait_until(lock, deadline, [&] { return lookup->done; })) {
    return norvex::Fail("dial tcp: lookup " + host + ": i/o timeout");
  }
  if (lookup->rc != 0) {
    std::string why = lookup->rc == WSAHOST_NOT_FOUND || lookup->rc == WSANO_DATA
                          ? "no such host"
                          : ErrorText(lookup->rc);
    return norvex::Fail("dial tcp: lookup " + host + ": " + why, lookup->rc);
  }
  return std::move(lookup->addresses);
}

Result<SOCKET> ConnectOne(const sockaddr_storage& ss, Deadline deadline) {
  auto fail = [&](std::string_view what, int code) {
    return norvex::Fail("dial tcp " + AddressText(reinterpret_cast<const sockaddr*>(&ss)) + ": " +
                            std::string(what),
                        code);
  };
  SOCKET s = WSASocketW(ss.ss_family, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return fail("socket: " + ErrorText(WSAGetLastError()), WSAGetLastError());
  u_long nonblocking = 1;
  ioctlsocket(s, FIONBIO, &nonblocking);
  int len = ss.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  if (connect(s, reinterpret_cast<const sockaddr*>(&ss), len) != 0) {
    int err = WSAGetLastError();
    if (err != WSAEWOULDBLOCK) {
      closesocket(s);
      return fail("connect: " + ErrorText(err), err);
    }
    auto ready = WaitFor(s, true, deadline, /*connecting=*/true);
    int so_error = 0;
    int so_len = sizeof so_error;
    if (ready && *ready) getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&so_error), &so_len);
    if (!ready || !*ready || so_error != 0) {
      closesocket(s);
      if (!ready) return fail("connect: " + ready.error().message, ready.error().code);
      if (!*ready) return fail("i/o timeout", 0);
      return fail("connect: " + ErrorText(so_error), so_error);
    }
  }
  BOOL one = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
  return s;
}

class WindowsListener final : public Listener {
 public:
  WindowsListener(SOCKET s, int port) : s_(s), port_(port) {}
  ~WindowsListener() override { closesocket(s_); }
  int Port() const override { return port_; }
  Result<std::unique_ptr<Stream>> Accept(Deadline deadline) override {
    for (;;) {
      SOCKET c = accept(s_, nullptr, nullptr);
      if (c != INVALID_SOCKET) {
        u_long nonblocking = 1;
        ioctlsocket(c, FIONBIO, &nonblocking);
        return std::make_unique<WindowsStream>(c);
      }
      int err = WSAGetLastError();
      if (err != WSAEWOULDBLOCK) return norvex::Fail("accept: " + ErrorText(err), err);
      auto ready = WaitFor(s_, false, deadline);
      if (!ready) return std::unexpected(ready.error());
      if (!*ready) return norvex::Fail("accept: i/o timeout");
    }
  }

 private:
  SOCKET s_;
  int port_;
};

// Tries each address in turn, each with its share of the time left.
Result<std::unique_ptr<Stream>> ConnectAny(const std::vector<sockaddr_storage>& addresses,
                                           const std::string& host, Deadline deadline) {
  std::optional<Error> first;
  for (size_t i = 0; i < addresses.size(); ++i) {
    auto s = ConnectOne(addresses[i], AttemptDeadline(deadline, addresses.size() - i));
    if (s) return std::make_unique<WindowsStream>(*s);
    if (!first) first = s.error();
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
  if (!first) return norvex::Fail("dial tcp: lookup " + host + ": no such host");
  return std::unexpected(*first);
}

}  // namespace

Result<std::unique_ptr<Stream>> Dial(std::string_view address, std::chrono::milliseconds timeout) {
  StartWinsock();
  Deadline deadline = norvex::CapByStop(DeadlineAfter(timeout));
  auto hp = SplitHostPort(address);
  if (!hp) return norvex::Fail("dial tcp: " + hp.error().message);
  auto& [host, port] = *hp;
  if (auto number = ParsePort(port); !number) return std::unexpected(number.error());
  auto addresses = Resolve(host, port, deadline);
  if (!addresses) return std::unexpected(addresses.error());
  return ConnectAny(*addresses, host, deadline);
}

Result<std::unique_ptr<Stream>> DialAddresses(const std::vector<std::string>& hosts,
                                              const std::string& port,
                                              std::chrono::milliseconds timeout) {
  StartWinsock();
  Deadline deadline = norvex::CapByStop(DeadlineAfter(timeout));
  if (auto number = ParsePort(port); !number) return std::unexpected(number.error());
  std::vector<sockaddr_storage> addresses;
  for (const std::string& host : hosts) {
    ADDRINFOW hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    ADDRINFOW* result = nullptr;
    std::wstring whost = Widen(host), wport = Widen(port);
    if (GetAddrInfoW(whost.c_str(), wport.c_str(), &hints, &result) != 0) {
      return norvex::Fail("dial tcp: not a numeric address: " + host);
    }
    sockaddr_storage ss{};
    std::memcpy(&ss, result->ai_addr, std::min<size_t>(result->ai_addrlen, sizeof ss));
    FreeAddrInfoW(result);
    addresses.push_back(ss);
  }
  return ConnectAny(addresses, hosts.empty() ? std::string() : hosts.front(), deadline);
}

Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6) {
  StartWinsock();
  SOCKET s = WSASocketW(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                        WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return norvex::Fail("listen: " + ErrorText(WSAGetLastError()));
  sockaddr_storage ss{};
  int len;
  if (ipv6) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&ss);
    in6->sin6_family = AF_INET6;
    in6->sin6_addr = in6addr_loopback;
    len = sizeof *in6;
  } else {
    auto* in = reinterpret_cast<sockaddr_in*>(&ss);
    in->sin_family = AF_INET;
    in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    len = sizeof *in;
  }
  u_long nonblocking = 1;
  if (bind(s, reinterpret_cast<sockaddr*>(&ss), len) != 0 || listen(s, 16) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&ss), &len) != 0 ||
      ioctlsocket(s, FIONBIO, &nonblocking) != 0) {
    int err = WSAGetLastError();
    closesocket(s);
    return norvex::Fail("listen: " + ErrorText(err), err);
  }
  int port = ipv6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port)
                  : ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  return std::make_unique<WindowsListener>(s, port);
}

}  // namespace platform
