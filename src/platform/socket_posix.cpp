/*
 * Implements the socket calls with BSD sockets and poll. Addresses travel as raw sockaddr bytes in
 * Address: FromRaw copies them in, and Raw and Length read them back. Sockets are non-blocking
 * file descriptors held as Handle. A connection is opened with OpenSocket, begun with
 * StartConnect, waited for with WaitOnce and kConnect, and settled with ConnectError. Receive and
 * Send then move data, each reporting a would-block as nullopt. Errors carry the errno number with
 * its lower-cased strerror text.
 */
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/socket.h"

namespace platform::sock {
namespace {

// The byte buffer holds any sockaddr_storage, so FromRaw's copy, capped at that size, always fits.
static_assert(sizeof(Address::bytes) >= sizeof(sockaddr_storage));

// The system's text of an errno with its first letter in lower case, so it
// reads as the end of a sentence: "connection refused".
std::string ErrnoText(int code) {
  std::string text = std::strerror(code);
  // The cast through unsigned char keeps tolower's argument in range; an empty text is returned
  // unchanged.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

norvex::Error SystemError(int code) { return norvex::MakeError(ErrnoText(code), code); }

const sockaddr* Raw(const Address& address) {
  return reinterpret_cast<const sockaddr*>(address.bytes);
}

socklen_t Length(const Address& address) {
  // Any family other than AF_INET gets the IPv6 length.
  return Raw(address)->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

Address FromRaw(const sockaddr* sa, size_t size) {
  Address address;
  // Copies at most a sockaddr_storage; the rest of the buffer stays zero from Address's
  // initializer.
  std::memcpy(address.bytes, sa, std::min(size, sizeof(sockaddr_storage)));
  return address;
}

int FileDescriptor(Handle socket) { return static_cast<int>(socket); }

// Rounded up, so that a wait never ends before its deadline.
int MillisLeft(Deadline deadline) {
  auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // Example: 2.3 ms left becomes 3. A past deadline gives 0, so poll returns at once. The upper
  // clamp keeps the count within int.
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, 1 << 30));
}

}  // namespace

void Start() {}

norvex::Result<std::vector<Address>> LookUp(const std::string& host, const std::string& port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICSERV demands a numeric port. AI_ADDRCONFIG returns a family only when the host has
  // an address of that family configured.
  hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
  addrinfo* result = nullptr;
  // An empty host passes null, which without AI_PASSIVE resolves to the loopback address.
  int rc = getaddrinfo(host.empty() ? nullptr : host.c_str(), port.c_str(), &hints, &result);
  if (rc != 0) {
    // Both not-found codes become the fixed text. EAI_SYSTEM keeps its cause in errno. No error
    // number is attached here.
    return norvex::Fail(rc == EAI_NONAME || rc == EAI_NODATA ? "no such host"
                        : rc == EAI_SYSTEM                   ? ErrnoText(errno)
                                                             : gai_strerror(rc));
  }
  std::vector<Address> out;
  for (addrinfo* ai = result; ai != nullptr; ai = ai->ai_next) {
    // Keeps the resolver's order of addresses.
    out.push_back(FromRaw(ai->ai_addr, ai->ai_addrlen));
  }
  // Frees the list only after every entry has been copied out.
  freeaddrinfo(result);
  return out;
}

std::optional<Address> NumericAddress(const std::string& host, const std::string& port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICHOST makes any name fail instead of reaching the resolver, which is how a
  // non-numeric host comes back as nullopt.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* result = nullptr;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &result) != 0) return std::nullopt;
  // Only the first result is kept.
  Address address = FromRaw(result->ai_addr, result->ai_addrlen);
  freeaddrinfo(result);
  return address;
}

Endpoint Describe(const Address& address) {
  // INET6_ADDRSTRLEN is large enough for both IPv4 and IPv6 text.
  char host[INET6_ADDRSTRLEN] = {};
  const sockaddr* sa = Raw(address);
  if (sa->sa_family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
    return {host, false, ntohs(in->sin_port)};
  }
  // Any address that is not AF_INET is read as sockaddr_in6.
  auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
  inet_ntop(AF_INET6, &in6->sin6_addr, host, sizeof host);
  return {host, true, ntohs(in6->sin6_port)};
}

std::optional<Endpoint> SocketEndpoint(Handle socket, bool peer) {
  sockaddr_storage ss{};
  // The length goes in as the buffer size and comes back as the address's size.
  socklen_t len = sizeof ss;
  auto* sa = reinterpret_cast<sockaddr*>(&ss);
  int rc = peer ? getpeername(FileDescriptor(socket), sa, &len)
                : getsockname(FileDescriptor(socket), sa, &len);
  // For example, asking for the peer of an unconnected socket fails here.
  if (rc != 0) return std::nullopt;
  return Describe(FromRaw(sa, len));
}

norvex::Result<Handle> OpenSocket(const Address& address) {
  // Non-blocking and close-on-exec are set in the same call, so a child started by another thread
  // in between cannot inherit the descriptor.
  int fd = ::socket(Raw(address)->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::unexpected(SystemError(errno));
  return static_cast<Handle>(fd);
}

norvex::Result<bool> StartConnect(Handle socket, const Address& address) {
  if (connect(FileDescriptor(socket), Raw(address), Length(address)) == 0) return true;
  // EINPROGRESS is the usual answer of a non-blocking connect that has not finished yet.
  if (errno == EINPROGRESS) return false;
  return std::unexpected(SystemError(errno));
}

norvex::Status ConnectError(Handle socket) {
  int err = 0;
  socklen_t len = sizeof err;
  // Once the connect has finished, SO_ERROR gives its outcome; 0 means connected.
  getsockopt(FileDescriptor(socket), SOL_SOCKET, SO_ERROR, &err, &len);
  if (err == 0) return std::nullopt;
  return SystemError(err);
}

void SetNoDelay(Handle socket) {
  int one = 1;
  // Turns off Nagle's algorithm so that small writes go out at once.
  setsockopt(FileDescriptor(socket), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

void Close(Handle socket) { close(FileDescriptor(socket)); }

norvex::Result<bool> WaitOnce(Handle socket, Wait what, Deadline until) {
  // kConnect waits for writability, as kWrite does. A finished connect, failed or not, makes poll
  // return with the socket ready.
  pollfd p{FileDescriptor(socket), static_cast<short>(what == Wait::kRead ? POLLIN : POLLOUT), 0};
  int rc = poll(&p, 1, MillisLeft(until));
  if (rc > 0) return true;
  // errno is read only when poll returned -1. EINTR counts as not ready, like a timeout.
  if (rc == 0 || errno == EINTR) return false;
  return std::unexpected(SystemError(errno));
}

norvex::Result<std::optional<size_t>> Receive(Handle socket, char* data, size_t size) {
  for (;;) {
    ssize_t n = recv(FileDescriptor(socket), data, size, 0);
    if (n >= 0) return static_cast<size_t>(n);
    // An interrupted recv has taken no data, so it is simply tried again.
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return std::nullopt;
    return std::unexpected(SystemError(errno));
  }
}

norvex::Result<std::optional<size_t>> Send(Handle socket, const char* data, size_t size) {
  for (;;) {
    // MSG_NOSIGNAL: a peer that went away is an error, not a SIGPIPE.
    ssize_t n = send(FileDescriptor(socket), data, size, MSG_NOSIGNAL);
    if (n >= 0) return static_cast<size_t>(n);
    // An interrupted send has sent nothing, so it is simply tried again.
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return std::nullopt;
    return std::unexpected(SystemError(errno));
  }
}

}  // namespace platform::sock
