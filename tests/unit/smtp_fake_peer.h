#pragma once
// A scripted SMTP server on loopback for exact dialogue cases that a real
// server will not produce. Connections are served one after another, each by
// its own script (the last script serves any further ones). Everything the
// client sends is kept in a transcript.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "listener.h"
#include "platform/net.h"

namespace smtp_test {

// Reply actions beyond plain reply lines.
inline constexpr char kClose[] = "<close>";   // hang up without a reply
inline constexpr char kHang[] = "<hang>";     // never answer; wait for the client to go
// In a transcript: the client outlasted a kHang, which gave up waiting.
inline constexpr char kGaveUp[] = "<gave up>";
inline constexpr char kNotTls[] = "<not-tls>";  // after this reply, refuse TLS and keep what comes
inline constexpr char kSilent[] = "<silent>";  // no reply; the next line is served as usual
// After a reply: from then on the peer speaks TLS (PeerScript::start_tls).
inline constexpr char kTls[] = "<tls>";
// Before a reply: it goes out after kLaterPause.
inline constexpr char kLater[] = "<later>";
inline constexpr auto kLaterPause = std::chrono::milliseconds(500);

struct PeerScript {
  std::string greeting = "220 fake.test ESMTP";
  // The EHLO reply, one element per line, codes and separators included.
  std::vector<std::string> ehlo = {"250-fake.test", "250-8BITMIME", "250 SMTPUTF8"};
  // Replies to lines that start with the given text (first match wins; ""
  // matches the empty line only).
  // "{line}" in a reply stands for the line received.
  // A reply may hold several lines separated by "\r\n", and may be one of
  // the actions above or end with "\r\n" + kNotTls (the greeting, too) or
  // "\r\n" + kClose (hang up after the reply).
  std::vector<std::pair<std::string, std::string>> replies;
  // The reply to the message text, given the text as it came over the wire.
  std::function<std::string(const std::string& data)> data_reply = [](const std::string&) {
    return std::string("250 2.0.0 queued");
  };
  // The server side of TLS, for a reply that ends with "\r\n" + kTls.
  std::function<std::unique_ptr<platform::Stream>(std::unique_ptr<platform::Stream>)> start_tls;
};

class FakePeer {
 public:
  explicit FakePeer(std::vector<PeerScript> scripts, bool ipv6 = false)
      : scripts_(std::move(scripts)) {
    auto listener = platform::ListenLoopback(ipv6);
    if (!listener) throw std::runtime_error(listener.error().message);
    listener_ = std::move(*listener);
    thread_ = std::thread([this] { Run(); });
  }
  explicit FakePeer(PeerScript script = {}) : FakePeer(std::vector<PeerScript>{std::move(script)}) {}
  ~FakePeer() { Finish(); }

  int port() const { return listener_->Port(); }

  // Stops accepting and waits for the connections made so far to end.
  void Finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  // Lines received, with "#N" marking the start of connection N (from 1),
  // "<data>" followed by the message text as it came over the wire (still
  // dot-stuffed, CR LF kept, without the terminating line) and "<raw>"
  // followed by bytes taken after kNotTls.
  std::vector<std::string> Transcript() {
    Finish();
    return transcript_;
  }
  int connections() {
    Finish();
    return connections_;
  }

 private:
  static constexpr auto kWait = std::chrono::seconds(20);  // a safety net, never reached in a passing test

  void Run() {
    for (;;) {
      // Once stopped, a connection the client made already is still served.
      const bool last = stop_;
      auto stream = listener_->Accept(
          platform::DeadlineAfter(std::chrono::milliseconds(last ? 0 : 50)));
      if (!stream) {
        if (last) return;
        continue;
      }
      ++connections_;
      transcript_.push_back("#" + std::to_string(connections_));
      const PeerScript& script = scripts_[std::min<size_t>(connections_ - 1, scripts_.size() - 1)];
      Serve(*stream, script);
    }
  }

  bool Send(platform::Stream& s, const std::string& reply) {
    return !s.Write(reply + "\r\n", platform::DeadlineAfter(kWait));
  }

  // Reads one line; false at the end of the stream.
  bool ReadLine(platform::Stream& s, std::string& line) {
    for (;;) {
      size_t lf = buffer_.find('\n');
      if (lf != std::string::npos) {
        line = buffer_.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        buffer_.erase(0, lf + 1);
        return true;
      }
      char chunk[65536];
      auto n = s.Read(chunk, platform::DeadlineAfter(kWait));
      if (!n || *n == 0) return false;
      buffer_.append(chunk, *n);
    }
  }

  // The message text up to the terminating line, bytes as sent.
  bool ReadData(platform::Stream& s, std::string& data) {
    for (;;) {
      if (buffer_.starts_with(".\r\n")) {
        buffer_.erase(0, 3);
        return true;
      }
      size_t end = buffer_.find("\r\n.\r\n");
      if (end != std::string::npos) {
        data = buffer_.substr(0, end + 2);
        buffer_.erase(0, end + 5);
        return true;
      }
      char chunk[65536];
      auto n = s.Read(chunk, platform::DeadlineAfter(kWait));
      if (!n || *n == 0) return false;
      buffer_.append(chunk, *n);
    }
  }

  void WaitForClose(platform::Stream& s, bool record) {
    std::string raw = std::move(buffer_);
    buffer_.clear();
    bool answered = false;
    for (;;) {
      char chunk[4096];
      auto n = s.Read(chunk, platform::DeadlineAfter(kWait));
      if (!n && !record) transcript_.push_back(kGaveUp);
      if (!n || *n == 0) break;
      raw.append(chunk, *n);
      if (record && !answered) {
        // Whatever the client hoped for: a fatal handshake_failure alert.
        answered = !s.Write(std::string("\x15\x03\x03\x00\x02\x02\x28", 7),
                            platform::DeadlineAfter(kWait));
      }
    }
    if (record) {
      transcript_.push_back("<raw>");
      transcript_.push_back(raw);
    }
  }

  void Serve(std::unique_ptr<platform::Stream>& stream, const PeerScript& script) {
    buffer_.clear();
    if (!Reply(*stream, script.greeting)) return;
    std::string line;
    while (ReadLine(*stream, line)) {
      platform::Stream& s = *stream;
      transcript_.push_back(line);
      std::string reply = DefaultReply(line, script);
      for (const auto& [prefix, r] : script.replies) {
        if (prefix.empty() ? line.empty() : line.compare(0, prefix.size(), prefix) == 0) {
          reply = r;
          break;
        }
      }
      if (size_t at = reply.find("{line}"); at != std::string::npos) reply.replace(at, 6, line);
      const std::string tls_suffix = std::string("\r\n") + kTls;
      if (reply.ends_with(tls_suffix)) {
        if (!Send(s, reply.substr(0, reply.size() - tls_suffix.size()))) return;
        transcript_.push_back(kTls);
        stream = script.start_tls(std::move(stream));
        if (!stream) return;
        continue;
      }
      if (!Reply(s, reply)) return;
      if (line == "DATA" && reply.starts_with("354")) {
        std::string data;
        if (!ReadData(s, data)) return;
        transcript_.push_back("<data>");
        transcript_.push_back(data);
        if (!Reply(s, script.data_reply(data))) return;
      }
      if (line == "QUIT") return;
    }
  }

  // Sends `reply` or carries out its action. false: the connection is over.
  bool Reply(platform::Stream& s, const std::string& reply) {
    if (reply.starts_with(kLater)) {
      std::this_thread::sleep_for(kLaterPause);
      return Reply(s, reply.substr(std::string_view(kLater).size()));
    }
    if (reply == kSilent) return true;
    if (reply == kClose) return false;
    if (reply == kHang) {
      WaitForClose(s, false);
      return false;
    }
    if (reply == kNotTls) {
      WaitForClose(s, true);
      return false;
    }
    std::string text = reply;
    if (text.ends_with(std::string("\r\n") + kClose)) {
      Send(s, text.substr(0, text.size() - 2 - std::string(kClose).size()));
      return false;
    }
    bool not_tls = text.ends_with(std::string("\r\n") + kNotTls);
    if (not_tls) text.resize(text.size() - 2 - std::string(kNotTls).size());
    if (!Send(s, text)) return false;
    if (not_tls) {
      WaitForClose(s, true);
      return false;
    }
    return true;
  }

  static std::string DefaultReply(const std::string& line, const PeerScript& script) {
    auto is = [&](std::string_view verb) { return line.starts_with(verb); };
    if (is("EHLO")) {
      std::string r;
      for (const auto& l : script.ehlo) r += (r.empty() ? "" : "\r\n") + l;
      return r;
    }
    if (is("HELO")) return "250 fake.test";
    if (is("MAIL") || is("RCPT") || is("RSET")) return "250 2.1.0 ok";
    if (is("DATA")) return "354 go ahead";
    if (is("QUIT")) return "221 2.0.0 bye";
    if (line == "*") return "501 5.7.0 aborted";
    return "502 5.5.2 not implemented";
  }

  std::vector<PeerScript> scripts_;
  std::unique_ptr<platform::Listener> listener_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::string buffer_;
  std::vector<std::string> transcript_;
  int connections_ = 0;
};

}  // namespace smtp_test
