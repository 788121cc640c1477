// Schannel TLS over the portable socket connection (socket.h). Schannel
// does not check the certificate: tlsVerify_windows.cpp does.

#include <windows.h>
#define SECURITY_WIN32
#define SCHANNEL_USE_BLACKLISTS  // declares SCH_CREDENTIALS, which TLS 1.3 needs
#include <subauth.h>
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/net.h"
#include "platform/platform.h"
#include "platform/socket.h"
#include "platform/tlsHandshake_windows.h"
#include "platform/tlsVerify_windows.h"
#include "platform/utf16_windows.h"

namespace platform {
namespace {

using norvex::Error;
using norvex::MakeError;
using norvex::Result;
using norvex::Status;

// Owns an SSPI buffer that Schannel allocated.
struct ContextBuffer {
  // Null means Schannel returned nothing to free.
  void* p = nullptr;
  ~ContextBuffer() {
    if (p != nullptr) FreeContextBuffer(p);
  }
};

// in_ holds ciphertext received but not yet decrypted, and plain_ holds decrypted bytes not yet
// returned. tls_ is set only after the handshake, the certificate check, the version check and the
// stream-size query all succeed; until then Read and Write use the socket directly.
class WindowsStream final : public Stream {
 public:
  explicit WindowsStream(sock::Handle socket) : connection_(socket) {}
  ~WindowsStream() override {
    // Each handle is released only if it was created.
    if (have_context_) DeleteSecurityContext(&context_);
    if (have_cred_) FreeCredentialsHandle(&cred_);
  }

  Result<size_t> Read(std::span<char> buffer, Deadline deadline) override {
    if (buffer.empty()) return 0;
    if (!tls_) return connection_.Read(buffer.data(), buffer.size(), deadline);
    // tls_eof_ is checked before decrypting, so a stream ended by close_notify or a closed socket
    // keeps returning 0.
    while (plain_.empty()) {
      if (tls_eof_) return 0;
      if (auto st = Decrypt(deadline)) return std::unexpected(*st);
    }
    // A 10-byte buffer with 25 bytes in plain_ gets 10 bytes, and 15 stay for the next Read.
    size_t n = std::min(buffer.size(), plain_.size());
    std::memcpy(buffer.data(), plain_.data(), n);
    plain_.erase(0, n);
    return n;
  }

  Status Write(std::string_view data, Deadline deadline) override {
    if (!tls_) return connection_.WriteAll(data, deadline);
    std::string record;
    while (!data.empty()) {
      // Each record carries at most cbMaximumMessage bytes. With 16384, a 40000-byte write goes
      // out as records of 16384, 16384 and 7232 bytes.
      size_t n = std::min<size_t>(data.size(), sizes_.cbMaximumMessage);
      // The record is laid out as header, data, trailer, and EncryptMessage encrypts it in place.
      record.assign(sizes_.cbHeader + n + sizes_.cbTrailer, '\0');
      std::memcpy(record.data() + sizes_.cbHeader, data.data(), n);
      SecBuffer bufs[4] = {
          {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
          {static_cast<unsigned long>(n), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
          {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + n},
          {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc desc{SECBUFFER_VERSION, 4, bufs};
      SECURITY_STATUS ss = EncryptMessage(&context_, 0, &desc, 0);
      if (ss != SEC_E_OK) return connection_.OpError("write", "tls: " + ErrorText(static_cast<int>(ss)));
      // The length sent is the sum of the sizes EncryptMessage leaves in the three buffers, which
      // can be less than the space allocated.
      size_t total = bufs[0].cbBuffer + bufs[1].cbBuffer + bufs[2].cbBuffer;
      if (auto st = connection_.WriteAll(std::string_view(record.data(), total), deadline)) return st;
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
    // Only is_ip decides what happens next: an address leaves target_ empty.
    bool is_ip = ParseIp(server_name, ip);
    if (auto st = AcquireCredentials()) return st;
    // Addresses are not sent in the server name indication.
    target_ = is_ip ? std::wstring() : Widen(server_name);
    if (auto st = Handshake(deadline, /*first=*/true)) return st;

    PCCERT_CONTEXT cert = nullptr;
    // The certificate context returned here must be freed, which happens right after verification.
    SECURITY_STATUS ss = QueryContextAttributesW(&context_, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &cert);
    if (ss != SEC_E_OK || cert == nullptr) {
      return MakeError("tls: the server sent no certificate");
    }
    // The credentials ask for manual validation, so this call is where the chain and the name are
    // checked.
    Status verified = VerifyCertificate(cert, server_name);
    CertFreeCertificateContext(cert);
    if (verified) return verified;
    // The credentials allow nothing older than TLS 1.2, but not every
    // Schannel honours that.
    SecPkgContext_ConnectionInfo info{};
    ss = QueryContextAttributesW(&context_, SECPKG_ATTR_CONNECTION_INFO, &info);
    if (ss != SEC_E_OK) return MakeError("tls: " + ErrorText(static_cast<int>(ss)));
    // A session that negotiated, say, only TLS 1.1 fails here even though the handshake succeeded.
    if ((info.dwProtocol & (SP_PROT_TLS1_2 | SP_PROT_TLS1_3)) == 0) {
      return MakeError("tls: handshake failed: the server offers no TLS version from 1.2 on");
    }
    // sizes_ gives the header, trailer and maximum message sizes that Write uses to build records.
    ss = QueryContextAttributesW(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_);
    if (ss != SEC_E_OK) return MakeError("tls: " + ErrorText(static_cast<int>(ss)));
    tls_ = true;
    return std::nullopt;
  }

  bool IsTls() const override { return tls_; }

 private:
  // ALLOCATE_MEMORY makes Schannel allocate the output tokens, which ContextBuffer frees. STREAM
  // selects the record-stream mode that EncryptMessage and DecryptMessage work in here.
  static constexpr ULONG kFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                  ISC_REQ_CONFIDENTIALITY | ISC_REQ_ALLOCATE_MEMORY |
                                  ISC_REQ_STREAM | ISC_REQ_EXTENDED_ERROR;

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
    // Tries three forms in order: SCH_CREDENTIALS with everything before TLS 1.2 disabled, then
    // SCHANNEL_CRED offering 1.2 and 1.3, then 1.2 alone. The first one accepted is kept; if none
    // is, the last status is reported.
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
    auto n = connection_.Read(chunk, sizeof chunk, deadline);
    if (!n) return std::unexpected(n.error());
    // Zero bytes from the socket means the peer closed it.
    if (*n == 0) return false;
    in.append(chunk, *n);
    return true;
  }

  // The handshake (or, with first false, a renegotiation or post-handshake
  // message), fed from in_; data past it stays in in_ for Decrypt.
  Status Handshake(Deadline deadline, bool first) {
    HandshakeIo io;
    // The first call, with no context yet, passes no input and creates context_; later calls pass
    // input and continue that context. An EXTRA entry in in_bufs[1] reports how many trailing
    // input bytes Schannel left unused.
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
      // Set after the first call, so later steps pass &context_ and the destructor deletes it.
      have_context_ = true;
      // out_token frees Schannel's allocation when the step returns, after the token has been
      // copied.
      ContextBuffer out_token{out_bufs[0].pvBuffer};
      if (out_bufs[0].pvBuffer != nullptr) {
        step.token.assign(static_cast<char*>(out_bufs[0].pvBuffer), out_bufs[0].cbBuffer);
      }
      if (in_bufs[1].BufferType == SECBUFFER_EXTRA) step.unused = in_bufs[1].cbBuffer;
      return step;
    };
    io.read_more = [&](std::string& input) { return ReadMore(input, deadline); };
    io.send = [&](std::string_view token) { return connection_.WriteAll(token, deadline); };
    // Only the handshake from StartTls creates a context; a later call continues the existing one.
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
        // All three statuses can yield plaintext and leftover ciphertext, so the buffers are
        // collected before the status is acted on.
        if (ss == SEC_E_OK || ss == SEC_I_RENEGOTIATE || ss == SEC_I_CONTEXT_EXPIRED) {
          std::string extra;
          for (const SecBuffer& b : bufs) {
            if (b.BufferType == SECBUFFER_DATA) plain_.append(static_cast<char*>(b.pvBuffer), b.cbBuffer);
            if (b.BufferType == SECBUFFER_EXTRA) extra.assign(static_cast<char*>(b.pvBuffer), b.cbBuffer);
          }
          // in_ keeps only the EXTRA bytes: ciphertext past the record just decrypted.
          in_ = std::move(extra);
          if (ss == SEC_I_CONTEXT_EXPIRED) {  // close_notify
            tls_eof_ = true;
            return std::nullopt;
          }
          if (ss == SEC_I_RENEGOTIATE) {
            // TLS 1.3 session tickets and key updates arrive this way.
            if (auto st = Handshake(deadline, /*first=*/false)) return connection_.OpError("read", st->message);
          }
          if (!plain_.empty()) return std::nullopt;
          // A record with no application data, such as a ticket or key update, leads to another
          // pass over in_ or a read for more.
          continue;
        }
        // INCOMPLETE_MESSAGE falls through to read more ciphertext. Any other status ends the read
        // with an error.
        if (ss != SEC_E_INCOMPLETE_MESSAGE) {
          return connection_.OpError("read", "tls: " + ErrorText(static_cast<int>(ss)));
        }
      }
      auto more = ReadMore(in_, deadline);
      if (!more) return more.error();
      // A socket closed without close_notify counts as an ordinary end of stream.
      if (!*more) {
        tls_eof_ = true;
        return std::nullopt;
      }
    }
  }

  sock::Connection connection_;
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

}  // namespace

// On Windows builds every stream made from a socket is a WindowsStream.
std::unique_ptr<Stream> sock::NewStream(sock::Handle socket) {
  return std::make_unique<WindowsStream>(socket);
}

}  // namespace platform
