// The network rules that are not system calls: splitting addresses, dialing
// each address in turn within one time budget, resolving names on a thread of
// their own, and waits bound by deadlines. The calls themselves are in
// socket_posix.cpp and socket_windows.cpp.

#include "platform/net.h"

#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/stopDeadline.h"
#include "platform/socket.h"

namespace platform {

norvex::Result<std::pair<std::string, std::string>> SplitHostPort(std::string_view address) {
  auto fail = [&](std::string_view why) {
    return norvex::Fail("address " + std::string(address) + ": " + std::string(why));
  };
  size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return fail("missing port in address");
  std::string_view host;
  size_t j = 0, k = 0;  // no '[' before j, no ']' before k
  if (address.front() == '[') {
    size_t end = address.find(']');
    if (end == std::string_view::npos) return fail("missing ']' in address");
    if (end + 1 == address.size()) return fail("missing port in address");
    if (end + 1 != colon) {
      return fail(address[end + 1] == ':' ? "too many colons in address"
                                          : "missing port in address");
    }
    host = address.substr(1, end - 1);
    j = 1;
    k = end + 1;
  } else {
    host = address.substr(0, colon);
    if (host.find(':') != std::string_view::npos) return fail("too many colons in address");
  }
  if (address.find('[', j) != std::string_view::npos) return fail("unexpected '[' in address");
  if (address.find(']', k) != std::string_view::npos) return fail("unexpected ']' in address");
  return std::pair{std::string(host), std::string(address.substr(colon + 1))};
}

norvex::Result<unsigned> ParsePort(const std::string& port) {
  unsigned number = 0;
  auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (port.empty() || ec != std::errc() || end != port.data() + port.size() || number > 65535)
    return norvex::Fail("dial tcp: address " + port + ": invalid port");
  return number;
}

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

norvex::Result<bool> WaitFor(Handle socket, Wait what, Deadline deadline) {
  for (;;) {
    auto ready = WaitOnce(socket, what, norvex::NextStopCheck(deadline));
    if (!ready || *ready) return ready;
    if (std::chrono::steady_clock::now() >= norvex::CapByStop(deadline)) return false;
  }
}

namespace {

std::string EndpointText(Handle socket, bool peer) {
  auto endpoint = SocketEndpoint(socket, peer);
  return endpoint ? AddressText(*endpoint) : "?";
}

}  // namespace

Connection::Connection(Handle socket)
    : socket_(socket), local_(EndpointText(socket, false)), remote_(EndpointText(socket, true)) {}

Connection::~Connection() { Close(socket_); }

norvex::Error Connection::OpError(std::string_view op, std::string_view what, int code) const {
  return norvex::MakeError(
      std::string(op) + " tcp " + local_ + "->" + remote_ + ": " + std::string(what), code);
}

norvex::Result<size_t> Connection::Read(char* data, size_t size, Deadline deadline) {
  for (;;) {
    auto n = Receive(socket_, data, size);
    if (!n) return std::unexpected(OpError("read", n.error().message, n.error().code));
    if (*n) return **n;
    auto ready = WaitFor(socket_, Wait::kRead, deadline);
    if (!ready) return std::unexpected(OpError("read", ready.error().message, ready.error().code));
    if (!*ready) return std::unexpected(OpError("read", "i/o timeout"));
  }
}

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

}  // namespace sock

namespace {

using norvex::Error;
using norvex::Result;

// The resolver cannot be interrupted, so it runs on a thread of its own that
// is left to finish alone when the time is up.
struct Lookup {
  std::mutex mu;
  std::condition_variable done_cv;
  bool done = false;
  Result<std::vector<sock::Address>> addresses;
};

Result<std::vector<sock::Address>> Resolve(const std::string& host, const std::string& port,
                                           Deadline deadline) {
  auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, host, port] {
    auto addresses = sock::LookUp(host, port);
    std::lock_guard lock(lookup->mu);
    lookup->addresses = std::move(addresses);
    lookup->done = true;
    lookup->done_cv.notify_all();
  }).detach();

  std::unique_lock lock(lookup->mu);
  if (!lookup->done_cv.wait_until(lock, deadline, [&] { return lookup->done; })) {
    return norvex::Fail("dial tcp: lookup " + host + ": i/o timeout");
  }
  if (!lookup->addresses) {
    const Error& e = lookup->addresses.error();
    return norvex::Fail("dial tcp: lookup " + host + ": " + e.message, e.code);
  }
  return std::move(*lookup->addresses);
}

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
    if (ready && !*ready) {
      sock::Close(*socket);
      return fail("i/o timeout", 0);
    }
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
  std::optional<Error> first;
  for (size_t i = 0; i < addresses.size(); ++i) {
    auto socket = ConnectOne(addresses[i], AttemptDeadline(deadline, addresses.size() - i));
    if (socket) return sock::NewStream(*socket);
    if (!first) first = socket.error();
    if (std::chrono::steady_clock::now() >= deadline) break;
  }
  if (!first) return norvex::Fail("dial tcp: lookup " + host + ": no such host");
  return std::unexpected(*first);
}

}  // namespace

Result<std::unique_ptr<Stream>> Dial(std::string_view address, std::chrono::milliseconds timeout) {
  sock::Start();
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
  sock::Start();
  Deadline deadline = norvex::CapByStop(DeadlineAfter(timeout));
  if (auto number = ParsePort(port); !number) return std::unexpected(number.error());
  std::vector<sock::Address> addresses;
  for (const std::string& host : hosts) {
    auto address = sock::NumericAddress(host, port);
    if (!address) return norvex::Fail("dial tcp: not a numeric address: " + host);
    addresses.push_back(*address);
  }
  return ConnectAny(addresses, hosts.empty() ? std::string() : hosts.front(), deadline);
}

}  // namespace platform
