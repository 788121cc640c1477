// The network rules that are not system calls: dialing each address in turn within one time budget, resolving names on a thread of
// their own, waits bound by deadlines, and the pump between the socket and a
// TLS engine. The system calls are in socket_posix.cpp and socket_windows.cpp,
// the engines in tlsEngine_posix.cpp and tlsEngine_windows.cpp.

#include "platform/net.h"

#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/stopDeadline.h"
#include "platform/socketStream.h"

namespace platform {

// Splits the time left evenly over the attempts still to make. With 9 s left and 3 addresses, this
// attempt gets 3 s; if it fails after 1 s, the next gets 8 / 2 = 4 s. The last attempt, or one
// past the deadline, gets the deadline itself.
Deadline AttemptDeadline(Deadline deadline, size_t left) {
  auto now = std::chrono::steady_clock::now();
  if (left <= 1 || deadline <= now) return deadline;
  return now + (deadline - now) / static_cast<int64_t>(left);
}

namespace sock {

std::string AddressText(const Endpoint& endpoint) {
  std::string port = ":" + std::to_string(endpoint.port);
  return endpoint.ipv6 ? "[" + endpoint.ip + "]" + port : endpoint.ip + port;
}

// Waits in slices that end at the next stop check. Returns true when the socket is ready, false
// once the stop-capped deadline has passed, and WaitOnce's error unchanged.
norvex::Result<bool> WaitFor(Handle socket, Wait what, Deadline deadline) {
  for (;;) {
    auto ready = WaitOnce(socket, what, norvex::NextStopCheck(deadline));
    // Only a slice that ended without readiness loops again.
    if (!ready || *ready) return ready;
    if (std::chrono::steady_clock::now() >= norvex::CapByStop(deadline)) return false;
  }
}

namespace {

// A connected socket with reads and writes bound by deadlines. Closes it.
class Connection {
 public:
  // Reads both endpoint texts once, so every later error names the connection even after the
  // socket fails.
  explicit Connection(Handle socket);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // At least one byte, at most `size`; 0 at the end of the stream.
  norvex::Result<size_t> Read(char* data, size_t size, Deadline deadline);
  norvex::Status WriteAll(std::string_view data, Deadline deadline);

  // "read tcp 127.0.0.1:5000->127.0.0.1:25: what".
  norvex::Error OpError(std::string_view op, std::string_view what, int code = 0) const;

 private:
  // Owned by the Connection and closed by its destructor, which is why copying is deleted.
  Handle socket_;
  std::string local_, remote_;
};

// "?" stands for an endpoint the system cannot report, so the error text still forms.
std::string EndpointText(Handle socket, bool peer) {
  auto endpoint = SocketEndpoint(socket, peer);
  return endpoint ? AddressText(*endpoint) : "?";
}

Connection::Connection(Handle socket)
    : socket_(socket), local_(EndpointText(socket, false)), remote_(EndpointText(socket, true)) {}

Connection::~Connection() { Close(socket_); }

norvex::Error Connection::OpError(std::string_view op, std::string_view what, int code) const {
  return norvex::MakeError(
      std::string(op) + " tcp " + local_ + "->" + remote_ + ": " + std::string(what), code);
}

// Receives first and waits only when the socket has nothing. An empty optional means would-block,
// while an engaged 0 is the end of the stream.
norvex::Result<size_t> Connection::Read(char* data, size_t size, Deadline deadline) {
  for (;;) {
    auto n = Receive(socket_, data, size);
    if (!n) return std::unexpected(OpError("read", n.error().message, n.error().code));
    if (*n) return **n;
    auto ready = WaitFor(socket_, Wait::kRead, deadline);
    if (!ready) return std::unexpected(OpError("read", ready.error().message, ready.error().code));
    // false from WaitFor means the deadline passed.
    if (!*ready) return std::unexpected(OpError("read", "i/o timeout"));
  }
}

// A send may take only part of the data, so the rest is kept and sent again once the socket is
// writable.
norvex::Status Connection::WriteAll(std::string_view data, Deadline deadline) {
  while (!data.empty()) {
    auto n = Send(socket_, data.data(), data.size());
    if (!n) return OpError("write", n.error().message, n.error().code);
    if (*n) {
      data.remove_prefix(**n);
      continue;
    }
    auto ready = WaitFor(socket_, Wait::kWrite, deadline);
    if (!ready) return OpError("write", ready.error().message, ready.error().code);
    if (!*ready) return OpError("write", "i/o timeout");
  }
  return std::nullopt;
}

// Moves bytes between the socket and the TLS engine, if any.
class SocketStream final : public Stream {
 public:
  SocketStream(Handle socket, TlsEngineMaker make_engine)
      : connection_(socket), make_engine_(std::move(make_engine)) {}

  // Only a TLS session that has not failed sends a close; after a failure, nothing more is
  // written.
  ~SocketStream() override {
    if (engine_ != nullptr && !failed_) {
      // Best effort close_notify; an expired deadline never waits.
      engine_->Close();
      Flush(Deadline{});
    }
  }

  norvex::Result<size_t> Read(std::span<char> buffer, Deadline deadline) override {
    // Returns 0 without touching the socket, though 0 otherwise means the end of the stream.
    if (buffer.empty()) return 0;
    if (engine_ == nullptr) return connection_.Read(buffer.data(), buffer.size(), deadline);
    // The engine's output is flushed after every step, even while reading, before its result is
    // looked at.
    while (plain_.empty() && !eof_) {
      auto progress = engine_->Read(plain_);
      if (auto st = Flush(deadline)) return std::unexpected(*st);
      if (!progress) return std::unexpected(Failed("read", progress.error()));
      if (*progress == TlsProgress::kClosed) eof_ = true;
      // The peer is read only when the engine produced nothing and asks for more input; any other
      // progress goes round again.
      if (!plain_.empty() || *progress != TlsProgress::kWantRead) continue;
      auto more = ReadMore(deadline);
      if (!more) return std::unexpected(more.error());
      if (!*more) eof_ = true;  // the peer closed the connection
    }
    // Any bytes beyond buffer.size() stay in plain_ for the next Read.
    size_t n = std::min(buffer.size(), plain_.size());
    std::memcpy(buffer.data(), plain_.data(), n);
    plain_.erase(0, n);
    return n;
  }

  norvex::Status Write(std::string_view data, Deadline deadline) override {
    if (engine_ == nullptr) return connection_.WriteAll(data, deadline);
    // The loop ends only when data is empty, which only engine_->Write can bring about.
    while (!data.empty()) {
      auto progress = engine_->Write(data);
      if (auto st = Flush(deadline)) return st;
      if (!progress) return Failed("write", progress.error());
      if (*progress != TlsProgress::kWantRead) continue;
      auto more = ReadMore(deadline);
      if (!more) return more.error();
      // A peer close in the middle of a write is reported as a reset with ECONNRESET.
      if (!*more) return connection_.OpError("write", "connection reset by peer", ECONNRESET);
    }
    return std::nullopt;
  }

  norvex::Status StartTls(const std::string& server_name, Deadline deadline) override {
    if (server_name.empty()) {
      return norvex::MakeError("tls: no server name to verify the certificate against");
    }
    auto engine = make_engine_(server_name);
    if (!engine) return engine.error();
    // Stored before the handshake. A failed handshake sets failed_, so IsTls stays false and the
    // destructor sends no close.
    engine_ = std::move(*engine);
    for (;;) {
      auto progress = engine_->Handshake();
      // Sent even when the handshake failed: the server sees our alert.
      norvex::Status flushed = Flush(deadline);
      if (!progress) return HandshakeFailed(progress.error());
      if (flushed) return HandshakeFailed(*flushed);
      if (*progress == TlsProgress::kDone) return std::nullopt;
      // Progress other than kDone or kWantRead calls Handshake again without reading.
      if (*progress != TlsProgress::kWantRead) continue;
      auto more = ReadMore(deadline);
      if (!more) return HandshakeFailed(more.error());
      if (!*more) {
        return HandshakeFailed(
            norvex::MakeError("tls: handshake failed: connection closed by the server"));
      }
    }
  }

  bool IsTls() const override { return engine_ != nullptr && !failed_; }

 private:
  // Keeps the error as given; only Failed adds the connection's addresses.
  norvex::Error HandshakeFailed(norvex::Error e) {
    failed_ = true;
    return e;
  }

  // Marks the session failed, so IsTls turns false and the destructor sends no close.
  norvex::Error Failed(std::string_view op, const norvex::Error& e) {
    failed_ = true;
    return connection_.OpError(op, e.message, e.code);
  }

  // Sends what the engine has for the peer.
  norvex::Status Flush(Deadline deadline) {
    std::string out = engine_->TakeOutput();
    if (out.empty()) return std::nullopt;
    return connection_.WriteAll(out, deadline);
  }

  // Feeds the engine what the peer sent next. false: the peer closed the
  // connection.
  norvex::Result<bool> ReadMore(Deadline deadline) {
    char buffer[16384];
    auto n = connection_.Read(buffer, sizeof buffer, deadline);
    if (!n) return std::unexpected(n.error());
    if (*n == 0) return false;
    // Only bytes actually received are fed; a 0 read is returned as false instead.
    engine_->Feed(std::string_view(buffer, *n));
    return true;
  }

  Connection connection_;
  TlsEngineMaker make_engine_;
  std::unique_ptr<TlsEngine> engine_;
  bool failed_ = false;
  bool eof_ = false;
  std::string plain_;  // decrypted, not yet read
};

}  // namespace

// The stream takes the socket, and its Connection closes it.
std::unique_ptr<Stream> NewStream(Handle socket, TlsEngineMaker make_engine) {
  return std::make_unique<SocketStream>(socket, std::move(make_engine));
}

}  // namespace sock

namespace {

using norvex::Error;
using norvex::Result;

// The resolver cannot be interrupted, so it runs on a thread of its own that
// is left to finish alone when the time is up.
struct Lookup {
  // Shared by the caller and the resolver thread through a shared_ptr, so it lives until the later
  // of the two is done.
  std::mutex mu;
  std::condition_variable done_cv;
  bool done = false;
  Result<std::vector<sock::Address>> addresses;
};

Result<std::vector<sock::Address>> Resolve(const std::string& host, const std::string& port,
                                           Deadline deadline) {
  auto lookup = std::make_shared<Lookup>();
  // host and port are captured by value because the thread may outlive this call.
  std::thread([lookup, host, port] {
    auto addresses = sock::LookUp(host, port);
    std::lock_guard lock(lookup->mu);
    lookup->addresses = std::move(addresses);
    lookup->done = true;
    lookup->done_cv.notify_all();
  }).detach();

  std::unique_lock lock(lookup->mu);
  // On timeout the thread keeps running; it later stores its result in the shared Lookup, which
  // nobody reads.
  if (!lookup->done_cv.wait_until(lock, deadline, [&] { return lookup->done; })) {
    return norvex::Fail("dial tcp: lookup " + host + ": i/o timeout");
  }
  // The lock is still held, and done is true, so reading the result cannot race with the thread.
  if (!lookup->addresses) {
    const Error& e = lookup->addresses.error();
    return norvex::Fail("dial tcp: lookup " + host + ": " + e.message, e.code);
  }
  return std::move(*lookup->addresses);
}

// Starts a non-blocking connect; when the connect is still pending, waits for the socket and then
// reads its outcome with ConnectError.
Result<sock::Handle> ConnectOne(const sock::Address& address, Deadline deadline) {
  auto fail = [&](std::string_view what, int code) {
    return norvex::Fail(
        "dial tcp " + sock::AddressText(sock::Describe(address)) + ": " + std::string(what), code);
  };
  auto socket = sock::OpenSocket(address);
  if (!socket) return fail("socket: " + socket.error().message, socket.error().code);
  norvex::Status failed;
  auto connected = sock::StartConnect(*socket, address);
  if (!connected) {
    failed = connected.error();
  } else if (!*connected) {
    auto ready = sock::WaitFor(*socket, sock::Wait::kConnect, deadline);
    // A wait that only ran out closes the socket and reports i/o timeout with code 0.
    if (ready && !*ready) {
      sock::Close(*socket);
      return fail("i/o timeout", 0);
    }
    // failed stays empty when ConnectError finds no error.
    failed = ready ? sock::ConnectError(*socket) : norvex::Status(ready.error());
  }
  if (failed) {
    sock::Close(*socket);
    return fail("connect: " + failed->message, failed->code);
  }
  sock::SetNoDelay(*socket);
  return *socket;
}

// Tries each address in turn, each with its share of the time left.
Result<std::unique_ptr<Stream>> ConnectAny(const std::vector<sock::Address>& addresses,
                                           const std::string& host, Deadline deadline) {
  // Keeps the first attempt's error, which is what is reported when every attempt fails.
  std::optional<Error> first;
  for (size_t i = 0; i < addresses.size(); ++i) {
    auto socket = ConnectOne(addresses[i], AttemptDeadline(deadline, addresses.size() - i));
    if (socket) return sock::NewStream(*socket);
    if (!first) first = socket.error();
    // Once the overall deadline has passed, the remaining addresses are not tried.
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
  // Reached only with an empty address list, because any attempt sets first.
  if (!first) return norvex::Fail("dial tcp: lookup " + host + ": no such host");
  return std::unexpected(*first);
}

}  // namespace

Result<std::unique_ptr<Stream>> Dial(const std::string& host, const std::string& port,
                                     std::chrono::milliseconds timeout) {
  sock::Start();
  // A stop already requested shortens the deadline from the start. One deadline covers both the
  // lookup and every connection attempt.
  Deadline deadline = norvex::CapByStop(DeadlineAfter(timeout));
  // The port is checked before any lookup is started.
  if (auto number = ParsePort(port); !number) return std::unexpected(number.error());
  auto addresses = Resolve(host, port, deadline);
  if (!addresses) return std::unexpected(addresses.error());
  return ConnectAny(*addresses, host, deadline);
}

// Takes only numeric addresses, so nothing is resolved. With no hosts, the result is the
// no-such-host text with an empty name.
Result<std::unique_ptr<Stream>> DialAddresses(const std::vector<std::string>& hosts,
                                              const std::string& port,
                                              std::chrono::milliseconds timeout) {
  sock::Start();
  Deadline deadline = norvex::CapByStop(DeadlineAfter(timeout));
  if (auto number = ParsePort(port); !number) return std::unexpected(number.error());
  std::vector<sock::Address> addresses;
  for (const std::string& host : hosts) {
    auto address = sock::NumericAddress(host, port);
    // One address that is not numeric fails the whole call before any connection is tried.
    if (!address) return norvex::Fail("dial tcp: not a numeric address: " + host);
    addresses.push_back(*address);
  }
  return ConnectAny(addresses, hosts.empty() ? std::string() : hosts.front(), deadline);
}

}  // namespace platform
