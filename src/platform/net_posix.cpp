#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "base/stopDeadline.h"
#include "platform/net.h"

namespace platform {
namespace {

using norvex::Error;
using norvex::MakeError;
using norvex::Result;
using norvex::Status;

// Go-style text of an errno: "connection refused".
std::string ErrnoText(int code) {
  std::string text = std::strerror(code);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string AddressText(const sockaddr* sa) {
  char host[INET6_ADDRSTRLEN] = {};
  int port = 0;
  if (sa->sa_family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
    port = ntohs(in->sin_port);
    return std::string(host) + ":" + std::to_string(port);
  }
  auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
  inet_ntop(AF_INET6, &in6->sin6_addr, host, sizeof host);
  port = ntohs(in6->sin6_port);
  return "[" + std::string(host) + "]:" + std::to_string(port);
}

std::string SocketName(int fd, bool peer) {
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  int rc = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&ss), &len)
                : getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len);
  if (rc != 0) return "?";
  return AddressText(reinterpret_cast<sockaddr*>(&ss));
}

// Rounded up, so that a wait never ends before its deadline.
int MillisLeft(Deadline deadline) {
  auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, 1 << 30));
}

// Waits until `fd` is ready for `events`. false: the deadline, or the limit a
// stop request sets, passed.
Result<bool> WaitFor(int fd, short events, Deadline deadline) {
  for (;;) {
    const Deadline wake = norvex::NextStopCheck(deadline);
    pollfd p{fd, events, 0};
    int rc = poll(&p, 1, MillisLeft(wake));
    if (rc > 0) return true;
    if (rc == 0 && std::chrono::steady_clock::now() >= norvex::CapByStop(deadline)) return false;
    if (rc < 0 && errno != EINTR) return norvex::Fail(ErrnoText(errno), errno);
  }
}

// The text of OpenSSL's first queued error, or `fallback`.
std::string OpenSslError(std::string_view fallback) {
  unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (e == 0) return std::string(fallback);
  const char* reason = ERR_reason_error_string(e);
  return reason ? reason : std::string(fallback);
}

class PosixStream final : public Stream {
 public:
  explicit PosixStream(int fd) : fd_(fd) {
    local_ = SocketName(fd, false);
    remote_ = SocketName(fd, true);
  }
  ~PosixStream() override {
    if (ssl_ != nullptr) {
      // Best effort close_notify; the socket is non-blocking, so this never waits.
      if (SSL_is_init_finished(ssl_) && !tls_failed_ && SSL_shutdown(ssl_) >= 0) FlushTls(Deadline{});
      SSL_free(ssl_);
    }
    if (ctx_ != nullptr) SSL_CTX_free(ctx_);
    close(fd_);
  }

  Result<size_t> Read(std::span<char> buffer, Deadline deadline) override {
    if (buffer.empty()) return 0;
    if (ssl_ == nullptr) return RawRead(buffer.data(), buffer.size(), deadline);
    for (;;) {
      ERR_clear_error();
      size_t n = 0;
      int rc = SSL_read_ex(ssl_, buffer.data(), buffer.size(), &n);
      if (rc == 1) return n;
      int err = SSL_get_error(ssl_, rc);
      if (err == SSL_ERROR_ZERO_RETURN) return 0;
      auto more = Pump(err, deadline, "read");
      if (!more) return std::unexpected(more.error());
      if (!*more) return 0;  // the peer closed the connection
    }
  }

  Status Write(std::string_view data, Deadline deadline) override {
    if (ssl_ == nullptr) return RawWriteAll(data, deadline);
    while (!data.empty()) {
      ERR_clear_error();
      size_t n = 0;
      int rc = SSL_write_ex(ssl_, data.data(), data.size(), &n);
      if (rc == 1) {
        data.remove_prefix(n);
        if (auto st = FlushTls(deadline)) return st;
        continue;
      }
      auto more = Pump(SSL_get_error(ssl_, rc), deadline, "write");
      if (!more) return more.error();
      if (!*more) return OpError("write", "connection reset by peer", ECONNRESET);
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
    // Memory BIOs: the socket I/O stays ours, so writes use MSG_NOSIGNAL and
    // every wait honours the deadline.
    rbio_ = BIO_new(BIO_s_mem());
    wbio_ = BIO_new(BIO_s_mem());
    BIO_set_mem_eof_return(rbio_, -1);
    SSL_set_bio(ssl_, rbio_, wbio_);

    X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
    in6_addr ip{};
    bool is_ip = inet_pton(AF_INET, server_name.c_str(), &ip) == 1 ||
                 inet_pton(AF_INET6, server_name.c_str(), &ip) == 1;
    // Without the expected name set, any trusted certificate would pass.
    bool named = false;
    if (is_ip) {
      named = X509_VERIFY_PARAM_set1_ip_asc(param, server_name.c_str()) == 1;
    } else {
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
        if (!more) return TlsFailed(more.error());
        if (*more) continue;
        FlushTls(deadline);
        return TlsFailed(MakeError("tls: handshake failed: connection closed by the server"));
      }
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
  Error OpError(std::string_view op, std::string_view what, int code = 0) const {
    return MakeError(std::string(op) + " tcp " + local_ + "->" + remote_ + ": " + std::string(what),
                     code);
  }

  Status TlsFailed(Error e) {
    tls_failed_ = true;
    return e;
  }

  Result<size_t> RawRead(char* data, size_t size, Deadline deadline) {
    for (;;) {
      ssize_t n = recv(fd_, data, size, 0);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return std::unexpected(OpError("read", ErrnoText(errno), errno));
      }
      auto ready = WaitFor(fd_, POLLIN, deadline);
      if (!ready) return std::unexpected(OpError("read", ready.error().message, ready.error().code));
      if (!*ready) return std::unexpected(OpError("read", "i/o timeout"));
    }
  }

  Status RawWriteAll(std::string_view data, Deadline deadline) {
    while (!data.empty()) {
      ssize_t n = send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n >= 0) {
        data.remove_prefix(static_cast<size_t>(n));
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return OpError("write", ErrnoText(errno), errno);
      auto ready = WaitFor(fd_, POLLOUT, deadline);
      if (!ready) return OpError("write", ready.error().message, ready.error().code);
      if (!*ready) return OpError("write", "i/o timeout");
    }
    return std::nullopt;
  }

  // Sends what TLS has queued for the peer.
  Status FlushTls(Deadline deadline) {
    char* data = nullptr;
    long pending = BIO_get_mem_data(wbio_, &data);
    if (pending <= 0) return std::nullopt;
    Status st = RawWriteAll(std::string_view(data, static_cast<size_t>(pending)), deadline);
    (void)BIO_reset(wbio_);
    return st;
  }

  // Moves bytes between the socket and TLS after an SSL call asked for I/O.
  // false: the peer closed the connection.
  Result<bool> Pump(int ssl_error, Deadline deadline, std::string_view op) {
    if (auto st = FlushTls(deadline)) return std::unexpected(*st);
    if (ssl_error == SSL_ERROR_WANT_WRITE) return true;
    if (ssl_error != SSL_ERROR_WANT_READ) {
      tls_failed_ = true;
      return std::unexpected(OpError(op, "tls: " + OpenSslError("protocol error")));
    }
    char buffer[16384];
    auto n = RawRead(buffer, sizeof buffer, deadline);
    if (!n) return std::unexpected(n.error());
    if (*n == 0) return false;
    BIO_write(rbio_, buffer, static_cast<int>(*n));
    return true;
  }

  int fd_;
  std::string local_, remote_;
  SSL_CTX* ctx_ = nullptr;
  SSL* ssl_ = nullptr;
  BIO* rbio_ = nullptr;  // owned by ssl_
  BIO* wbio_ = nullptr;  // owned by ssl_
  bool tls_failed_ = false;
};

// getaddrinfo cannot be interrupted, so it runs on a thread of its own that
// is left to finish alone when the time is up.
struct Lookup {
  std::mutex mu;
  std::condition_variable done_cv;
  bool done = false;
  int rc = 0;
  int system_error = 0;  // errno of the lookup thread, for EAI_SYSTEM
  addrinfo* result = nullptr;
  ~Lookup() {
    if (result != nullptr) freeaddrinfo(result);
  }
};

Result<std::vector<sockaddr_storage>> Resolve(const std::string& host, const std::string& port,
                                              Deadline deadline) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
  auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, host, port, hints] {
    addrinfo* result = nullptr;
    int rc = getaddrinfo(host.empty() ? nullptr : host.c_str(), port.c_str(), &hints, &result);
    int system_error = errno;
    std::lock_guard lock(lookup->mu);
    lookup->rc = rc;
    lookup->system_error = system_error;
    lookup->result = result;
    lookup->done = true;
    lookup->done_cv.notify_all();
  }).detach();

  std::unique_lock lock(lookup->mu);
  if (!lookup->done_cv.wait_until(lock, deadline, [&] { return lookup->done; })) {
    return norvex::Fail("dial tcp: lookup " + host + ": i/o timeout");
  }
  if (lookup->rc != 0) {
    std::string why = lookup->rc == EAI_NONAME || lookup->rc == EAI_NODATA ? "no such host"
                      : lookup->rc == EAI_SYSTEM ? ErrnoText(lookup->system_error)
                                                 : gai_strerror(lookup->rc);
    return norvex::Fail("dial tcp: lookup " + host + ": " + why);
  }
  std::vector<sockaddr_storage> out;
  for (addrinfo* ai = lookup->result; ai != nullptr; ai = ai->ai_next) {
    sockaddr_storage ss{};
    std::memcpy(&ss, ai->ai_addr, std::min<size_t>(ai->ai_addrlen, sizeof ss));
    out.push_back(ss);
  }
  return out;
}

Result<int> ConnectOne(const sockaddr_storage& ss, Deadline deadline) {
  auto fail = [&](std::string_view what, int code) {
    return norvex::Fail("dial tcp " + AddressText(reinterpret_cast<const sockaddr*>(&ss)) + ": " +
                            std::string(what),
                        code);
  };
  int fd = socket(ss.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail("socket: " + ErrnoText(errno), errno);
  socklen_t len = ss.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&ss), len) != 0 && errno != EINPROGRESS) {
    int e = errno;
    close(fd);
    return fail("connect: " + ErrnoText(e), e);
  }
  auto ready = WaitFor(fd, POLLOUT, deadline);
  int err = 0;
  socklen_t err_len = sizeof err;
  if (ready && *ready) getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &err_len);
  if (!ready || !*ready || err != 0) {
    close(fd);
    if (!ready) return fail("connect: " + ready.error().message, ready.error().code);
    if (!*ready) return fail("i/o timeout", 0);
    return fail("connect: " + ErrnoText(err), err);
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

class PosixListener final : public Listener {
 public:
  PosixListener(int fd, int port) : fd_(fd), port_(port) {}
  ~PosixListener() override { close(fd_); }
  int Port() const override { return port_; }
  Result<std::unique_ptr<Stream>> Accept(Deadline deadline) override {
    for (;;) {
      int fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd >= 0) return std::make_unique<PosixStream>(fd);
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return norvex::Fail("accept: " + ErrnoText(errno), errno);
      auto ready = WaitFor(fd_, POLLIN, deadline);
      if (!ready) return std::unexpected(ready.error());
      if (!*ready) return norvex::Fail("accept: i/o timeout");
    }
  }

 private:
  int fd_;
  int port_;
};

// Tries each address in turn, each with its share of the time left.
Result<std::unique_ptr<Stream>> ConnectAny(const std::vector<sockaddr_storage>& addresses,
                                           const std::string& host, Deadline deadline) {
  std::optional<Error> first;
  for (size_t i = 0; i < addresses.size(); ++i) {
    auto fd = ConnectOne(addresses[i], AttemptDeadline(deadline, addresses.size() - i));
    if (fd) return std::make_unique<PosixStream>(*fd);
    if (!first) first = fd.error();
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
  if (!first) return norvex::Fail("dial tcp: lookup " + host + ": no such host");
  return std::unexpected(*first);
}

}  // namespace

Result<std::unique_ptr<Stream>> Dial(std::string_view address, std::chrono::milliseconds timeout) {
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
  Deadline deadline = norvex::CapByStop(DeadlineAfter(timeout));
  if (auto number = ParsePort(port); !number) return std::unexpected(number.error());
  std::vector<sockaddr_storage> addresses;
  for (const std::string& host : hosts) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* result = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &result) != 0) {
      return norvex::Fail("dial tcp: not a numeric address: " + host);
    }
    sockaddr_storage ss{};
    std::memcpy(&ss, result->ai_addr, std::min<size_t>(result->ai_addrlen, sizeof ss));
    freeaddrinfo(result);
    addresses.push_back(ss);
  }
  return ConnectAny(addresses, hosts.empty() ? std::string() : hosts.front(), deadline);
}

Result<std::unique_ptr<Listener>> ListenLoopback(bool ipv6) {
  int fd = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return norvex::Fail("listen: " + ErrnoText(errno), errno);
  sockaddr_storage ss{};
  socklen_t len;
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
  if (bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) {
    int e = errno;
    close(fd);
    return norvex::Fail("listen: " + ErrnoText(e), e);
  }
  int port = ipv6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port)
                  : ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  return std::make_unique<PosixListener>(fd, port);
}

}  // namespace platform
