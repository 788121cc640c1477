#pragma once
// Delivery of one composed message over SMTP: STARTTLS or implicit TLS,
// authentication (PLAIN, LOGIN, CRAM-MD5, or XOAUTH2 with a bearer token),
// envelope and transaction.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/error.h"

namespace smtp {

// An OAuth 2.0 access token, and whether it was kept from an earlier request
// (a refused kept token is worth one new one; a refused new one is not).
struct BearerToken {
  std::string value;
  bool kept = false;
};

struct DeliverySettings {
  std::string host;
  int64_t port = 0;
  std::string username;  // with oauth_token: the mailbox
  std::string password;
  bool implicit_tls = false;
  // The name given in EHLO and HELO: a domain name or an address literal
  // ("[192.0.2.10]", "[IPv6:2001:db8::1]"); empty gives "localhost". Any
  // other text fails the delivery before it connects.
  std::string helo = {};
  // Set: sign in with XOAUTH2 only, and only under TLS; the password is never
  // sent. Called when the sign-in starts; `fresh` asks for a new token.
  std::function<norvex::Result<BearerToken>(bool fresh)> oauth_token = {};
};

// The message as composed: the From and To values as configured (before any
// header encoding), which give the envelope, and the whole message text that
// goes after DATA.
struct Message {
  std::string from;
  std::vector<std::string> to;
  std::string text;
};

// Time limits of one delivery. The defaults are the product's.
struct Timeouts {
  std::chrono::milliseconds connect{10'000};   // connection, name resolution included
  std::chrono::milliseconds reply{300'000};    // each reply (RFC 5321: 5 minutes)
  std::chrono::milliseconds data_block{180'000};    // each block of the message text
  std::chrono::milliseconds final_reply{600'000};   // the reply to the message text
  // The reply to QUIT: its outcome changes nothing, so an accepted message is
  // not held up by a server that stays silent at the end.
  std::chrono::milliseconds quit{5'000};
  // All of the delivery, reconnect included: a server that answers each
  // reply just within its limit still cannot hold a poll longer than this.
  std::chrono::milliseconds whole{600'000};
};

// What a delivery and its caller tell each other besides the message.
struct Delivery {
  Timeouts timeouts = {};
  // Called once the server has accepted the message (its 250 after the
  // text), before QUIT: what the caller records then is not lost to a
  // connection that ends badly or a process stopped during QUIT.
  std::function<void()> accepted = {};
  // Set by the delivery: the SIZE the server advertised in its last EHLO
  // reply (0: none, or no fixed limit), and whether the message was refused
  // for its size (over that SIZE, or a 552 or 5.3.4 refusal).
  int64_t size_limit = 0;
  bool too_big = false;
};

// The size of the message text as it goes after DATA (dot-stuffed, CR LF
// line ends), which is what a server's SIZE limits.
size_t WireSize(const Message& message);

// Delivers `message`. Success means the server accepted it (250 after the
// message text).
[[nodiscard]] norvex::Status DeliverMessage(const DeliverySettings& settings, const Message& message,
                                            Delivery& delivery);
[[nodiscard]] norvex::Status DeliverMessage(const DeliverySettings& settings, const Message& message,
                                            const Timeouts& timeouts = {});

}  // namespace smtp
