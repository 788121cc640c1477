#pragma once
// The plain-text MIME message of a mail: header value encoding (RFC 2047 Q
// words), header folding, the quoted-printable body (RFC 2045) and the whole
// message text. Pure functions: the same input gives the same octets.

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "platform/clock.h"
#include "smtp/smtp.h"

namespace smtp::mime {

// The value unchanged when it holds only printable ASCII, spaces and tabs;
// otherwise the whole value as UTF-8 Q-encoded words of at most 63 content
// characters, separated by single spaces. A line break or a non-ASCII byte
// therefore never reaches the header as such.
std::string EncodeHeaderValue(std::string_view value);

// A From or To value for the header. Printable ASCII stays as it is.
// Otherwise a value that names one mailbox becomes its display name in
// Q-encoded words (RFC 2047 phrase rules), a space and "<address>"; a bare
// address stands alone. Any other value is encoded whole, as
// EncodeHeaderValue does; delivery refuses such a value anyway.
std::string EncodeMailbox(std::string_view value);

// Appends the field "name: value, value" ending with CR LF, folded onto
// continuation lines that begin with a space where a line would pass 76
// characters. No values give "name:".
void AppendField(std::string& out, std::string_view name, const std::vector<std::string>& values);

// Appends `body` in quoted-printable: lines of at most 76 characters with soft
// breaks, CR, LF and CR LF each ending a line as one CR LF, blanks before a
// line end encoded.
void AppendQuotedPrintable(std::string& out, std::string_view body);

// What a mail says, before encoding.
struct Content {
  std::string from;
  std::vector<std::string> to;
  std::string subject;
  std::string body;  // plain text, UTF-8
};

// True when `text` is RFC 5322 dot-atom-text: one or more atoms of letters,
// digits and !#$%&'*+-/=?^_`{|}~, joined by single dots.
bool IsDotAtomText(std::string_view text);

// The right side of a Message-ID, a name this installation may use: the
// domain of the sender's address when it is dot-atom-text, else `host` when
// it is, else "localhost".
std::string MessageIdDomain(std::string_view from, std::string_view host);

// "<left@domain>" for a report: left is "report." and the first 32 hex digits
// of a SHA-256 over the recipients, the subject, the body and `installation`.
// The same report gives the same id whenever it is sent; the date plays no
// part. Fails only when the system has no SHA-256.
[[nodiscard]] norvex::Result<std::string> ReportMessageId(const Content& content,
                                                          std::string_view installation,
                                                          std::string_view domain);

// The message ready for delivery: the From and To values as given, for the
// envelope, and the whole text (headers, empty line, quoted-printable body),
// dated `date`, with `message_id` ("<left@right>") as its Message-ID and
// marked "Auto-Submitted: auto-generated".
smtp::Message Compose(const Content& content, const platform::CivilTime& date,
                      std::string_view message_id);

}  // namespace smtp::mime
