#pragma once
// What net.cpp makes over the socket calls of socket.h, for the other
// network files and the test listener: a socket's address as text, a wait
// with the stop request's limit, and the stream (with TLS) over a socket.

#include <functional>
#include <memory>
#include <string>

#include "base/error.h"
#include "platform/net.h"
#include "platform/socket.h"
#include "platform/tlsEngine.h"

namespace platform::sock {

// "127.0.0.1:25", "[::1]:25".
std::string AddressText(const Endpoint& endpoint);

// Waits until the socket is ready. false: `deadline`, or the limit a stop
// request sets, passed.
[[nodiscard]] norvex::Result<bool> WaitFor(Handle socket, Wait what, Deadline deadline);

using TlsEngineMaker =
    std::function<norvex::Result<std::unique_ptr<TlsEngine>>(const std::string& server_name)>;

// The stream over a connected socket. StartTls puts an engine from
// `make_engine` between the stream and the socket.
std::unique_ptr<Stream> NewStream(Handle socket, TlsEngineMaker make_engine = NewTlsEngine);

}  // namespace platform::sock
