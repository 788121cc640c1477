/*
 * Gives the fuzz build a fake network in which Dial ignores its arguments and returns a stream
 * reading one shared script. Each Read consumes at most chunk_size bytes, so all streams continue
 * the same script and read 0 once it is empty. Writes are dropped, and StartTls only marks TLS.
 */
#include "fakeNet.h"

#include <algorithm>

#include "platform/net.h"

namespace fuzz {
namespace {

std::string_view script;
size_t chunk_size = 1;

class ScriptStream : public platform::Stream {
 public:
  norvex::Result<size_t> Read(std::span<char> buffer, platform::Deadline) override {
    const size_t n = std::min({buffer.size(), chunk_size, script.size()});
    std::copy_n(script.data(), n, buffer.data());
    script.remove_prefix(n);
    return n;
  }
  norvex::Status Write(std::string_view, platform::Deadline) override { return std::nullopt; }
  norvex::Status StartTls(const std::string&, platform::Deadline) override {
    tls_ = true;
    return std::nullopt;
  }
  bool IsTls() const override { return tls_; }

 private:
  bool tls_ = false;
};

}  // namespace

void SetServerScript(std::string_view bytes, size_t chunk) {
  script = bytes;
  // A chunk of 0 becomes 1, so each read still consumes script bytes.
  chunk_size = std::max<size_t>(chunk, 1);
}

}  // namespace fuzz

namespace platform {

norvex::Result<std::unique_ptr<Stream>> Dial(const std::string&, const std::string&,
                                             std::chrono::milliseconds) {
  return std::make_unique<fuzz::ScriptStream>();
}

}  // namespace platform
