// OpenSSL over the portable socket connection (socket.h), through memory
// BIOs: the socket I/O stays ours, so every wait honours the deadline.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>

#include "platform/net.h"
#include "platform/socket.h"

namespace platform {
namespace {

using norvex::Error;
using norvex::MakeError;
using norvex::Result;
using norvex::Status;

// The text of OpenSSL's first queued error, or `fallback`.
std::string OpenSslError(std::string_view fallback) {
  // ERR_get_error removes the oldest entry from this thread's queue, and the clear drops the rest,
  // so the next call starts with an empty queue.
  unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (e == 0) return std::string(fallback);
  const char* reason = ERR_reason_error_string(e);
  return reason ? reason : std::string(fallback);
}

// Until StartTls runs, ssl_ is null and Read/Write use the socket directly. After that, OpenSSL
// takes ciphertext from rbio_ and leaves its output in wbio_, and Pump and FlushTls carry those
// bytes over connection_ within the caller's deadline.
class PosixStream final : public Stream {
 public:
  explicit PosixStream(sock::Handle socket) : connection_(socket) {}
  ~PosixStream() override {
    if (ssl_ != nullptr) {
      // Best effort close_notify; the socket is non-blocking, so this never waits.
      if (SSL_is_init_finished(ssl_) && !tls_failed_ && SSL_shutdown(ssl_) >= 0) FlushTls(Deadline{});
      SSL_free(ssl_);
    }
    if (ctx_ != nullptr) SSL_CTX_free(ctx_);
  }

  Result<size_t> Read(std::span<char> buffer, Deadline deadline) override {
    // An empty buffer returns 0 without touching TLS, the same value that means end of stream.
    if (buffer.empty()) return 0;
    if (ssl_ == nullptr) return connection_.Read(buffer.data(), buffer.size(), deadline);
    for (;;) {
      ERR_clear_error();
      size_t n = 0;
      // One record can take several socket reads. Each pass either returns data or pumps I/O and
      // tries again.
      int rc = SSL_read_ex(ssl_, buffer.data(), buffer.size(), &n);
      if (rc == 1) return n;
      int err = SSL_get_error(ssl_, rc);
      // ZERO_RETURN is the peer's close_notify, reported as end of stream.
      if (err == SSL_ERROR_ZERO_RETURN) return 0;
      auto more = Pump(err, deadline, "read");
      if (!more) return std::unexpected(more.error());
      if (!*more) return 0;  // the peer closed the connection
    }
  }

  Status Write(std::string_view data, Deadline deadline) override {
    if (ssl_ == nullptr) return connection_.WriteAll(data, deadline);
    while (!data.empty()) {
      ERR_clear_error();
      size_t n = 0;
      int rc = SSL_write_ex(ssl_, data.data(), data.size(), &n);
      // SSL_write_ex can accept only part of data. The records made from that part are sent before
      // the rest is offered, so wbio_ does not grow across chunks.
      if (rc == 1) {
        data.remove_prefix(n);
        if (auto st = FlushTls(deadline)) return st;
        continue;
      }
      auto more = Pump(SSL_get_error(ssl_, rc), deadline, "write");
      if (!more) return more.error();
      // A peer that closes while a write waits for its input is reported as ECONNRESET.
      if (!*more) return connection_.OpError("write", "connection reset by peer", ECONNRESET);
    }
    return std::nullopt;
  }

  Status StartTls(const std::string& server_name, Deadline deadline) override {
    if (server_name.empty()) return MakeError("tls: no server name to verify the certificate against");
    ctx_ = SSL_CTX_new(TLS_client_method());
    if (ctx_ == nullptr) return MakeError("tls: " + OpenSslError("cannot create context"));
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    SSL_CTX_set_max_proto_version(ctx_, TLS1_3_VERSION);
    // SMTP replies are self-delimiting, so a peer that drops the connection
    // without close_notify is an ordinary end of stream.
    SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    if (SSL_CTX_set_default_verify_paths(ctx_) != 1) {
      return MakeError("tls: cannot load trusted root certificates: " + OpenSslError("unknown error"));
    }
    ssl_ = SSL_new(ctx_);
    if (ssl_ == nullptr) return MakeError("tls: " + OpenSslError("cannot create connection"));
    rbio_ = BIO_new(BIO_s_mem());
    wbio_ = BIO_new(BIO_s_mem());
    // With -1 as the EOF return, an empty rbio_ means "retry", not end of file. OpenSSL then
    // reports WANT_READ and Pump reads more from the socket.
    BIO_set_mem_eof_return(rbio_, -1);
    // SSL_set_bio hands both BIOs to ssl_, so the destructor frees only ssl_ and ctx_.
    SSL_set_bio(ssl_, rbio_, wbio_);

    X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
    in6_addr ip{};
    // in6_addr is large enough for either family; only whether the parse succeeds is used.
    bool is_ip = inet_pton(AF_INET, server_name.c_str(), &ip) == 1 ||
                 inet_pton(AF_INET6, server_name.c_str(), &ip) == 1;
    // Without the expected name set, any trusted certificate would pass.
    bool named = false;
    if (is_ip) {
      named = X509_VERIFY_PARAM_set1_ip_asc(param, server_name.c_str()) == 1;
    } else {
      // Wildcards are allowed only as a whole label: "*.example.com" can match, "ab*.example.com"
      // cannot.
      X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      named = X509_VERIFY_PARAM_set1_host(param, server_name.c_str(), server_name.size()) == 1 &&
              SSL_set_tlsext_host_name(ssl_, server_name.c_str()) == 1;
    }
    if (!named) {
      return TlsFailed(
          MakeError("tls: the server name cannot be checked: " + OpenSslError("invalid name")));
    }
    SSL_set_connect_state(ssl_);
    for (;;) {
      ERR_clear_error();
      int rc = SSL_do_handshake(ssl_);
      if (rc == 1) return FlushTls(deadline);
      int err = SSL_get_error(ssl_, rc);
      if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
        auto more = Pump(err, deadline, "read");
        // TlsFailed makes IsTls report false and keeps the destructor from sending close_notify.
        if (!more) return TlsFailed(more.error());
        if (*more) continue;
        FlushTls(deadline);
        return TlsFailed(MakeError("tls: handshake failed: connection closed by the server"));
      }
      // The verify result separates certificate failures from other handshake errors. A name or IP
      // mismatch gets its own message.
      long verify = SSL_get_verify_result(ssl_);
      FlushTls(deadline);  // let the server see our alert
      if (verify == X509_V_ERR_HOSTNAME_MISMATCH || verify == X509_V_ERR_IP_ADDRESS_MISMATCH) {
        return TlsFailed(MakeError("tls: certificate is not valid for " + server_name));
      }
      if (verify != X509_V_OK) {
        return TlsFailed(MakeError(std::string("tls: certificate verification failed: ") +
                                   X509_verify_cert_error_string(verify)));
      }
      return TlsFailed(MakeError("tls: handshake failed: " + OpenSslError("unknown error")));
    }
  }

  bool IsTls() const override { return ssl_ != nullptr && !tls_failed_; }

 private:
  Status TlsFailed(Error e) {
    tls_failed_ = true;
    return e;
  }

  // Sends what TLS has queued for the peer.
  Status FlushTls(Deadline deadline) {
    // BIO_get_mem_data points into wbio_'s own buffer. The reset empties it once the write is
    // done, whether or not the write succeeded.
    char* data = nullptr;
    long pending = BIO_get_mem_data(wbio_, &data);
    if (pending <= 0) return std::nullopt;
    Status st = connection_.WriteAll(std::string_view(data, static_cast<size_t>(pending)), deadline);
    (void)BIO_reset(wbio_);
    return st;
  }

  // Moves bytes between the socket and TLS after an SSL call asked for I/O.
  // false: the peer closed the connection.
  Result<bool> Pump(int ssl_error, Deadline deadline, std::string_view op) {
    if (auto st = FlushTls(deadline)) return std::unexpected(*st);
    // With memory BIOs, the flush above has already drained the output, so the caller just
    // retries.
    if (ssl_error == SSL_ERROR_WANT_WRITE) return true;
    if (ssl_error != SSL_ERROR_WANT_READ) {
      tls_failed_ = true;
      return std::unexpected(connection_.OpError(op, "tls: " + OpenSslError("protocol error")));
    }
    // One pump reads at most 16384 bytes; if a record needs more, OpenSSL asks again with
    // WANT_READ.
    char buffer[16384];
    auto n = connection_.Read(buffer, sizeof buffer, deadline);
    if (!n) return std::unexpected(n.error());
    if (*n == 0) return false;
    BIO_write(rbio_, buffer, static_cast<int>(*n));
    return true;
  }

  sock::Connection connection_;
  SSL_CTX* ctx_ = nullptr;
  SSL* ssl_ = nullptr;
  BIO* rbio_ = nullptr;  // owned by ssl_
  BIO* wbio_ = nullptr;  // owned by ssl_
  bool tls_failed_ = false;
};

}  // namespace

// On POSIX builds every stream made from a socket is a PosixStream.
std::unique_ptr<Stream> sock::NewStream(sock::Handle socket) {
  return std::make_unique<PosixStream>(socket);
}

}  // namespace platform
