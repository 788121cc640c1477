// The OpenSSL engine, over memory BIOs: the socket I/O stays the pump's, so
// every wait honours the deadline.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/tlsEngine.h"

namespace platform {
namespace {

using norvex::MakeError;
using norvex::Result;
using norvex::Status;

// The text of OpenSSL's first queued error, or `fallback`.
std::string OpenSslError(std::string_view fallback) {
  // ERR_get_error removes the oldest queued error and ERR_clear_error drops the rest, so no stale
  // entry is left for the next call. Handshake, Read and Write also clear the queue before their
  // own OpenSSL call.
  unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (e == 0) return std::string(fallback);
  const char* reason = ERR_reason_error_string(e);
  return reason ? reason : std::string(fallback);
}

// Feed writes the peer's ciphertext into rbio_, where OpenSSL reads it; OpenSSL writes its records
// into wbio_, and TakeOutput drains them. Start must succeed before any other call, which
// NewTlsEngine ensures.
class OpenSslEngine final : public TlsEngine {
 public:
  // SSL_free also frees both BIOs that SSL_set_bio handed to ssl_, so only the context is freed
  // after it.
  ~OpenSslEngine() override {
    if (ssl_ != nullptr) SSL_free(ssl_);
    if (ctx_ != nullptr) SSL_CTX_free(ctx_);
  }

  Status Start(const std::string& server_name) {
    ctx_ = SSL_CTX_new(TLS_client_method());
    if (ctx_ == nullptr) return MakeError("tls: " + OpenSslError("cannot create context"));
    // Only TLS 1.2 and 1.3 are negotiated.
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    SSL_CTX_set_max_proto_version(ctx_, TLS1_3_VERSION);
    // SMTP replies are self-delimiting, so a peer that drops the connection
    // without close_notify is an ordinary end of stream.
    SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // With SSL_VERIFY_PEER and no callback, the handshake fails when the chain does not verify
    // against the roots loaded next.
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    if (SSL_CTX_set_default_verify_paths(ctx_) != 1) {
      return MakeError("tls: cannot load trusted root certificates: " + OpenSslError("unknown error"));
    }
    ssl_ = SSL_new(ctx_);
    if (ssl_ == nullptr) return MakeError("tls: " + OpenSslError("cannot create connection"));
    rbio_ = BIO_new(BIO_s_mem());
    wbio_ = BIO_new(BIO_s_mem());
    // An empty read BIO then reports "retry" rather than end of file, so running out of fed bytes
    // gives SSL_ERROR_WANT_READ and not a failed handshake or read.
    BIO_set_mem_eof_return(rbio_, -1);
    SSL_set_bio(ssl_, rbio_, wbio_);

    X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
    in6_addr ip{};
    // in6_addr is large enough for either family; the bytes are discarded, since only the
    // classification is needed.
    bool is_ip = inet_pton(AF_INET, server_name.c_str(), &ip) == 1 ||
                 inet_pton(AF_INET6, server_name.c_str(), &ip) == 1;
    // Without the expected name set, any trusted certificate would pass.
    bool named = false;
    if (is_ip) {
      // For an address the certificate must list that IP, and no server name indication is sent.
      named = X509_VERIFY_PARAM_set1_ip_asc(param, server_name.c_str()) == 1;
    } else {
      // A wildcard must be a whole label: "*.example.com" can match, "f*.example.com" cannot.
      X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      named = X509_VERIFY_PARAM_set1_host(param, server_name.c_str(), server_name.size()) == 1 &&
              SSL_set_tlsext_host_name(ssl_, server_name.c_str()) == 1;
    }
    if (!named) {
      return MakeError("tls: the server name cannot be checked: " + OpenSslError("invalid name"));
    }
    server_name_ = server_name;
    // The first Handshake call writes the ClientHello into wbio_ and, having nothing fed yet,
    // returns kWantRead.
    SSL_set_connect_state(ssl_);
    return std::nullopt;
  }

  void Feed(std::string_view ciphertext) override {
    BIO_write(rbio_, ciphertext.data(), static_cast<int>(ciphertext.size()));
  }

  std::string TakeOutput() override {
    char* data = nullptr;
    // The count and pointer come without consuming anything; the bytes are copied before BIO_reset
    // empties the buffer.
    long pending = BIO_get_mem_data(wbio_, &data);
    if (pending <= 0) return {};
    std::string out(data, static_cast<size_t>(pending));
    (void)BIO_reset(wbio_);
    return out;
  }

  Result<TlsProgress> Handshake() override {
    ERR_clear_error();
    int rc = SSL_do_handshake(ssl_);
    if (rc == 1) return TlsProgress::kDone;
    int err = SSL_get_error(ssl_, rc);
    if (err == SSL_ERROR_WANT_READ) return TlsProgress::kWantRead;
    if (err == SSL_ERROR_WANT_WRITE) return TlsProgress::kWantWrite;
    // The verification result is consulted only after a failure, to give a precise message; with
    // X509_V_OK the failure came from elsewhere.
    long verify = SSL_get_verify_result(ssl_);
    if (verify == X509_V_ERR_HOSTNAME_MISMATCH || verify == X509_V_ERR_IP_ADDRESS_MISMATCH) {
      return norvex::Fail("tls: certificate is not valid for " + server_name_);
    }
    if (verify != X509_V_OK) {
      return norvex::Fail(std::string("tls: certificate verification failed: ") +
                          X509_verify_cert_error_string(verify));
    }
    return norvex::Fail("tls: handshake failed: " + OpenSslError("unknown error"));
  }

  Result<TlsProgress> Read(std::string& plain) override {
    ERR_clear_error();
    char buffer[16384];
    size_t n = 0;
    // At most 16384 bytes per call, the largest plaintext of one TLS record; the caller calls
    // again for more.
    int rc = SSL_read_ex(ssl_, buffer, sizeof buffer, &n);
    if (rc == 1) {
      plain.append(buffer, n);
      return TlsProgress::kDone;
    }
    return Wanted(SSL_get_error(ssl_, rc));
  }

  Result<TlsProgress> Write(std::string_view& plain) override {
    ERR_clear_error();
    size_t n = 0;
    int rc = SSL_write_ex(ssl_, plain.data(), plain.size(), &n);
    if (rc == 1) {
      plain.remove_prefix(n);
      return TlsProgress::kDone;
    }
    int err = SSL_get_error(ssl_, rc);
    // A peer that has closed makes writing an error rather than kClosed.
    if (err == SSL_ERROR_ZERO_RETURN) return norvex::Fail("tls: " + OpenSslError("protocol error"));
    return Wanted(err);
  }

  void Close() override {
    // Best effort: what cannot be queued at once is not sent.
    if (!SSL_is_init_finished(ssl_) || SSL_shutdown(ssl_) < 0) (void)BIO_reset(wbio_);
  }

 private:
  // Maps SSL_get_error's result for Read and Write; anything not listed becomes an error.
  Result<TlsProgress> Wanted(int ssl_error) {
    switch (ssl_error) {
      case SSL_ERROR_ZERO_RETURN:
        return TlsProgress::kClosed;
      case SSL_ERROR_WANT_READ:
        return TlsProgress::kWantRead;
      case SSL_ERROR_WANT_WRITE:
        return TlsProgress::kWantWrite;
      default:
        return norvex::Fail("tls: " + OpenSslError("protocol error"));
    }
  }

  SSL_CTX* ctx_ = nullptr;
  SSL* ssl_ = nullptr;
  BIO* rbio_ = nullptr;  // owned by ssl_
  BIO* wbio_ = nullptr;  // owned by ssl_
  // Used only in the host name mismatch message.
  std::string server_name_;
};

}  // namespace

Result<std::unique_ptr<TlsEngine>> NewTlsEngine(const std::string& server_name) {
  auto engine = std::make_unique<OpenSslEngine>();
  // On failure the engine is destroyed, freeing whatever Start had already created.
  if (auto st = engine->Start(server_name)) return std::unexpected(*st);
  return engine;
}

}  // namespace platform
