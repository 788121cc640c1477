#pragma once
// The network of the fuzz build: every stream Dial opens reads from one
// shared script of server bytes; what the client writes is dropped.

#include <string_view>

namespace fuzz {

// The bytes the server sends, in reads of at most `chunk` bytes (from 1).
void SetServerScript(std::string_view bytes, size_t chunk);

}  // namespace fuzz
