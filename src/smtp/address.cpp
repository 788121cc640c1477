/*
 * Parses one mailbox header value into a display name and an address. A Parser walks the string
 * with a single index, skipping white space and comments between tokens. Parse tries a bare
 * addr-spec first, then rewinds and tries a phrase followed by an angle-addr. End then refuses
 * trailing text, encoded words and non-ASCII bytes in the address. ParseMailbox keeps only the
 * address.
 */
#include "smtp/address.h"


namespace smtp {
namespace {

using norvex::Result;

// Bytes from 0x80 up pass, so UTF-8 names parse, though End still refuses them inside the address.
bool IsAtext(unsigned char c, bool dot) {
  if (c == '.') return dot;
  if (c >= 0x80) return true;  // UTF-8 (RFC 6532)
  if (c <= ' ' || c == 0x7f) return false;
  switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']':
    case ':': case ';': case '@': case '\\': case ',': case '"':
      return false;
    default:
      return true;
  }
}

bool IsWsp(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text of a well-formed quoted string: quotes dropped, quoted pairs undone.
std::string Unquote(std::string_view quoted) {
  std::string out;
  // Runs from just after the opening quote to just before the closing one; a backslash skips to
  // the next byte, so "a\"b" yields a"b.
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\') ++i;
    out += quoted[i];
  }
  return out;
}

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  Result<Mailbox> Parse() {
    if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
    if (AtEnd()) return norvex::Fail("no address");

    // A bare address is tried first; failing that, a display name and an
    // address in angle brackets. Once a bare address got past its "@", its
    // own fault is the one worth reporting.
    size_t start = i_;
    auto bare = AddrSpec();
    if (bare) return End({}, std::move(*bare));
    // past_at_ survives the rewind: for "x@" the phrase "x" parses but no '<' follows, so the bare
    // error "no domain in address" is returned.
    bool meant_bare = past_at_;
    i_ = start;

    bool atext_only = true;
    std::string name;
    if (Peek() != '<') {
      auto phrase = Phrase(atext_only, name);
      if (!phrase) return std::unexpected(meant_bare ? bare.error() : phrase.error());
    }
    if (!Consume('<')) {
      if (meant_bare) return std::unexpected(bare.error());
      // atext_only stays true only for a single atom: "joe" gives "missing '@' or angle-addr",
      // "Joe Smith" gives "no angle-addr".
      return norvex::Fail(atext_only ? "missing '@' or angle-addr" : "no angle-addr");
    }
    auto addr = AddrSpec();
    if (!addr) return std::unexpected(addr.error());
    if (!Consume('>')) return norvex::Fail("unclosed angle-addr");
    return End(std::move(name), std::move(*addr));
  }

 private:
  bool AtEnd() const { return i_ >= s_.size(); }
  char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
  bool Consume(char c) {
    // Peek gives '\0' at the end, so the AtEnd test keeps Consume('\0') from stepping past it.
    if (Peek() != c || AtEnd()) return false;
    ++i_;
    return true;
  }

  Result<Mailbox> End(std::string name, std::string addr) {
    if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
    if (!AtEnd()) return norvex::Fail("expected single address");
    // "=?" must come before a later "?=", so "a=?b?=@x" is refused.
    size_t open = addr.find("=?");
    if (open != std::string::npos && addr.find("?=", open + 2) != std::string::npos) {
      return norvex::Fail("encoded word in address");
    }
    for (char c : addr) {
      if (static_cast<unsigned char>(c) >= 0x80) return norvex::Fail("non-ASCII character in address");
    }
    return Mailbox{std::move(name), std::move(addr)};
  }

  // Comments nest and may hold quoted pairs.
  Result<bool> SkipCfws() {
    // Each round skips white space, then one whole comment; depth tracks nesting, so "(a(b)c)"
    // ends only at its last ')'. A backslash as the final byte leaves depth above zero, which
    // fails as unclosed.
    for (;;) {
      while (!AtEnd() && IsWsp(s_[i_])) ++i_;
      if (Peek() != '(') return true;
      int depth = 0;
      do {
        char c = s_[i_++];
        if (c == '\\') {
          if (AtEnd()) break;
          ++i_;
        } else if (c == '(') {
          ++depth;
        } else if (c == ')') {
          --depth;
        }
      } while (depth > 0 && !AtEnd());
      if (depth > 0) return norvex::Fail("unclosed comment");
    }
  }

  // A dot-atom (dot) or an atom, as written.
  Result<std::string> Atom(bool dot) {
    size_t start = i_;
    while (!AtEnd() && IsAtext(static_cast<unsigned char>(s_[i_]), dot)) ++i_;
    std::string atom(s_.substr(start, i_ - start));
    // On failure i_ is rewound, so nothing counts as consumed; "a..b", ".a" and "a." fail as
    // dot-atoms.
    if (atom.empty() ||
        (dot && (atom.front() == '.' || atom.back() == '.' || atom.find("..") != std::string::npos))) {
      i_ = start;
      return norvex::Fail("invalid string");
    }
    return atom;
  }

  // A quoted string, as written (quotes and escapes kept).
  Result<std::string> QuotedString() {
    // The result keeps the quotes and backslashes; Unquote removes them when the word goes into a
    // name.
    size_t start = i_++;
    while (!AtEnd()) {
      char c = s_[i_++];
      if (c == '"') return std::string(s_.substr(start, i_ - start));
      if (c == '\\') {
        if (AtEnd()) break;
        unsigned char q = static_cast<unsigned char>(s_[i_]);
        // A quoted pair may carry a tab or any byte from space up.
        if (q < ' ' && q != '\t') return norvex::Fail("bad character in quoted-string");
        ++i_;
      } else if ((static_cast<unsigned char>(c) < ' ' && c != '\t') || c == 0x7f) {
        return norvex::Fail("bad character in quoted-string");
      }
    }
    return norvex::Fail("unclosed quoted-string");
  }

  Result<std::string> AddrSpec() {
    if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
    if (AtEnd()) return norvex::Fail("no address");
    auto local = Peek() == '"' ? QuotedString() : Atom(true);
    if (!local) return local;
    if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
    if (!Consume('@')) return norvex::Fail("missing @ in address");
    past_at_ = true;
    if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
    if (AtEnd()) return norvex::Fail("no domain in address");
    Result<std::string> domain;
    if (Peek() == '[') {
      size_t start = i_++;
      while (!AtEnd() && s_[i_] != ']') {
        unsigned char c = static_cast<unsigned char>(s_[i_]);
        if (c <= ' ' || c == '[' || c == '\\' || c == 0x7f) return norvex::Fail("bad character in domain literal");
        ++i_;
      }
      if (!Consume(']')) return norvex::Fail("unclosed domain literal");
      domain = std::string(s_.substr(start, i_ - start));
    } else {
      domain = Atom(true);
      if (!domain) return domain;
    }
    if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
    // Comments and white space between the parts are dropped: "a (x) @ b" becomes "a@b".
    return *local + "@" + *domain;
  }

  // A display name: words (atoms, with the obsolete dots allowed, or quoted
  // strings) separated by white space and comments. Returns it as written;
  // `name` gets the words as read.
  Result<std::string> Phrase(bool& atext_only, std::string& name) {
    std::string phrase;
    for (;;) {
      if (auto st = SkipCfws(); !st) return std::unexpected(st.error());
      Result<std::string> word;
      if (Peek() == '"') {
        atext_only = false;
        word = QuotedString();
      } else if (!AtEnd() && IsAtext(static_cast<unsigned char>(Peek()), true)) {
        word = Atom(true);
        // Atom(true) rewound i_, so a word like "J.R." is read again with no dot rules.
        if (!word) {  // dots anywhere are tolerated in names
          size_t start = i_;
          while (!AtEnd() && IsAtext(static_cast<unsigned char>(s_[i_]), true)) ++i_;
          word = std::string(s_.substr(start, i_ - start));
        }
      } else {
        break;
      }
      if (!word) return word;
      if (!phrase.empty()) {
        phrase += ' ';
        name += ' ';
        atext_only = false;
      }
      phrase += *word;
      // A quoted word "Doe, J" enters name as Doe, J, while phrase keeps the quotes.
      name += word->front() == '"' ? Unquote(*word) : *word;
    }
    // Reached when the first byte is neither a quote nor atext, such as ','.
    if (phrase.empty()) return norvex::Fail("missing word in phrase");
    return phrase;
  }

  std::string_view s_;
  size_t i_ = 0;
  bool past_at_ = false;  // the last address-part attempt consumed its "@"
};

}  // namespace

Result<Mailbox> ParseMailboxParts(std::string_view value) { return Parser(value).Parse(); }

Result<std::string> ParseMailbox(std::string_view value) {
  auto mailbox = ParseMailboxParts(value);
  if (!mailbox) return std::unexpected(mailbox.error());
  return std::move(mailbox->address);
}

}  // namespace smtp
