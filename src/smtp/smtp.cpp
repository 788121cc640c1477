#include "smtp/smtp.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/net.h"
#include "base/text.h"
#include "base/timeText.h"
#include "smtp/address.h"
#include "base/base64.h"
#include "smtp/heloName.h"
#include "smtp/hmac_md5.h"

namespace smtp {
namespace {

using norvex::Error;
using norvex::MakeError;
using norvex::Result;
using norvex::Status;
using platform::DeadlineAfter;

// Component prefix of the texts that come from this client itself.
constexpr std::string_view kPrefix = "smtp: ";
// The name this client gives in EHLO and HELO unless one is configured.
constexpr std::string_view kLocalName = "localhost";
// A reply longer than this, in all its lines, is no SMTP and would only eat
// memory: the longest real ones (EHLO replies) stay under 1 KiB.
constexpr size_t kMaxReply = 64 * 1024;
// A mechanism needs at most two challenges (LOGIN); a server that keeps
// sending them is not signing anyone in.
constexpr int kMaxChallenges = 4;
// The message text goes out in blocks of this size, each under its own time limit.
constexpr size_t kDataBlock = 64 * 1024;

struct Reply {
  int code = 0;
  std::string text;
};

// One SMTP connection: command lines out, replies in.
class Conn {
 public:
  // `end`: no wait on this connection goes past it.
  Conn(std::unique_ptr<platform::Stream> stream, const Timeouts& timeouts, platform::Deadline end)
      : stream_(std::move(stream)), timeouts_(timeouts), end_(end) {}

  platform::Stream& stream() { return *stream_; }
  // True when bytes past the last reply have arrived already.
  bool HasUnreadData() const { return !buffer_.empty(); }
  // True once a read found the end of the stream.
  bool eof() const { return eof_; }
  // True once reading or writing failed (end of stream, time-out, network):
  // nothing more can be said on this connection.
  bool broken() const { return broken_; }
  // True once a reply was too long to be one: no later reply could be
  // told apart from the rest of it.
  bool overflowed() const { return overflowed_; }

  // Reads one reply. `expect`: 0 any code; 1-9 that class; 10-99 that
  // decade; 100-999 exactly that code.
  Result<Reply> ReadReply(int expect, std::chrono::milliseconds timeout) {
    platform::Deadline deadline = Until(timeout);
    auto first = ReadLine(deadline);
    if (!first) return std::unexpected(first.error());
    auto parsed = ParseLine(*first);
    if (!parsed) return std::unexpected(parsed.error());
    auto [code, more, text] = std::move(*parsed);
    size_t size = first->size();
    while (more) {
      auto line = ReadLine(deadline);
      if (!line) return std::unexpected(line.error());
      size += line->size();
      if (size > kMaxReply) return TooLong();
      auto next = ParseLine(*line);
      if (!next || std::get<0>(*next) != code) {
        // A malformed continuation ends the reply; its line is kept whole.
        text += "\n" + *line;
        break;
      }
      text += "\n" + std::get<2>(*next);
      more = std::get<1>(*next);
    }
    bool ok = expect == 0 || (expect < 10 && code / 100 == expect) ||
              (expect < 100 && expect >= 10 && code / 10 == expect) || code == expect;
    if (!ok) return norvex::Fail(fmt::format("{:03d} {}", code, text));
    return Reply{code, std::move(text)};
  }

  Status Write(std::string_view data, std::chrono::milliseconds timeout) {
    Status st = stream_->Write(data, Until(timeout));
    if (!st) return std::nullopt;
    broken_ = true;
    return Explained(std::move(*st));
  }

  Result<Reply> Cmd(int expect, std::string_view line) { return Cmd(expect, line, timeouts_.reply); }

  Result<Reply> Cmd(int expect, std::string_view line, std::chrono::milliseconds timeout) {
    std::string out(line);
    out += "\r\n";
    if (auto st = Write(out, timeout)) return std::unexpected(*st);
    return ReadReply(expect, timeout);
  }

  const Timeouts& timeouts() const { return timeouts_; }

  // The deadline of a wait. A broken connection gets no more waiting: after a
  // time-out the peer is gone or out of step, and a second wait as long as
  // the first would only hold the delivery twice its limit. What is sent
  // there still goes out when the network takes it at once.
  platform::Deadline Until(std::chrono::milliseconds timeout) const {
    return broken_ ? platform::Deadline{} : std::min(DeadlineAfter(timeout), end_);
  }

 private:
  // A wait that ended at the limit of the whole delivery says so.
  Error Explained(Error error) const {
    if (std::chrono::steady_clock::now() >= end_) {
      error.message += fmt::format(" (a delivery may take {} in all)",
                                   norvex::DurationText(timeouts_.whole));
    }
    return error;
  }

  // The connection is out of step after an oversized reply: nothing more is
  // read or waited for on it.
  Result<Reply> TooLong() {
    broken_ = overflowed_ = true;
    buffer_.clear();
    scanned_ = 0;
    return norvex::Fail(fmt::format("{}reply longer than {} KiB", kPrefix, kMaxReply / 1024));
  }

  Result<std::string> ReadLine(platform::Deadline deadline) {
    for (;;) {
      size_t lf = buffer_.find('\n', scanned_);
      if (lf != std::string::npos) {
        std::string line = buffer_.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        buffer_.erase(0, lf + 1);
        scanned_ = 0;
        return line;
      }
      scanned_ = buffer_.size();
      if (buffer_.size() > kMaxReply) {
        auto too_long = TooLong();
        return std::unexpected(too_long.error());
      }
      char chunk[4096];
      auto n = stream_->Read(chunk, deadline);
      if (!n) {
        broken_ = true;
        return std::unexpected(Explained(n.error()));
      }
      if (*n == 0) {
        eof_ = broken_ = true;
        if (buffer_.empty()) return norvex::Fail("connection closed by the server");
        std::string line = std::move(buffer_);  // a last line without its end
        buffer_.clear();
        scanned_ = 0;
        return line;
      }
      buffer_.append(chunk, *n);
    }
  }

  static Result<std::tuple<int, bool, std::string>> ParseLine(const std::string& line) {
    if (line.size() < 4 || (line[3] != ' ' && line[3] != '-')) {
      return norvex::Fail("short response: " + line);
    }
    int code = 0;
    for (int k = 0; k < 3; ++k) {
      if (line[k] < '0' || line[k] > '9') return norvex::Fail("invalid response code: " + line);
      code = code * 10 + (line[k] - '0');
    }
    if (code < 100) return norvex::Fail("invalid response code: " + line);
    return std::tuple{code, line[3] == '-', line.substr(4)};
  }

  std::unique_ptr<platform::Stream> stream_;
  Timeouts timeouts_;
  platform::Deadline end_;
  std::string buffer_;
  size_t scanned_ = 0;  // bytes of buffer_ known to hold no line feed
  bool eof_ = false;
  bool broken_ = false;
  bool overflowed_ = false;
};

enum class Mechanism { kPlain, kLogin, kCramMd5 };

// The mechanism for the parameters of an AUTH keyword.
Mechanism ChooseMechanism(std::string_view offered) {
  if (offered.find("CRAM-MD5") != std::string_view::npos) return Mechanism::kCramMd5;
  if (offered.find("LOGIN") != std::string_view::npos &&
      offered.find("PLAIN") == std::string_view::npos) {
    return Mechanism::kLogin;
  }
  return Mechanism::kPlain;
}

// An open connection after greeting, EHLO/HELO, STARTTLS and authentication.
struct Session {
  std::unique_ptr<Conn> conn;
  std::map<std::string, std::string> extensions;  // from the last EHLO reply
  std::optional<Error> hello_error;                // EHLO and HELO both failed
  std::string server_name;                         // configured host, brackets removed
  std::string helo;                                // the name given in EHLO and HELO
};

void Quit(Conn& conn) { (void)conn.Cmd(221, "QUIT", conn.timeouts().quit); }

Status Ehlo(Session& s) {
  auto reply = s.conn->Cmd(250, fmt::format("EHLO {}", s.helo));
  if (!reply) return reply.error();
  s.extensions.clear();
  std::string_view text = reply->text;
  size_t lf = text.find('\n');
  while (lf != std::string_view::npos) {
    text.remove_prefix(lf + 1);
    lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    size_t sp = line.find(' ');
    s.extensions[std::string(line.substr(0, sp))] =
        sp == std::string_view::npos ? std::string() : std::string(line.substr(sp + 1));
  }
  return std::nullopt;
}

// The host names that reach this machine without a network on the way.
bool OnThisMachine(std::string_view host) {
  return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

// The initial response of a mechanism, or the refusal of its start.
Result<std::optional<std::string>> StartMechanism(Mechanism mech, const Session& s,
                                                  const DeliverySettings& settings) {
  bool safe = s.conn->stream().IsTls() || OnThisMachine(s.server_name);
  switch (mech) {
    case Mechanism::kPlain:
      // PLAIN's text lacks the "smtp: " prefix LOGIN's has: both stay as they
      // have always read, since log searches match them.
      if (!safe) return norvex::Fail("unencrypted connection");
      return std::string("\0", 1) + settings.username + std::string("\0", 1) + settings.password;
    case Mechanism::kLogin:
      if (!safe) return norvex::Fail(std::string(kPrefix) + "unencrypted connection");
      return std::nullopt;
    case Mechanism::kCramMd5:
      return std::nullopt;
  }
  return std::nullopt;
}

Result<std::string> AnswerChallenge(Mechanism mech, const std::string& challenge,
                                    const DeliverySettings& settings) {
  switch (mech) {
    case Mechanism::kPlain:
      return norvex::Fail("unexpected server challenge");
    case Mechanism::kLogin:
      if (challenge == "Username:") return settings.username;
      if (challenge == "Password:") return settings.password;
      return norvex::Fail(fmt::format("{}unexpected server challenge: {}", kPrefix, challenge));
    case Mechanism::kCramMd5: {
      auto mac = HmacMd5(settings.password, challenge);
      if (!mac) return std::unexpected(mac.error());
      std::string answer = settings.username + " ";
      for (unsigned char b : *mac) answer += fmt::format("{:02x}", b);
      return answer;
    }
  }
  return norvex::Fail("unknown mechanism");
}

constexpr std::string_view MechanismName(Mechanism mech) {
  switch (mech) {
    case Mechanism::kPlain: return "PLAIN";
    case Mechanism::kLogin: return "LOGIN";
    case Mechanism::kCramMd5: return "CRAM-MD5";
  }
  return "";
}

Status Authenticate(Session& s, Mechanism mech, const DeliverySettings& settings) {
  Conn& conn = *s.conn;
  auto initial = StartMechanism(mech, s, settings);
  if (!initial) {
    Quit(conn);
    return initial.error();
  }
  std::string line = fmt::format("AUTH {}", MechanismName(mech));
  if (*initial) line += " " + norvex::Base64Encode(**initial);
  auto reply = conn.Cmd(0, line);
  for (int challenges = 0; reply; ++challenges) {
    if (reply->code == 235) return std::nullopt;
    if (reply->code != 334) {
      // A final refusal closes the exchange; "*" would be a protocol error now.
      Quit(conn);
      return norvex::MakeError(fmt::format("{:03d} {}", reply->code, reply->text));
    }
    auto challenge = norvex::Base64Decode(reply->text);
    auto answer = challenges == kMaxChallenges
                      ? norvex::Fail(fmt::format("{}the server sent more than {} AUTH challenges",
                                                 kPrefix, kMaxChallenges))
                  : challenge ? AnswerChallenge(mech, *challenge, settings)
                              : Result<std::string>(std::unexpected(challenge.error()));
    if (!answer) {
      (void)conn.Cmd(501, "*");  // abandons the exchange the 334 left open
      Quit(conn);
      return answer.error();
    }
    reply = conn.Cmd(0, norvex::Base64Encode(*answer));
  }
  return reply.error();
}

// Where the XOAUTH2 sign-in of one delivery stands.
struct OAuthRound {
  bool fresh = false;  // the kept token was refused: a new one is in use
  std::optional<std::string> fresh_token;
  bool try_new_connection = false;  // the connection ended before the new token was tried
  bool new_connection_tried = false;
};

// The words of an AUTH keyword's parameters include `name`.
bool Offers(std::string_view offered, std::string_view name) {
  while (!offered.empty()) {
    size_t sp = offered.find(' ');
    if (offered.substr(0, sp) == name) return true;
    if (sp == std::string_view::npos) break;
    offered.remove_prefix(sp + 1);
  }
  return false;
}

// One AUTH XOAUTH2 exchange. A refusal comes as a 334 whose text is a
// base64 JSON error, answered with an empty line, then the final reply; its
// error goes into the failure text.
Status SendXoauth2(Conn& conn, const DeliverySettings& settings, const std::string& token,
                   bool& refused, bool& answered) {
  refused = answered = false;
  const std::string initial =
      "user=" + settings.username + "\x01" "auth=Bearer " + token + "\x01\x01";
  auto reply = conn.Cmd(0, "AUTH XOAUTH2 " + norvex::Base64Encode(initial));
  answered = reply.has_value();
  std::string server_error;
  if (reply && reply->code == 334) {
    auto decoded = norvex::Base64Decode(reply->text);
    server_error = norvex::OneLine(decoded ? *decoded : reply->text);
    reply = conn.Cmd(0, "");
  }
  if (!reply) return reply.error();
  if (reply->code == 235) return std::nullopt;
  if (reply->code == 334) {
    (void)conn.Cmd(501, "*");  // a second challenge has no meaning here
  }
  refused = reply->code == 535 || !server_error.empty();
  std::string text = fmt::format("{}the server refused the XOAUTH2 sign-in of {}: {:03d} {}",
                                 kPrefix, norvex::Quote(settings.username), reply->code, reply->text);
  if (!server_error.empty()) text += fmt::format(" (its error: {})", server_error);
  return norvex::MakeError(std::move(text));
}

// The XOAUTH2 sign-in on a session under TLS. A refused kept token is
// replaced by a new one once: on this connection while it is open, else the
// caller opens another.
Status SignInXoauth2(Session& s, const DeliverySettings& settings, OAuthRound& round) {
  Conn& conn = *s.conn;
  if (!conn.stream().IsTls()) {
    Quit(conn);
    return norvex::MakeError(fmt::format(
        "{}the XOAUTH2 sign-in goes only over TLS, and the server offers no STARTTLS: use the "
        "server's port for STARTTLS (587) or TLS (465) in smtp.settings.port",
        kPrefix));
  }
  auto auth = s.extensions.find("AUTH");
  if (auth == s.extensions.end() || !Offers(auth->second, "XOAUTH2")) {
    Quit(conn);
    return norvex::MakeError(fmt::format(
        "{}the server offers no XOAUTH2 sign-in after TLS ({})", kPrefix,
        auth == s.extensions.end() ? std::string("it offers no AUTH at all")
                                   : "it offers AUTH " + auth->second));
  }
  for (;;) {
    BearerToken token;
    if (round.fresh_token) {
      token.value = *round.fresh_token;
    } else {
      auto got = settings.oauth_token(round.fresh);
      if (!got) {
        Quit(conn);
        return got.error();
      }
      token = std::move(*got);
      if (round.fresh) round.fresh_token = token.value;
    }
    bool refused = false, answered = false;
    Status st = SendXoauth2(conn, settings, token.value, refused, answered);
    if (!st) return std::nullopt;
    if (round.fresh && !answered && conn.broken() && !round.new_connection_tried) {
      // The server hung up after refusing the kept token.
      round.try_new_connection = true;
      return st;
    }
    if (!refused || !token.kept || round.fresh) {
      if (!conn.broken()) Quit(conn);
      return st;
    }
    round.fresh = true;
    if (conn.broken()) {
      round.try_new_connection = true;
      return st;
    }
  }
}

// Opens a connection and takes it up to the mail transaction. `mech` holds
// the mechanism chosen on the first connection; a reconnect authenticates
// with it whatever the new AUTH list says.
Result<Session> Open(const DeliverySettings& settings, const Timeouts& timeouts,
                     platform::Deadline end, std::optional<Mechanism>& mech, bool reconnect,
                     OAuthRound& round) {
  // A NUL would cut the name that TLS checks the certificate against.
  for (char c : settings.host) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      return norvex::Fail(fmt::format("{}invalid host {}: control character in host name", kPrefix,
                                      norvex::Quote(settings.host)));
    }
  }
  if (!settings.helo.empty()) {
    if (std::string problem = HeloNameProblem(settings.helo); !problem.empty()) {
      return norvex::Fail(fmt::format("{}invalid HELO name {}: {}", kPrefix,
                                      norvex::Quote(settings.helo), problem));
    }
  }
  // The host as configured may hold an IPv6 address in brackets ("[::1]");
  // the one reading of host and port serves the connection and the name TLS
  // checks.
  auto target = platform::SplitHostPort(fmt::format("{}:{}", settings.host, settings.port));
  if (!target) return norvex::Fail("dial tcp: " + target.error().message);
  const auto& [host, port] = *target;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      end - std::chrono::steady_clock::now());
  auto stream =
      platform::Dial(host, port, std::clamp(left, std::chrono::milliseconds(0), timeouts.connect));
  if (!stream) return std::unexpected(stream.error());
  Session s;
  s.helo = settings.helo.empty() ? std::string(kLocalName) : settings.helo;
  s.server_name = host;
  s.conn = std::make_unique<Conn>(std::move(*stream), timeouts, end);
  Conn& conn = *s.conn;

  if (settings.implicit_tls) {
    if (auto st = conn.stream().StartTls(s.server_name, conn.Until(timeouts.reply))) {
      return std::unexpected(*st);
    }
  }
  if (auto greeting = conn.ReadReply(220, timeouts.reply); !greeting) {
    return std::unexpected(greeting.error());
  }
  if (Status st = Ehlo(s)) {
    if (conn.overflowed()) return std::unexpected(*st);
    s.extensions.clear();
    if (auto helo = conn.Cmd(250, fmt::format("HELO {}", s.helo)); !helo) {
      s.hello_error = helo.error();
      return s;
    }
  }
  if (!settings.implicit_tls && s.extensions.contains("STARTTLS")) {
    if (auto reply = conn.Cmd(220, "STARTTLS"); !reply) return std::unexpected(reply.error());
    // Whatever came in clear after the 220 could pass for a reply under TLS.
    if (conn.HasUnreadData()) {
      return norvex::Fail(std::string(kPrefix) + "unexpected data after the STARTTLS reply");
    }
    if (auto st = conn.stream().StartTls(s.server_name, conn.Until(timeouts.reply))) {
      return std::unexpected(*st);
    }
    if (auto st = Ehlo(s)) return std::unexpected(*st);
  }
  if (settings.oauth_token) {
    if (auto st = SignInXoauth2(s, settings, round)) return std::unexpected(*st);
    return s;
  }
  // With a user name, the password goes out (or a digest of it that can be
  // tried against word lists): to another machine only under TLS. A reply
  // without STARTTLS may be one an attacker on the way stripped it from, and
  // the mail must not go to that attacker unsigned either.
  if (!settings.username.empty() && !conn.stream().IsTls() && !OnThisMachine(s.server_name)) {
    Quit(conn);
    return norvex::Fail(fmt::format(
        "{}the server offers no STARTTLS, and the user name and password go to another machine "
        "only over TLS: nothing was sent (use the server's port for STARTTLS (587) or TLS (465) "
        "in smtp.settings.port)",
        kPrefix));
  }
  if (!reconnect && !settings.username.empty()) {
    if (auto auth = s.extensions.find("AUTH"); auth != s.extensions.end()) {
      mech = ChooseMechanism(auth->second);
    }
  }
  if (mech) {
    // Only a reconnect gets here after a failed HELO; it cannot authenticate.
    if (s.hello_error) return std::unexpected(*s.hello_error);
    if (auto st = Authenticate(s, *mech, settings)) return std::unexpected(*st);
  }
  return s;
}

// The message text for DATA: leading dots doubled, bare line feeds made CR
// LF, a missing last line end added. The terminating "." line is not part.
std::string DotStuff(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32 + 2);
  bool line_start = true;
  char prev = '\0';
  for (char c : text) {
    if (line_start && c == '.') out += '.';
    if (c == '\n' && prev != '\r') out += '\r';
    out += c;
    line_start = c == '\n';
    prev = c;
  }
  if (text.empty() || !line_start) {  // an empty text, too, gets its line end
    if (prev != '\r') out += '\r';
    out += '\n';
  }
  return out;
}

struct Envelope {
  std::string from;
  std::vector<std::string> to;
};

Result<std::string> EnvelopeAddress(const std::string& value) {
  auto address = ParseMailbox(value);
  if (!address) {
    return norvex::Fail(
        fmt::format("{}invalid address {}: {}", kPrefix, norvex::Quote(value), address.error().message));
  }
  return address;
}

Result<Envelope> MakeEnvelope(const Message& message) {
  Envelope envelope;
  auto from = EnvelopeAddress(message.from);
  if (!from) return std::unexpected(from.error());
  envelope.from = std::move(*from);
  for (const std::string& value : message.to) {
    auto to = EnvelopeAddress(value);
    if (!to) return std::unexpected(to.error());
    if (std::find(envelope.to.begin(), envelope.to.end(), *to) == envelope.to.end()) {
      envelope.to.push_back(std::move(*to));
    }
  }
  return envelope;
}

// The SIZE an EHLO reply advertises; 0 for none or no fixed limit.
int64_t SizeLimit(const Session& s) {
  auto size = s.extensions.find("SIZE");
  if (size == s.extensions.end()) return 0;
  int64_t limit = 0;
  const std::string& text = size->second;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), limit);
  return ec == std::errc() && end == text.data() + text.size() && limit > 0 ? limit : 0;
}

// A refusal of the message for its size: 552 (exceeded storage allocation)
// or the enhanced code 5.3.4 (message too big for system), in the reply
// text "552 5.3.4 Error: message file too big" as servers write it.
bool TooBigRefusal(const Error& error) {
  std::string_view text = error.message;
  return text.starts_with("552 ") || (text.starts_with("5") && text.substr(3).starts_with(" 5.3.4"));
}

Status MailFrom(Session& s, const std::string& from, Delivery& delivery) {
  std::string line = fmt::format("MAIL FROM:<{}>", from);
  if (s.extensions.contains("8BITMIME")) line += " BODY=8BITMIME";
  if (s.extensions.contains("SMTPUTF8")) line += " SMTPUTF8";
  auto reply = s.conn->Cmd(250, line);
  if (!reply) {
    delivery.too_big = TooBigRefusal(reply.error());
    return reply.error();
  }
  return std::nullopt;
}

// The transaction from the envelope on. `s` may be replaced by a new
// connection when the server closes the first one at MAIL FROM.
Status Transaction(Session& s, const Message& message, const DeliverySettings& settings,
                   Delivery& delivery, platform::Deadline end, std::optional<Mechanism>& mech,
                   OAuthRound& round) {
  const Timeouts& timeouts = delivery.timeouts;
  auto envelope = MakeEnvelope(message);
  if (!envelope) return envelope.error();
  if (s.hello_error) return s.hello_error;

  // A server that states its limit is spared a message it would refuse
  // only after taking all of it.
  std::string data = DotStuff(message.text);
  delivery.size_limit = SizeLimit(s);
  if (delivery.size_limit > 0 && static_cast<int64_t>(data.size()) > delivery.size_limit) {
    delivery.too_big = true;
    return norvex::MakeError(fmt::format("{}the message has {} bytes, more than the {} the server takes",
                                         kPrefix, data.size(), delivery.size_limit));
  }

  if (auto st = MailFrom(s, envelope->from, delivery)) {
    if (!s.conn->eof()) return st;
    // Servers drop idle or overloaded connections here; one fresh
    // connection is worth a try, more would only hammer a failing server.
    auto again = Open(settings, timeouts, end, mech, /*reconnect=*/true, round);
    if (!again) return st;
    s = std::move(*again);
    if (s.hello_error) return s.hello_error;
    if (auto st2 = MailFrom(s, envelope->from, delivery)) return st2;
  }
  Conn& conn = *s.conn;
  for (const std::string& to : envelope->to) {
    if (auto reply = conn.Cmd(25, fmt::format("RCPT TO:<{}>", to)); !reply) return reply.error();
  }
  if (auto reply = conn.Cmd(354, "DATA"); !reply) return reply.error();

  std::string_view rest = data;
  Status write_error;
  while (!rest.empty() && !write_error) {
    std::string_view block = rest.substr(0, kDataBlock);
    rest.remove_prefix(block.size());
    write_error = conn.Write(block, timeouts.data_block);
  }
  if (write_error) {
    (void)conn.Write(".\r\n", timeouts.data_block);
    return write_error;
  }
  if (auto st = conn.Write(".\r\n", timeouts.data_block)) return st;
  if (auto reply = conn.ReadReply(250, timeouts.final_reply); !reply) {
    delivery.too_big = TooBigRefusal(reply.error());
    return reply.error();
  }
  if (delivery.accepted) delivery.accepted();
  return std::nullopt;
}

}  // namespace

size_t WireSize(const Message& message) { return DotStuff(message.text).size(); }

norvex::Status DeliverMessage(const DeliverySettings& settings, const Message& message,
                              const Timeouts& timeouts) {
  Delivery delivery{.timeouts = timeouts};
  return DeliverMessage(settings, message, delivery);
}

norvex::Status DeliverMessage(const DeliverySettings& settings, const Message& message,
                              Delivery& delivery) {
  delivery.size_limit = 0;
  delivery.too_big = false;
  const Timeouts& timeouts = delivery.timeouts;
  const platform::Deadline end = DeadlineAfter(timeouts.whole);
  std::optional<Mechanism> mech;
  OAuthRound round;
  auto session = Open(settings, timeouts, end, mech, /*reconnect=*/false, round);
  if (!session && round.try_new_connection) {
    // The server hung up on the refused kept token; the new one gets a new
    // connection.
    round.try_new_connection = false;
    round.new_connection_tried = true;
    session = Open(settings, timeouts, end, mech, /*reconnect=*/false, round);
  }
  if (!session) return session.error();
  Status status = Transaction(*session, message, settings, delivery, end, mech, round);
  // After a failed EHLO and HELO there is no session to end politely; after
  // a network failure or time-out nobody would answer QUIT.
  if (!session->hello_error && !session->conn->broken()) Quit(*session->conn);
  if (!status) return std::nullopt;
  // "email 1": the number of the message in this delivery, always the one;
  // the text stays as monitoring rules match it.
  return norvex::WrapError(
      fmt::format("{}could not send email 1: {}", kPrefix, status->message), *status);
}

}  // namespace smtp
