/*
 * Implements the socket calls with Winsock. Addresses travel as sockaddr bytes in Address, and
 * Handle carries a SOCKET that Socket converts back. Winsock must be started before any other
 * call, and Start does so only on its first call. Waits use select, adding the exception set for
 * connects. Errors carry the Winsock number with the system's text.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/platform.h"
#include "platform/socket.h"
#include "platform/utf16_windows.h"

namespace platform::sock {
namespace {

static_assert(sizeof(Address::bytes) >= sizeof(sockaddr_storage));
// Handle must be wide enough for a SOCKET, which is pointer-sized on 64-bit Windows.
static_assert(sizeof(Handle) >= sizeof(SOCKET));

norvex::Error SystemError(int code) { return norvex::MakeError(ErrorText(code), code); }

const sockaddr* Raw(const Address& address) {
  return reinterpret_cast<const sockaddr*>(address.bytes);
}

Address FromRaw(const sockaddr* sa, size_t size) {
  Address address;
  std::memcpy(address.bytes, sa, std::min(size, sizeof(sockaddr_storage)));
  return address;
}

SOCKET Socket(Handle socket) { return static_cast<SOCKET>(socket); }

}  // namespace

void Start() {
  static std::once_flag once;
  // Requests Winsock 2.2; call_once lets concurrent first callers start it only once.
  std::call_once(once, [] {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  });
}

norvex::Result<std::vector<Address>> LookUp(const std::string& host, const std::string& port) {
  ADDRINFOW hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICSERV demands a numeric port. No AI_ADDRCONFIG is set here.
  hints.ai_flags = AI_NUMERICSERV;
  ADDRINFOW* result = nullptr;
  std::wstring whost = Widen(host), wport = Widen(port);
  // An empty host is looked up as localhost, since GetAddrInfoW is given a name in its place.
  int rc = GetAddrInfoW(host.empty() ? L"localhost" : whost.c_str(), wport.c_str(), &hints, &result);
  if (rc != 0) {
    // Both not-found codes become the fixed text; other codes keep the system's text. Every error
    // keeps its Winsock number.
    return norvex::Fail(rc == WSAHOST_NOT_FOUND || rc == WSANO_DATA ? "no such host" : ErrorText(rc),
                        rc);
  }
  std::vector<Address> out;
  for (ADDRINFOW* ai = result; ai != nullptr; ai = ai->ai_next) {
    out.push_back(FromRaw(ai->ai_addr, ai->ai_addrlen));
  }
  FreeAddrInfoW(result);
  return out;
}

std::optional<Address> NumericAddress(const std::string& host, const std::string& port) {
  ADDRINFOW hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  ADDRINFOW* result = nullptr;
  std::wstring whost = Widen(host), wport = Widen(port);
  // AI_NUMERICHOST turns any name into a failure and so into nullopt; only the first result is
  // kept.
  if (GetAddrInfoW(whost.c_str(), wport.c_str(), &hints, &result) != 0) return std::nullopt;
  Address address = FromRaw(result->ai_addr, result->ai_addrlen);
  FreeAddrInfoW(result);
  return address;
}

Endpoint Describe(const Address& address) {
  wchar_t host[INET6_ADDRSTRLEN] = {};
  const sockaddr* sa = Raw(address);
  if (sa->sa_family == AF_INET) {
    auto* in = reinterpret_cast<const sockaddr_in*>(sa);
    InetNtopW(AF_INET, &in->sin_addr, host, INET6_ADDRSTRLEN);
    // The wide text is narrowed for the portable Endpoint.
    return {Narrow(host), false, ntohs(in->sin_port)};
  }
  auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
  InetNtopW(AF_INET6, &in6->sin6_addr, host, INET6_ADDRSTRLEN);
  return {Narrow(host), true, ntohs(in6->sin6_port)};
}

std::optional<Endpoint> SocketEndpoint(Handle socket, bool peer) {
  sockaddr_storage ss{};
  // Winsock takes the length as an int, in as the buffer size and out as the address's size.
  int len = sizeof ss;
  auto* sa = reinterpret_cast<sockaddr*>(&ss);
  int rc = peer ? getpeername(Socket(socket), sa, &len) : getsockname(Socket(socket), sa, &len);
  if (rc != 0) return std::nullopt;
  return Describe(FromRaw(sa, static_cast<size_t>(len)));
}

norvex::Result<Handle> OpenSocket(const Address& address) {
  // WSA_FLAG_NO_HANDLE_INHERIT keeps the socket out of child processes; non-blocking mode has no
  // flag here and is set next.
  SOCKET s = WSASocketW(Raw(address)->sa_family, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                        WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return std::unexpected(SystemError(WSAGetLastError()));
  u_long nonblocking = 1;
  // FIONBIO with a nonzero value turns on non-blocking mode.
  ioctlsocket(s, FIONBIO, &nonblocking);
  return static_cast<Handle>(s);
}

norvex::Result<bool> StartConnect(Handle socket, const Address& address) {
  int len = Raw(address)->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  if (connect(Socket(socket), Raw(address), len) == 0) return true;
  int err = WSAGetLastError();
  // WSAEWOULDBLOCK is Winsock's answer for a connect still under way.
  if (err == WSAEWOULDBLOCK) return false;
  return std::unexpected(SystemError(err));
}

norvex::Status ConnectError(Handle socket) {
  int err = 0;
  int len = sizeof err;
  // SO_ERROR takes its buffer as char* on Winsock; 0 means the connect succeeded.
  getsockopt(Socket(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len);
  if (err == 0) return std::nullopt;
  return SystemError(err);
}

void SetNoDelay(Handle socket) {
  BOOL one = TRUE;
  setsockopt(Socket(socket), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one),
             sizeof one);
}

void Close(Handle socket) { closesocket(Socket(socket)); }

norvex::Result<bool> WaitOnce(Handle socket, Wait what, Deadline until) {
  auto left =
      std::chrono::ceil<std::chrono::microseconds>(until - std::chrono::steady_clock::now());
  // Rounded up so the wait never ends early, and clamped to 2^40 µs. Example: 1.5 s left gives tv
  // of 1 s and 500000 µs.
  int64_t us = std::clamp<int64_t>(left.count(), 0, int64_t{1} << 40);
  timeval tv{static_cast<long>(us / 1'000'000), static_cast<long>(us % 1'000'000)};
  fd_set ready, failed;
  FD_ZERO(&ready);
  FD_ZERO(&failed);
  FD_SET(Socket(socket), &ready);
  FD_SET(Socket(socket), &failed);
  // A connect that fails shows in the exception set, not as writable.
  const bool read = what == Wait::kRead;
  // Winsock ignores select's first argument. kRead watches readability, while kWrite and kConnect
  // watch writability. kConnect also watches the exception set, so a refused connect ends the wait
  // as ready and ConnectError then reports why.
  int rc = select(0, read ? &ready : nullptr, read ? nullptr : &ready,
                  what == Wait::kConnect ? &failed : nullptr, &tv);
  if (rc > 0) return true;
  if (rc == 0) return false;
  int err = WSAGetLastError();
  // An interrupted select counts as not ready, like a timeout.
  if (err == WSAEINTR) return false;
  return std::unexpected(SystemError(err));
}

norvex::Result<std::optional<size_t>> Receive(Handle socket, char* data, size_t size) {
  // recv takes an int length, so a request above 2^30 bytes reads at most that many.
  int n = recv(Socket(socket), data, static_cast<int>(std::min<size_t>(size, 1 << 30)), 0);
  if (n >= 0) return static_cast<size_t>(n);
  int err = WSAGetLastError();
  if (err == WSAEWOULDBLOCK) return std::nullopt;
  return std::unexpected(SystemError(err));
}

norvex::Result<std::optional<size_t>> Send(Handle socket, const char* data, size_t size) {
  // send takes an int length, so at most 2^30 bytes go out per call and the count returned tells
  // how many did.
  int n = send(Socket(socket), data, static_cast<int>(std::min<size_t>(size, 1 << 30)), 0);
  if (n >= 0) return static_cast<size_t>(n);
  int err = WSAGetLastError();
  if (err == WSAEWOULDBLOCK) return std::nullopt;
  return std::unexpected(SystemError(err));
}

}  // namespace platform::sock
