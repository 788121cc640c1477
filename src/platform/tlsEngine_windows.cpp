// The Schannel engine. Schannel does not check the certificate:
// tlsVerify_windows.cpp does, once the handshake is through.

#include <windows.h>
#define SECURITY_WIN32
#define SCHANNEL_USE_BLACKLISTS  // declares SCH_CREDENTIALS, which TLS 1.3 needs
#include <subauth.h>
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/tlsEngine.h"
#include "platform/tlsHandshake_windows.h"
#include "platform/tlsVerify_windows.h"
#include "platform/utf16_windows.h"

namespace platform {
namespace {

using norvex::MakeError;
using norvex::Result;
using norvex::Status;

// Owns an SSPI buffer that Schannel allocated.
struct ContextBuffer {
  // Filled by SSPI calls made with ISC_REQ_ALLOCATE_MEMORY; freed when this goes out of scope, so
  // copy the bytes first.
  void* p = nullptr;
  ~ContextBuffer() {
    if (p != nullptr) FreeContextBuffer(p);
  }
};

// Feed appends to in_; Handshake, Read, Write and Close append to out_, which TakeOutput drains.
// handshake_ exists from Start until the first handshake completes, and again after DecryptMessage
// asks for renegotiation. sizes_ stays zero until Accept succeeds, so Write must wait for a
// completed Handshake.
class SchannelEngine final : public TlsEngine {
 public:
  ~SchannelEngine() override {
    if (have_context_) DeleteSecurityContext(&context_);
    if (have_cred_) FreeCredentialsHandle(&cred_);
  }

  Status Start(const std::string& server_name) {
    // Wide strings end at a NUL: the name checked would be cut short.
    if (server_name.find('\0') != std::string::npos) {
      return MakeError("tls: the server name cannot be checked: it holds a NUL character");
    }
    std::vector<unsigned char> ip;
    // Here the address bytes are not needed, only whether the name is one.
    bool is_ip = ParseIp(server_name, ip);
    if (auto st = AcquireCredentials()) return st;
    // Addresses are not sent in the server name indication.
    target_ = is_ip ? std::wstring() : Widen(server_name);
    server_name_ = server_name;
    // first=true: the first Advance call opens the exchange without input.
    handshake_.emplace(Call(), /*first=*/true);
    return std::nullopt;
  }

  void Feed(std::string_view ciphertext) override { in_.append(ciphertext); }

  std::string TakeOutput() override { return std::exchange(out_, std::string()); }

  Result<TlsProgress> Handshake() override {
    auto progress = handshake_->Advance(in_, out_);
    // Anything but kDone, including an error, is passed back unchanged and leaves handshake_ in
    // place.
    if (!progress || *progress != TlsProgress::kDone) return progress;
    handshake_.reset();
    // Accept checks the certificate and version, then loads the stream sizes that Write needs.
    // Bytes after the handshake stay in in_ for Read.
    if (auto st = Accept()) return std::unexpected(*st);
    return TlsProgress::kDone;
  }

  // Decrypts what in_ holds, record by record.
  Result<TlsProgress> Read(std::string& plain) override {
    // kDone is returned only when this call actually added plaintext.
    const size_t before = plain.size();
    for (;;) {
      if (handshake_) {
        // A renegotiation or post-handshake message, fed from in_; data past
        // it stays in in_.
        auto progress = handshake_->Advance(in_, out_);
        if (!progress || *progress != TlsProgress::kDone) return progress;
        handshake_.reset();
      }
      // Each pass decrypts one record, so a call returns after the first record that yields data;
      // records without data make the loop go on.
      if (plain.size() > before) return TlsProgress::kDone;
      if (in_.empty()) return TlsProgress::kWantRead;
      // DecryptMessage works in place over in_, turning the empty buffers into header, data,
      // trailer and any extra bytes after the record.
      SecBuffer bufs[4] = {{static_cast<unsigned long>(in_.size()), SECBUFFER_DATA, in_.data()},
                           {0, SECBUFFER_EMPTY, nullptr},
                           {0, SECBUFFER_EMPTY, nullptr},
                           {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc desc{SECBUFFER_VERSION, 4, bufs};
      SECURITY_STATUS ss = DecryptMessage(&context_, &desc, 0, nullptr);
      // in_ is kept whole until the rest of the record arrives.
      if (ss == SEC_E_INCOMPLETE_MESSAGE) return TlsProgress::kWantRead;
      if (ss != SEC_E_OK && ss != SEC_I_RENEGOTIATE && ss != SEC_I_CONTEXT_EXPIRED) {
        return norvex::Fail("tls: " + ErrorText(static_cast<int>(ss)));
      }
      std::string extra;
      for (const SecBuffer& b : bufs) {
        // The data and extra buffers point into in_, so both are copied before in_ is replaced.
        if (b.BufferType == SECBUFFER_DATA) plain.append(static_cast<char*>(b.pvBuffer), b.cbBuffer);
        if (b.BufferType == SECBUFFER_EXTRA) extra.assign(static_cast<char*>(b.pvBuffer), b.cbBuffer);
      }
      // in_ keeps only the bytes after the decrypted record; it is empty when the record used all
      // of them.
      in_ = std::move(extra);
      if (ss == SEC_I_CONTEXT_EXPIRED) return TlsProgress::kClosed;  // close_notify
      // TLS 1.3 session tickets and key updates arrive this way.
      if (ss == SEC_I_RENEGOTIATE) handshake_.emplace(Call(), /*first=*/false);
    }
  }

  Result<TlsProgress> Write(std::string_view& plain) override {
    // One record per call: with cbMaximumMessage 16384 and 40000 bytes in plain, the first call
    // encrypts 16384 bytes and leaves 23616.
    size_t n = std::min<size_t>(plain.size(), sizes_.cbMaximumMessage);
    // The record is laid out as header, data, trailer, and EncryptMessage fills it in place.
    std::string record(sizes_.cbHeader + n + sizes_.cbTrailer, '\0');
    std::memcpy(record.data() + sizes_.cbHeader, plain.data(), n);
    SecBuffer bufs[4] = {
        {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
        {static_cast<unsigned long>(n), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
        {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + n},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc desc{SECBUFFER_VERSION, 4, bufs};
    SECURITY_STATUS ss = EncryptMessage(&context_, 0, &desc, 0);
    if (ss != SEC_E_OK) return norvex::Fail("tls: " + ErrorText(static_cast<int>(ss)));
    // The sizes are read back after EncryptMessage, since the trailer may come out shorter than
    // cbTrailer.
    out_.append(record.data(), bufs[0].cbBuffer + bufs[1].cbBuffer + bufs[2].cbBuffer);
    plain.remove_prefix(n);
    return TlsProgress::kDone;
  }

  void Close() override {
    // Only a session whose handshake went through has anything to end.
    if (!have_context_ || handshake_ || sizes_.cbMaximumMessage == 0) return;
    out_ += ShutdownAlert(
        [this] {
          DWORD type = SCHANNEL_SHUTDOWN;
          SecBuffer token{sizeof type, SECBUFFER_TOKEN, &type};
          SecBufferDesc desc{SECBUFFER_VERSION, 1, &token};
          return ApplyControlToken(&context_, &desc);
        },
        [this] {
          SecBuffer out_buf{0, SECBUFFER_TOKEN, nullptr};
          SecBufferDesc out_desc{SECBUFFER_VERSION, 1, &out_buf};
          ULONG attrs = 0;
          HandshakeStep step;
          step.status = InitializeSecurityContextW(
              &cred_, &context_, target_.empty() ? nullptr : target_.data(), kFlags, 0, 0,
              nullptr, 0, nullptr, &out_desc, &attrs, nullptr);
          // The alert token is copied before this frees Schannel's buffer.
          ContextBuffer owned{out_buf.pvBuffer};
          if (out_buf.pvBuffer != nullptr) {
            step.token.assign(static_cast<char*>(out_buf.pvBuffer), out_buf.cbBuffer);
          }
          return step;
        });
  }

 private:
  // ISC_REQ_ALLOCATE_MEMORY makes Schannel allocate every output token, which ContextBuffer frees.
  // ISC_REQ_STREAM gives the header and trailer sizes that Write and Read rely on.
  static constexpr ULONG kFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                  ISC_REQ_CONFIDENTIALITY | ISC_REQ_ALLOCATE_MEMORY |
                                  ISC_REQ_STREAM | ISC_REQ_EXTENDED_ERROR;

  Status AcquireCredentials() {
    // TLS 1.3 needs SCH_CREDENTIALS (Windows 10 2004 and later); older
    // systems only know SCHANNEL_CRED, where TLS 1.2 is the best on offer.
    const DWORD flags = kCredentialFlags;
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
    // Tried in order, and the first one Schannel accepts wins: SCH_CREDENTIALS with SSL and TLS
    // 1.0/1.1 disabled, then SCHANNEL_CRED with 1.2 and 1.3, then 1.2 alone. If all fail, the last
    // status is reported.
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

  // One InitializeSecurityContext call.
  HandshakeCall Call() {
    // The first call, made before any context exists, passes no input and creates context_. Later
    // calls pass `input` and continue context_.
    return [this](std::string& input, bool supplied_only) {
      const wchar_t* target = target_.empty() ? nullptr : target_.c_str();
      SecBuffer in_bufs[2] = {
          {static_cast<unsigned long>(input.size()), SECBUFFER_TOKEN, input.data()},
          {0, SECBUFFER_EMPTY, nullptr}};
      SecBufferDesc in_desc{SECBUFFER_VERSION, 2, in_bufs};
      SecBuffer out_bufs[1] = {{0, SECBUFFER_TOKEN, nullptr}};
      SecBufferDesc out_desc{SECBUFFER_VERSION, 1, out_bufs};
      ULONG attrs = 0;
      // Set by SchannelHandshake after SEC_I_INCOMPLETE_CREDENTIALS, so the retry proceeds without
      // a client certificate.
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
      // SECBUFFER_EXTRA counts the tail of `input` the call did not use; Advance erases everything
      // before it.
      if (in_bufs[1].BufferType == SECBUFFER_EXTRA) step.unused = in_bufs[1].cbBuffer;
      return step;
    };
  }

  // Checks the certificate and the protocol version of a finished handshake.
  Status Accept() {
    PCCERT_CONTEXT cert = nullptr;
    SECURITY_STATUS ss = QueryContextAttributesW(&context_, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &cert);
    if (ss != SEC_E_OK || cert == nullptr) {
      return MakeError("tls: the server sent no certificate");
    }
    // Called before the version check, so a bad certificate is reported first.
    Status verified = VerifyCertificate(cert, server_name_);
    CertFreeCertificateContext(cert);
    if (verified) return verified;
    // The credentials allow nothing older than TLS 1.2, but not every
    // Schannel honours that.
    SecPkgContext_ConnectionInfo info{};
    ss = QueryContextAttributesW(&context_, SECPKG_ATTR_CONNECTION_INFO, &info);
    if (ss != SEC_E_OK) return MakeError("tls: " + ErrorText(static_cast<int>(ss)));
    // Any protocol bit other than TLS 1.2 or 1.3, whatever Schannel reports, fails.
    if ((info.dwProtocol & (SP_PROT_TLS1_2 | SP_PROT_TLS1_3)) == 0) {
      return MakeError("tls: handshake failed: the server offers no TLS version from 1.2 on");
    }
    ss = QueryContextAttributesW(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_);
    if (ss != SEC_E_OK) return MakeError("tls: " + ErrorText(static_cast<int>(ss)));
    return std::nullopt;
  }

  CredHandle cred_{};
  CtxtHandle context_{};
  bool have_cred_ = false;
  // Becomes true after the first InitializeSecurityContext call; it picks the context form of
  // later calls and guards DeleteSecurityContext and Close.
  bool have_context_ = false;
  std::wstring target_;
  std::string server_name_;
  std::optional<SchannelHandshake> handshake_;
  SecPkgContext_StreamSizes sizes_{};
  std::string in_;   // ciphertext not yet decrypted
  std::string out_;  // ciphertext not yet sent
};

}  // namespace

Result<std::unique_ptr<TlsEngine>> NewTlsEngine(const std::string& server_name) {
  auto engine = std::make_unique<SchannelEngine>();
  // On failure the engine is destroyed, releasing the credentials if they were acquired.
  if (auto st = engine->Start(server_name)) return std::unexpected(*st);
  return engine;
}

}  // namespace platform
