// The small parts of SMTP delivery: mailbox parsing, quoting, base64,
// HMAC-MD5 and host:port splitting.

#include <gtest/gtest.h>

#include "platform/net.h"
#include "base/text.h"
#include "smtp/address.h"
#include "base/base64.h"
#include "smtp/hmac_md5.h"

namespace {

TEST(SmtpMailbox, AcceptsTheFormsAMailHeaderUses) {
  struct Case { const char* value; const char* address; };
  const Case cases[] = {
      {"admin@example.com", "admin@example.com"},
      {"  admin@example.com  ", "admin@example.com"},
      {"Alice <alice@example.com>", "alice@example.com"},
      {"<alice@example.com>", "alice@example.com"},
      {"\"Ops, Night Shift\" <ops@example.com>", "ops@example.com"},
      {"Dr. J. Doe <jd@example.com>", "jd@example.com"},
      {"bob@example.com (Bob Smith)", "bob@example.com"},
      {"(first) Carol (second) <carol@example.com> (third)", "carol@example.com"},
      {"\"quoted local\"@example.com", "\"quoted local\"@example.com"},
      {"root@[192.0.2.1]", "root@[192.0.2.1]"},
      {"first.last+tag@mail.example.com", "first.last+tag@mail.example.com"},
  };
  for (const auto& c : cases) {
    auto address = smtp::ParseMailbox(c.value);
    ASSERT_TRUE(address) << c.value << ": " << address.error().message;
    EXPECT_EQ(*address, c.address) << c.value;
  }
}

TEST(SmtpMailbox, RefusesWhatNamesNoSingleMailbox) {
  struct Case { const char* value; const char* reason; };
  const Case cases[] = {
      {"", "no address"},
      {"   ", "no address"},
      {"admin", "missing '@' or angle-addr"},
      {"Admin Person", "no angle-addr"},
      {"admin@", "no domain in address"},
      {"Alice <alice@example.com", "unclosed angle-addr"},
      {"a@example.com, b@example.com", "expected single address"},
      {"\"unclosed@example.com", "unclosed quoted-string"},
      {"a@example.com (unclosed", "unclosed comment"},
      {"a..b@example.com", "missing '@' or angle-addr"},
      // What header encoding makes of non-ASCII names and addresses.
      {"=?UTF-8?q?J=C3=B6rg_<j@example.com>?=", "expected single address"},
      {"=?UTF-8?q?j=C3=B6rg@example.com?=", "encoded word in address"},
      {"a@example.com\r\nRCPT TO:<x@example.com>", "expected single address"},
      // No server takes an address outside ASCII as it stands.
      {"j\xc3\xb6rg@example.com", "non-ASCII character in address"},
      {"J\xc3\xb6rg <j@ex\xc3\xa4mple.com>", "non-ASCII character in address"},
  };
  for (const auto& c : cases) {
    auto address = smtp::ParseMailbox(c.value);
    ASSERT_FALSE(address) << c.value << " gave " << *address;
    EXPECT_EQ(address.error().message, c.reason) << c.value;
  }
}

TEST(SmtpMailbox, DisplayNameIsReadWithoutQuotesAndComments) {
  struct Case { const char* value; const char* name; const char* address; };
  const Case cases[] = {
      {"admin@example.com", "", "admin@example.com"},
      {"<alice@example.com>", "", "alice@example.com"},
      {"Contr\xc3\xb4leur RAID <raid@example.com>", "Contr\xc3\xb4leur RAID", "raid@example.com"},
      {"\"M\xc3\xbcller, J\xc3\xb6rg\" <j@example.com>", "M\xc3\xbcller, J\xc3\xb6rg", "j@example.com"},
      {"\"Say \\\"hi\\\"\" <a@example.com>", "Say \"hi\"", "a@example.com"},
      {"(c) Zo\xc3\xab   \"van\" Dijk (d) <z@example.com>", "Zo\xc3\xab van Dijk", "z@example.com"},
  };
  for (const auto& c : cases) {
    auto mailbox = smtp::ParseMailboxParts(c.value);
    ASSERT_TRUE(mailbox) << c.value << ": " << mailbox.error().message;
    EXPECT_EQ(mailbox->name, c.name) << c.value;
    EXPECT_EQ(mailbox->address, c.address) << c.value;
  }
}

TEST(SmtpQuote, EscapesLikeGo) {
  EXPECT_EQ(norvex::Quote(""), "\"\"");
  EXPECT_EQ(norvex::Quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(norvex::Quote("tab\there\r\n"), "\"tab\\there\\r\\n\"");
  EXPECT_EQ(norvex::Quote(std::string("\x01\x7f", 2)), "\"\\x01\\x7f\"");
  EXPECT_EQ(norvex::Quote("J\xc3\xb6rg"), "\"J\xc3\xb6rg\"");  // printable UTF-8 stays
  EXPECT_EQ(norvex::Quote("\xff"), "\"\\xff\"");
  // Bytes that start no valid character are escaped one by one, so the
  // output is always valid UTF-8.
  EXPECT_EQ(norvex::Quote("\xff\xb4\x87"), "\"\\xff\\xb4\\x87\"");
  EXPECT_EQ(norvex::Quote("\xf5\x80\x80\x80"), "\"\\xf5\\x80\\x80\\x80\"");
  EXPECT_EQ(norvex::Quote("\xc3"), "\"\\xc3\"");
  EXPECT_EQ(norvex::Quote("\xf0\x9f\x92\xbe"), "\"\xf0\x9f\x92\xbe\"");
}

TEST(SmtpBase64, RoundTripsTheRfc4648Vectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\0alice\0pw", 9), "AGFsaWNlAHB3"},
      {"\xff\xfe\xfd", "//79"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(norvex::Base64Encode(plain), encoded);
    auto decoded = norvex::Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
}

TEST(SmtpBase64, RefusesMalformedInputWithItsPosition) {
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9", "illegal base64 data at input byte 3"},
      {"Zm9v!A==", "illegal base64 data at input byte 4"},
      {"Zg=a", "illegal base64 data at input byte 3"},
      {"Zg==Zg==", "illegal base64 data at input byte 2"},
      {"VXNlcm5hbWU6 ", "illegal base64 data at input byte 13"},
  };
  for (const auto& [text, error] : cases) {
    auto decoded = norvex::Base64Decode(text);
    ASSERT_FALSE(decoded) << text;
    EXPECT_EQ(decoded.error().message, error) << text;
  }
}

TEST(SmtpHmacMd5, MatchesTheRfcVectors) {
  auto hex = [](const std::array<unsigned char, 16>& mac) {
    std::string out;
    for (unsigned char b : mac) {
      out += "0123456789abcdef"[b >> 4];
      out += "0123456789abcdef"[b & 15];
    }
    return out;
  };
  // RFC 2202, case 2, and the CRAM-MD5 example of RFC 2195.
  auto mac = smtp::HmacMd5("Jefe", "what do ya want for nothing?");
  ASSERT_TRUE(mac);
  EXPECT_EQ(hex(*mac), "750c783e6ab0b503eaa86e310a5db738");
  mac = smtp::HmacMd5("tanstaaftanstaaf", "<1896.697170952@postoffice.reston.mci.net>");
  ASSERT_TRUE(mac);
  EXPECT_EQ(hex(*mac), "b913a602c7eda7a495b4e6e7334d3890");
}

TEST(SmtpHostPort, SplitsLikeGo) {
  struct Case { const char* in; const char* host; const char* port; const char* error; };
  const Case cases[] = {
      {"mail.example.com:25", "mail.example.com", "25", nullptr},
      {"127.0.0.1:465", "127.0.0.1", "465", nullptr},
      {"[::1]:25", "::1", "25", nullptr},
      {":25", "", "25", nullptr},
      {"::1:25", nullptr, nullptr, "address ::1:25: too many colons in address"},
      {"mail.example.com", nullptr, nullptr, "address mail.example.com: missing port in address"},
      {"[::1]25", nullptr, nullptr, "address [::1]25: missing port in address"},
      {"[::1:25", nullptr, nullptr, "address [::1:25: missing ']' in address"},
      {"a]b:25", nullptr, nullptr, "address a]b:25: unexpected ']' in address"},
  };
  for (const auto& c : cases) {
    auto hp = platform::SplitHostPort(c.in);
    if (c.error) {
      ASSERT_FALSE(hp) << c.in;
      EXPECT_EQ(hp.error().message, c.error);
    } else {
      ASSERT_TRUE(hp) << c.in << ": " << hp.error().message;
      EXPECT_EQ(hp->first, c.host);
      EXPECT_EQ(hp->second, c.port);
    }
  }
}

}  // namespace
