#include "tlsServer.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <cstdio>
#include <stdexcept>

namespace smtp_test {
namespace {

struct Identity {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

// One self-signed certificate for 127.0.0.1, made once.
const Identity& TestIdentity() {
  // Built once, on first use; C++ makes this static initialisation thread-safe.
  static Identity id = [] {
    Identity made;
    made.key = EVP_RSA_gen(2048);
    made.cert = X509_new();
    // Version value 2 is X.509 v3, which the extensions below need.
    X509_set_version(made.cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made.cert), 1);
    // Valid from an hour ago to a day ahead, so small clock differences do not matter.
    X509_gmtime_adj(X509_getm_notBefore(made.cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made.cert), 86400);
    X509_set_pubkey(made.cert, made.key);
    X509_NAME* name = X509_get_subject_name(made.cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Fake Peer"), -1, -1, 0);
    // Issuer equals subject: the certificate is self-signed.
    X509_set_issuer_name(made.cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, made.cert, made.cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      X509_add_ext(made.cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    if (!X509_sign(made.cert, made.key, EVP_sha256())) throw std::runtime_error("X509_sign");
    return made;
  }();
  return id;
}

class TlsServerStream final : public platform::Stream {
 public:
  explicit TlsServerStream(std::unique_ptr<platform::Stream> plain) : plain_(std::move(plain)) {
    // One context for all streams, built on the first construction.
    static SSL_CTX* ctx = [] {
      SSL_CTX* c = SSL_CTX_new(TLS_server_method());
      SSL_CTX_use_certificate(c, TestIdentity().cert);
      SSL_CTX_use_PrivateKey(c, TestIdentity().key);
      return c;
    }();
    ssl_ = SSL_new(ctx);
    in_ = BIO_new(BIO_s_mem());
    out_ = BIO_new(BIO_s_mem());
    // ssl_ takes ownership of both BIOs, so SSL_free in the destructor frees them too.
    SSL_set_bio(ssl_, in_, out_);
    SSL_set_accept_state(ssl_);
  }
  ~TlsServerStream() override { SSL_free(ssl_); }

  bool Handshake(platform::Deadline deadline) {
    for (;;) {
      // Each round sends what OpenSSL queued, then reads more ciphertext only when OpenSSL wants
      // input; any other want, a send failure or the end of the stream fails the handshake.
      int r = SSL_do_handshake(ssl_);
      if (!Flush(deadline)) return false;
      if (r == 1) return true;
      if (SSL_get_error(ssl_, r) != SSL_ERROR_WANT_READ || Fill(deadline) <= 0) return false;
    }
  }

  norvex::Result<size_t> Read(std::span<char> buffer, platform::Deadline deadline) override {
    for (;;) {
      size_t n = 0;
      int r = SSL_read_ex(ssl_, buffer.data(), buffer.size(), &n);
      if (r == 1) return n;
      int e = SSL_get_error(ssl_, r);
      if (e == SSL_ERROR_ZERO_RETURN) return size_t{0};
      if (e != SSL_ERROR_WANT_READ) return norvex::Fail("tls server: read failed");
      (void)Flush(deadline);
      int filled = Fill(deadline);
      // The plain stream ended: reported as end of data.
      if (filled == 0) return size_t{0};
      if (filled < 0) return norvex::Fail("tls server: i/o timeout");
    }
  }

  norvex::Status Write(std::string_view data, platform::Deadline deadline) override {
    while (!data.empty()) {
      size_t n = 0;
      if (SSL_write_ex(ssl_, data.data(), data.size(), &n) != 1) {
        return norvex::MakeError("tls server: write failed");
      }
      data.remove_prefix(n);
    }
    if (!Flush(deadline)) return norvex::MakeError("tls server: write failed");
    return std::nullopt;
  }

  norvex::Status StartTls(const std::string&, platform::Deadline) override {
    return norvex::MakeError("already under TLS");
  }
  bool IsTls() const override { return true; }

 private:
  bool Flush(platform::Deadline deadline) {
    char chunk[16384];
    int n;
    while ((n = BIO_read(out_, chunk, sizeof chunk)) > 0) {
      // A non-empty Status from Write is a failure.
      if (plain_->Write(std::string_view(chunk, n), deadline)) return false;
    }
    return true;
  }
  // 1: ciphertext came; 0: the end of the stream; -1: failure.
  int Fill(platform::Deadline deadline) {
    char chunk[16384];
    auto n = plain_->Read(chunk, deadline);
    if (!n) return -1;
    if (*n == 0) return 0;
    // A memory BIO grows as needed, so one write keeps the whole chunk.
    BIO_write(in_, chunk, static_cast<int>(*n));
    return 1;
  }

  std::unique_ptr<platform::Stream> plain_;
  SSL* ssl_ = nullptr;
  BIO* in_ = nullptr;
  BIO* out_ = nullptr;
};

}  // namespace

void TrustTestServer(const std::string& ca_file) {
  FILE* f = std::fopen(ca_file.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write " + ca_file);
  PEM_write_X509(f, TestIdentity().cert);
  std::fclose(f);
  setenv("SSL_CERT_FILE", ca_file.c_str(), 1);
}

std::unique_ptr<platform::Stream> AcceptTls(std::unique_ptr<platform::Stream> plain) {
  auto tls = std::make_unique<TlsServerStream>(std::move(plain));
  if (!tls->Handshake(platform::DeadlineAfter(std::chrono::seconds(20)))) return nullptr;
  return tls;
}

}  // namespace smtp_test
