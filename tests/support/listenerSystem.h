#pragma once
// The system calls under listener.cpp, one set per OS (listener_posix.cpp,
// listener_windows.cpp). Errors are platform::SystemError's.

#include <optional>

#include "base/error.h"
#include "platform/socket.h"

namespace platform::listener {

// Binds the socket to `address` and starts listening.
[[nodiscard]] norvex::Status BindAndListen(sock::Handle socket, const sock::Address& address);
// One accept. nullopt: no connection is waiting. The connection's socket is
// non-blocking and not inherited by child processes.
[[nodiscard]] norvex::Result<std::optional<sock::Handle>> TryAccept(sock::Handle socket);

}  // namespace platform::listener
