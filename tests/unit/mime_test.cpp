#include "smtp/mime.h"
#include "smtp/sha256.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/timeText.h"

namespace {

using smtp::mime::AppendField;
using smtp::mime::AppendQuotedPrintable;
using smtp::mime::EncodeHeaderValue;
using smtp::mime::EncodeMailbox;

std::string A(size_t n) { return std::string(n, 'a'); }
std::string Word(const std::string& content) { return "=?UTF-8?q?" + content + "?="; }

std::string Field(std::string_view name, const std::vector<std::string>& values) {
  std::string out;
  AppendField(out, name, values);
  return out;
}

std::string Qp(std::string_view body) {
  std::string out;
  AppendQuotedPrintable(out, body);
  return out;
}

TEST(HeaderValue, PrintableAsciiAndTabsStayAsTheyAre) {
  for (const std::string value : {"", "Trevalon Server(srv-01) Events", "a\tb", "Ops <ops@example.com>",
                                  "=?UTF-8?q?x?= _ ? ~"}) {
    EXPECT_EQ(EncodeHeaderValue(value), value);
  }
}

TEST(HeaderValue, QEncodingOfEachKindOfByte) {
  struct Case {
    std::string value, expected;
  } cases[] = {
      {"caf\xC3\xA9", Word("caf=C3=A9")},
      // Space, "=", "?", "_" and tab are encoded once the value needs encoding.
      {"a b=c?d_e\tf\xC3\xA9", Word("a_b=3Dc=3Fd=5Fe=09f=C3=A9")},
      {"x\x01\x7F", Word("x=01=7F")},
      // The whole value is encoded, address part included.
      {"J\xC3\xB6rg <jorg@example.com>", Word("J=C3=B6rg_<jorg@example.com>")},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeHeaderValue(c.value), c.expected) << c.value;
}

TEST(HeaderValue, WordsHoldAtMost63CharactersAndNeverSplitACharacter) {
  const std::string e_acute = "\xC3\xA9";                  // costs 6
  const std::string euro = "\xE2\x82\xAC";                 // costs 9
  const std::string grin = "\xF0\x9F\x98\x80";             // costs 12
  struct Case {
    std::string value, expected;
  } cases[] = {
      {A(57) + e_acute, Word(A(57) + "=C3=A9")},
      {A(58) + e_acute, Word(A(58)) + " " + Word("=C3=A9")},
      {A(63) + e_acute, Word(A(63)) + " " + Word("=C3=A9")},
      {A(54) + euro, Word(A(54) + "=E2=82=AC")},
      {A(55) + euro + "b", Word(A(55)) + " " + Word("=E2=82=ACb")},
      {A(51) + grin, Word(A(51) + "=F0=9F=98=80")},
      {A(52) + grin, Word(A(52)) + " " + Word("=F0=9F=98=80")},
      // Spaces cost 1 like the letters.
      {std::string(62, ' ') + e_acute, Word(std::string(62, '_')) + " " + Word("=C3=A9")},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeHeaderValue(c.value), c.expected) << c.value;
}

TEST(HeaderValue, InvalidBytesAreCharactersOfOneByte) {
  struct Case {
    std::string value, expected;
  } cases[] = {
      {A(60) + "\xFF", Word(A(60) + "=FF")},
      {A(61) + "\xFF", Word(A(61)) + " " + Word("=FF")},
      // A cut-off three-byte character: its two bytes may go to two words.
      {A(58) + "\xE2\x82" + "b", Word(A(58) + "=E2") + " " + Word("=82b")},
      // Overlong form and encoded surrogate are no characters either.
      {A(58) + "\xC0\x80", Word(A(58) + "=C0") + " " + Word("=80")},
      {A(58) + "\xED\xA0\x80", Word(A(58) + "=ED") + " " + Word("=A0=80")},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeHeaderValue(c.value), c.expected) << c.value;
}

TEST(MailboxValue, AsciiValuesStayAsTheyAre) {
  for (const std::string value : {"", "a@example.com", "Ops <ops@example.com>", "\"Ops, Night\" <o@example.com>",
                                  "not an address", "=?UTF-8?q?x?= <x@example.com>"}) {
    EXPECT_EQ(EncodeMailbox(value), value);
  }
}

TEST(MailboxValue, OnlyTheDisplayNameIsEncoded) {
  struct Case {
    std::string value, expected;
  } cases[] = {
      {"Contr\xC3\xB4leur RAID <raid@example.com>", Word("Contr=C3=B4leur_RAID") + " <raid@example.com>"},
      {"Zo\xC3\xAB <zoe@example.com>", Word("Zo=C3=AB") + " <zoe@example.com>"},
      // Quotes go; the specials inside are encoded, as a phrase requires.
      {"\"M\xC3\xBCller, J\xC3\xB6rg\" <j@example.com>", Word("M=C3=BCller=2C_J=C3=B6rg") + " <j@example.com>"},
      // Letters, digits and !*+-/ stand for themselves; every other byte is encoded.
      {"\"a1!*+-/=?_.,;:\\\"()<>@[]\xC3\xA9\" <x@example.com>",
       Word("a1!*+-/=3D=3F=5F=2E=2C=3B=3A=22=28=29=3C=3E=40=5B=5D=C3=A9") + " <x@example.com>"},
      // A comment goes; a bare address stands alone.
      {"x@example.com (Zo\xC3\xAB)", "x@example.com"},
      // What names no single mailbox with an ASCII address is encoded whole.
      {"J\xC3\xB6rg <j\xC3\xB6rg@example.com>", Word("J=C3=B6rg_<j=C3=B6rg@example.com>")},
      {"a@example.com\r\nBcc: b@example.com", Word("a@example.com=0D=0ABcc:_b@example.com")},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeMailbox(c.value), c.expected) << c.value;
}

TEST(MailboxValue, LongNamesMakeWordsOf63CharactersAtMost) {
  const std::string o = "\xC3\xB6";  // costs 6
  EXPECT_EQ(EncodeMailbox(A(57) + o + " <a@example.com>"), Word(A(57) + "=C3=B6") + " <a@example.com>");
  EXPECT_EQ(EncodeMailbox(A(58) + o + " <a@example.com>"),
            Word(A(58)) + " " + Word("=C3=B6") + " <a@example.com>");
  // A comma costs 3 in a phrase.
  EXPECT_EQ(EncodeMailbox("\"" + A(60) + "," + o + "\" <a@example.com>"),
            Word(A(60) + "=2C") + " " + Word("=C3=B6") + " <a@example.com>");
}

TEST(HeaderField, NoValuesGiveTheBareName) { EXPECT_EQ(Field("To", {}), "To:\r\n"); }

TEST(HeaderField, ShortValuesShareOneLine) {
  EXPECT_EQ(Field("Subject", {"Hello"}), "Subject: Hello\r\n");
  EXPECT_EQ(Field("To", {"a@example.com", "a@example.com", "Ops <ops@example.com>"}),
            "To: a@example.com, a@example.com, Ops <ops@example.com>\r\n");
}

TEST(HeaderField, LongSubjectFoldsAtItsLastSpaceWithinTheLine) {
  // "Subject: " leaves 67 characters; the last space before that is after "Trevalon".
  const std::string host(40, 'h');
  EXPECT_EQ(Field("Subject", {"Test Mail from Trevalon Server(" + host + ")"}),
            "Subject: Test Mail from Trevalon\r\n Server(" + host + ")\r\n");
  // Continuation lines hold 75 characters after their leading space.
  const std::string words = A(60) + " " + A(70) + " " + A(74) + " " + A(10);
  EXPECT_EQ(Field("Subject", {words}),
            "Subject: " + A(60) + "\r\n " + A(70) + "\r\n " + A(74) + "\r\n " + A(10) + "\r\n");
}

TEST(HeaderField, EncodedWordsAreFoldedApart) {
  // Words of 72 characters: no space within the 67 left on the first line,
  // so the break comes at the first space, and each word has a line.
  const std::string e10 = "=C3=A9=C3=A9=C3=A9=C3=A9=C3=A9=C3=A9=C3=A9=C3=A9=C3=A9=C3=A9";
  std::string subject;
  for (int i = 0; i < 30; ++i) subject += "\xC3\xA9";
  const std::string encoded = EncodeHeaderValue(subject);
  ASSERT_EQ(encoded, Word(e10) + " " + Word(e10) + " " + Word(e10));
  EXPECT_EQ(Field("Subject", {encoded}),
            "Subject: " + Word(e10) + "\r\n " + Word(e10) + "\r\n " + Word(e10) + "\r\n");
}

// A name of `n` two-byte characters, each "=C3=A9" when encoded.
std::string Accents(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\xC3\xA9";
  return out;
}

TEST(HeaderField, AnAddressBeforeANameOfTwoWords) {
  // The plain address and the two words once shared one line of 134 characters.
  std::string w1, w2;
  for (int i = 0; i < 10; ++i) w1 += "=C3=A9";
  for (int i = 0; i < 5; ++i) w2 += "=C3=A9";
  const std::string name = EncodeMailbox(Accents(15) + " <z@example.com>");
  ASSERT_EQ(name, Word(w1) + " " + Word(w2) + " <z@example.com>");
  EXPECT_EQ(Field("To", {"x@example.com", name}),
            "To: x@example.com,\r\n " + Word(w1) + "\r\n " + Word(w2) + " <z@example.com>\r\n");
  // A first value keeps its place after the field name, and folds before the address.
  EXPECT_EQ(Field("To", {name}), "To: " + Word(w1) + "\r\n " + Word(w2) + " <z@example.com>\r\n");
}

// Each header line: how long it is and how many encoded words it holds.
std::vector<std::pair<size_t, size_t>> LineShapes(const std::string& field) {
  std::vector<std::pair<size_t, size_t>> shapes;
  size_t start = 0;
  for (size_t end; (end = field.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = field.substr(start, end - start);
    size_t words = 0;
    for (size_t at = line.find("=?UTF-8?q?"); at != std::string::npos; at = line.find("=?UTF-8?q?", at + 1))
      ++words;
    shapes.emplace_back(line.size(), words);
  }
  return shapes;
}

TEST(HeaderField, NoLongLineHoldsTwoEncodedWords) {
  struct Case {
    std::string name;
    std::vector<std::string> values;
  };
  std::vector<Case> cases = {
      {"To", {EncodeMailbox(Accents(10) + " <a@example.com>")}},
      {"To", {EncodeMailbox(Accents(40) + " <a@example.com>")}},
      {"To", {"x@example.com", EncodeMailbox(Accents(30) + " <z@example.com>")}},
      {"To", {EncodeMailbox(Accents(12) + " <a@example.com>"), EncodeMailbox(Accents(25) + " <b@example.com>"),
              EncodeMailbox(Accents(50) + " <c@example.com>"), "d@example.com"}},
      {"From", {EncodeMailbox(Accents(21) + " " + Accents(21) + " <n@example.com>")}},
      {"Subject", {EncodeHeaderValue("Trevalon Server(" + Accents(25) + ") Events")}},
      {"Subject", {EncodeHeaderValue("Fehler auf Laufwerk " + Accents(3) + " " + Accents(70) + " und mehr")}},
  };
  // Every length of a name, one encoded word or several, after an address.
  for (int n = 1; n <= 80; ++n)
    cases.push_back({"To", {"ops@example.com", EncodeMailbox(Accents(n) + " <z@example.com>")}});
  // A plain value on a line that holds two words already.
  cases.push_back({"To", {EncodeHeaderValue(Accents(3)), EncodeHeaderValue(Accents(3)),
                          "Ops-Team <ops@example.com>", "Storage-Team <storage@example.com>"}});
  // After an address that cannot be cut and has run its line long.
  cases.push_back({"To", {A(100), "b@example.com", EncodeHeaderValue(Accents(2)), "c@example.com",
                          EncodeMailbox(Accents(3) + " <d@example.com>")}});
  // Short words and empty values after a plain one of every length: some
  // line ends exactly at the 76th character, and its comma must not pass it.
  for (size_t first = 1; first <= 40; ++first) {
    Case c{"To", {A(first)}};
    for (int i = 0; i < 12; ++i) {
      c.values.push_back(EncodeHeaderValue(Accents(i % 3 + 1)));
      if (i % 4 == 3) c.values.push_back("");
    }
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    const std::string field = Field(c.name, c.values);
    for (auto [length, words] : LineShapes(field)) {
      if (length > 76) {
        EXPECT_LE(words, 1u) << field;
      }
      // With a word, past 76 only as far as the field name and one word of 75 reach.
      if (words > 0) {
        EXPECT_LE(length, std::max<size_t>(76, c.name.size() + 2 + 75)) << field;
      }
    }
  }
}

TEST(HeaderField, LineFeedsInAValueEndItsLines) {
  EXPECT_EQ(Field("X", {A(10) + "\n" + A(80)}), "X: " + A(10) + "\n" + A(80) + "\r\n");
  // After a line feed the room counts from the characters behind it.
  EXPECT_EQ(Field("X", {"a\n" + A(70), "b"}), "X: a\n" + A(70) + ", b\r\n");
  EXPECT_EQ(Field("X", {"a\n" + A(74), A(5)}), "X: a\n" + A(74) + ", " + A(5) + "\r\n");
  EXPECT_EQ(Field("X", {"a\n" + A(75), A(5)}), "X: a\n" + A(75) + ",\r\n " + A(5) + "\r\n");
}

std::vector<std::string> Recipients(int n) {
  std::vector<std::string> list;
  for (int i = 1; i <= n; ++i) list.push_back(fmt::format("user{:02}@example.org", i));  // 18 each
  return list;
}

std::string Joined(const std::vector<std::string>& list, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? ", " : "") + list[i];
  return out;
}

TEST(HeaderField, AddressesWithoutSpacesStayOnTheirLine) {
  // An address cannot be cut, so it is written whole past the 76th character.
  const auto six = Recipients(6);
  EXPECT_EQ(Field("To", six), "To: " + Joined(six, 0, 6) + "\r\n");
}

TEST(HeaderField, ManyRecipientsNeverPassTheLineLimitOfMail) {
  // 49 addresses make a line of 982 characters; the 50th would pass 998.
  const auto fifty = Recipients(50);
  const std::string field = Field("To", fifty);
  EXPECT_EQ(field, "To: " + Joined(fifty, 0, 49) + ",\r\n " + fifty[49] + "\r\n");
  const auto many = Recipients(99);
  const std::string big = Field("To", many);
  size_t start = 0, lines = 0;
  for (size_t end; (end = big.find("\r\n", start)) != std::string::npos; start = end + 2, ++lines)
    EXPECT_LE(end - start, 998u);
  EXPECT_EQ(lines, 3u);
  EXPECT_EQ(start, big.size());
}

TEST(HeaderField, ACommaNeverPassesTheLineLimit) {
  // A line already at 998 characters: the comma opens the next line.
  EXPECT_EQ(Field("To", {A(994), "b@example.com"}), "To: " + A(994) + "\r\n , b@example.com\r\n");
  EXPECT_EQ(Field("To", {A(993), "b@example.com"}), "To: " + A(993) + ",\r\n b@example.com\r\n");
  // Values after one that cannot be cut may fill its line up to the limit.
  for (size_t first = 880; first <= 994; ++first) {
    std::vector<std::string> values = {A(first)};
    for (int i = 0; i < 5; ++i) values.push_back(A(30));
    const std::string field = Field("To", values);
    size_t start = 0;
    for (size_t end; (end = field.find("\r\n", start)) != std::string::npos; start = end + 2)
      ASSERT_LE(end - start, 998u) << first;
  }
}

TEST(QuotedPrintable, LongLinesGetSoftBreaksAfter75Characters) {
  EXPECT_EQ(Qp(A(200)), A(75) + "=\r\n" + A(75) + "=\r\n" + A(50));
  EXPECT_EQ(Qp(A(75)), A(75));
  EXPECT_EQ(Qp(A(76)), A(75) + "=\r\na");
  EXPECT_EQ(Qp(A(75) + "\n" + A(3)), A(75) + "\r\n" + A(3));
  EXPECT_EQ(Qp(A(150) + "\n"), A(75) + "=\r\n" + A(75) + "\r\n");
}

TEST(QuotedPrintable, EncodedBytes) {
  EXPECT_EQ(Qp("1+1=2"), "1+1=3D2");
  EXPECT_EQ(Qp("Temp \xC2\xB0" "C\n"), "Temp =C2=B0C\r\n");
  EXPECT_EQ(Qp(std::string("\x00\x01\x7F\xFF", 4)), "=00=01=7F=FF");
  EXPECT_EQ(Qp(""), "");
  // An encoded byte is never split: it moves to the next line whole.
  EXPECT_EQ(Qp(A(72) + "\xC3\xA9"), A(72) + "=C3=\r\n=A9");
  EXPECT_EQ(Qp(A(73) + "="), A(73) + "=\r\n=3D");
}

TEST(QuotedPrintable, BlanksBeforeALineEndAreEncoded) {
  EXPECT_EQ(Qp("a \n"), "a=20\r\n");
  EXPECT_EQ(Qp("a\t\r\nb"), "a=09\r\nb");
  EXPECT_EQ(Qp("a  b \t"), "a  b =09");
  EXPECT_EQ(Qp(" "), "=20");
  EXPECT_EQ(Qp(A(72) + " \n"), A(72) + "=20\r\n");
  EXPECT_EQ(Qp(A(74) + " \n"), A(74) + "=\r\n=20\r\n");
  // A blank before a soft break stays: the "=" protects it.
  EXPECT_EQ(Qp(A(74) + " b"), A(74) + " =\r\nb");
}

TEST(QuotedPrintable, EachLineEndBecomesOneCrLf) {
  EXPECT_EQ(Qp("a\rb\nc\r\nd"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(Qp("a\n\rb"), "a\r\n\r\nb");
  EXPECT_EQ(Qp("a\r\r\nb\n\n"), "a\r\n\r\nb\r\n\r\n");
  EXPECT_EQ(Qp("\r"), "\r\n");
  // CR LF is one line end even where "=" was just encoded.
  EXPECT_EQ(Qp("=\r\n="), "=3D\r\n=3D");
}

TEST(QuotedPrintable, NoLineIsLongerThan76Characters) {
  std::string body;
  for (int i = 0; i < 2000; ++i) body += static_cast<char>(" a=\xE9\t\n"[i * 7 % 6]);
  const std::string out = Qp(body);
  size_t start = 0;
  for (size_t end; (end = out.find("\r\n", start)) != std::string::npos; start = end + 2)
    EXPECT_LE(end - start, 76u);
  EXPECT_LE(out.size() - start, 76u);
}

TEST(DateText, EnglishNamesAndTheOffset) {
  platform::CivilTime t;
  t.year = 2023, t.month = 3, t.day = 7, t.hour = 14, t.minute = 5, t.second = 9, t.weekday = 2;
  t.offset_seconds = 8 * 3600;
  EXPECT_EQ(norvex::MailDateText(t), "Tue, 07 Mar 2023 14:05:09 +0800");
  t.year = 1999, t.month = 12, t.day = 31, t.hour = 23, t.minute = 59, t.second = 59, t.weekday = 5;
  t.offset_seconds = -(3 * 3600 + 30 * 60);
  EXPECT_EQ(norvex::MailDateText(t), "Fri, 31 Dec 1999 23:59:59 -0330");
  EXPECT_EQ(norvex::OffsetHhmm(0), "+0000");
  EXPECT_EQ(norvex::OffsetHhmm(5 * 3600 + 45 * 60), "+0545");
  EXPECT_EQ(norvex::OffsetHhmm(-12 * 3600), "-1200");
  EXPECT_EQ(norvex::OffsetHhmm(-30), "+0000");
}

platform::CivilTime March7() {
  platform::CivilTime t;
  t.year = 2023, t.month = 3, t.day = 7, t.hour = 14, t.minute = 5, t.second = 9, t.weekday = 2;
  t.offset_seconds = 8 * 3600;
  return t;
}

TEST(Compose, WholeMessageText) {
  smtp::mime::Content content{"Trevalon <alerts@example.com>",
                              {"admin@example.com", "ops@example.com"},
                              "Test Mail from Trevalon Server(srv01)",
                              "This is test mail from Trevalon server(srv01)\n"};
  const smtp::Message m = smtp::mime::Compose(content, March7(), "<test.1@example.com>");
  EXPECT_EQ(m.from, "Trevalon <alerts@example.com>");
  EXPECT_EQ(m.to, (std::vector<std::string>{"admin@example.com", "ops@example.com"}));
  EXPECT_EQ(m.text,
            "Mime-Version: 1.0\r\n"
            "Date: Tue, 07 Mar 2023 14:05:09 +0800\r\n"
            "Message-ID: <test.1@example.com>\r\n"
            "From: Trevalon <alerts@example.com>\r\n"
            "To: admin@example.com, ops@example.com\r\n"
            "Subject: Test Mail from Trevalon Server(srv01)\r\n"
            "Auto-Submitted: auto-generated\r\n"
            "Content-Type: text/plain; charset=UTF-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n"
            "\r\n"
            "This is test mail from Trevalon server(srv01)\r\n");
}

TEST(Compose, EmptySenderAndRecipients) {
  const smtp::Message m = smtp::mime::Compose({"", {}, "S", "b\n"}, March7(), "<x@localhost>");
  EXPECT_EQ(m.from, "");
  EXPECT_TRUE(m.to.empty());
  EXPECT_NE(m.text.find("\r\nFrom: \r\nTo:\r\nSubject: S\r\n"), std::string::npos) << m.text;
}

TEST(Compose, NonAsciiNamesAreEncodedInTheHeaderAlone) {
  const smtp::Message m = smtp::mime::Compose(
      {"B\xC3\xBCro <a@example.com>", {"x@example.com", "Zo\xC3\xAB <z@example.com>", "\xC3\xA9@example.com"}, "S", ""},
      March7(), "<x@localhost>");
  // The envelope is taken from the values as configured.
  EXPECT_EQ(m.from, "B\xC3\xBCro <a@example.com>");
  EXPECT_EQ(m.to, (std::vector<std::string>{"x@example.com", "Zo\xC3\xAB <z@example.com>", "\xC3\xA9@example.com"}));
  EXPECT_NE(m.text.find("\r\nFrom: " + Word("B=C3=BCro") + " <a@example.com>\r\n"), std::string::npos) << m.text;
  // The third value's word would end past the 76th character next to the
  // second's, so it takes a line of its own.
  EXPECT_NE(m.text.find("\r\nTo: x@example.com, " + Word("Zo=C3=AB") + " <z@example.com>,\r\n " +
                        Word("=C3=A9@example.com") + "\r\n"),
            std::string::npos)
      << m.text;
}

// The names of the header fields, checking that the header block is made of
// field lines and continuation lines only.
std::multiset<std::string> FieldNames(const std::string& text) {
  std::multiset<std::string> names;
  const size_t end = text.find("\r\n\r\n");
  EXPECT_NE(end, std::string::npos);
  const std::string header = text.substr(0, end + 2);
  size_t start = 0;
  for (size_t eol; (eol = header.find("\r\n", start)) != std::string::npos; start = eol + 2) {
    const std::string line = header.substr(start, eol - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    if (line.starts_with(" ")) continue;
    names.insert(line.substr(0, line.find(':')));
  }
  return names;
}

TEST(Compose, ValuesCannotAddHeaderFields) {
  const std::string bcc = "Bcc: victim@example.com";
  smtp::mime::Content content{"a@example.com\r\n" + bcc,
                              {"b@example.com\n" + bcc, "c@example.com\r" + bcc},
                              "Alert\r\n" + bcc + "\r\n\r\nforged body",
                              "body\r\n" + bcc + "\n"};
  const smtp::Message m = smtp::mime::Compose(content, March7(), "<x@localhost>");
  const std::multiset<std::string> expected{"Mime-Version", "Date", "Message-ID", "From", "To", "Subject",
                                            "Auto-Submitted", "Content-Type", "Content-Transfer-Encoding"};
  EXPECT_EQ(FieldNames(m.text), expected) << m.text;
  EXPECT_NE(m.text.find("Subject: " + Word("Alert=0D=0ABcc:_victim@example.com=0D=0A=0D=0Aforged_body")),
            std::string::npos)
      << m.text;
  // A line of the body that looks like a field stays in the body.
  EXPECT_TRUE(m.text.ends_with("\r\n\r\nbody\r\nBcc: victim@example.com\r\n")) << m.text;
}

// RFC 5322 msg-id without its obsolete, quoted and literal forms.
bool IsMsgId(const std::string& id) {
  static const std::regex kMsgId(
      R"(<[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@)"
      R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*>)");
  return std::regex_match(id, kMsgId);
}

// The value of the one Message-ID field of a message text.
std::string MessageIdField(const std::string& text) {
  const std::string name = "\r\nMessage-ID: ";
  const size_t at = text.find(name);
  if (at == std::string::npos || text.find(name, at + 1) != std::string::npos) return "(not one)";
  const size_t start = at + name.size();
  return text.substr(start, text.find("\r\n", start) - start);
}

std::string Hex(const norvex::Result<std::array<unsigned char, 32>>& digest) {
  if (!digest) return digest.error().message;
  std::string out;
  for (unsigned char b : *digest) out += fmt::format("{:02x}", b);
  return out;
}

TEST(Sha256, KnownDigestsWhateverTheParts) {
  using Parts = std::vector<std::string_view>;
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_EQ(Hex(smtp::Sha256(Parts{"abc"})), abc);
  EXPECT_EQ(Hex(smtp::Sha256(Parts{"a", "", "bc"})), abc);
  EXPECT_EQ(Hex(smtp::Sha256(Parts{})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  const std::string million(1'000'000, 'a');
  EXPECT_EQ(Hex(smtp::Sha256(Parts{million})),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(MessageId, DomainFromTheSenderElseTheHostElseLocalhost) {
  struct Case {
    std::string from, host, domain;
  } cases[] = {
      {"raid@example.com", "srv01", "example.com"},
      {"Trevalon RAID <raid@mail.example.com>", "srv01", "mail.example.com"},
      {"B\xC3\xBCro <raid@example.com>", "srv01", "example.com"},
      {"\"a@b\"@example.org", "srv01", "example.org"},
      {"raid@[192.0.2.1]", "srv01", "srv01"},
      {"raid@[IPv6:2001:db8::1]", "srv-01.corp", "srv-01.corp"},
      {"", "srv01", "srv01"},
      {"not an address", "srv01", "srv01"},
      {"", "", "localhost"},
      {"raid@[192.0.2.1]", "my host", "localhost"},
      {"", "srv..01", "localhost"},
      {"", ".srv01", "localhost"},
      {"", "srv:01", "localhost"},
      {"", "S\xC3\xA9rveur", "localhost"},
      {"", "srv_01", "srv_01"},
  };
  for (const Case& c : cases) {
    const std::string domain = smtp::mime::MessageIdDomain(c.from, c.host);
    EXPECT_EQ(domain, c.domain) << c.from << " / " << c.host;
    smtp::mime::Content content{c.from, {"ops@example.com"}, "S", "b\n"};
    auto id = smtp::mime::ReportMessageId(content, "installation", domain);
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(IsMsgId(*id)) << *id;
    EXPECT_EQ(MessageIdField(smtp::mime::Compose(content, March7(), *id).text), *id);
  }
}

TEST(MessageId, DotAtomText) {
  for (const char* good : {"a", "example.com", "a.b.c", "x!#$%&'*+-/=?^_`{|}~y", "123"})
    EXPECT_TRUE(smtp::mime::IsDotAtomText(good)) << good;
  for (const char* bad : {"", ".", "a.", ".a", "a..b", "a b", "a:b", "[1.2.3.4]", "a@b", "\"a\"", "a\tb",
                          "a(b)", "a,b", "\xC3\xA9"})
    EXPECT_FALSE(smtp::mime::IsDotAtomText(bad)) << bad;
}

TEST(MessageId, AReportsIdFollowsFromWhatItSays) {
  const smtp::mime::Content report{"raid@example.com", {"a@example.com", "b@example.com"},
                                   "Trevalon Server(srv01) Events", "Trevalon(srv01) events:\n[t] one\n"};
  auto id = [](const smtp::mime::Content& c, std::string_view installation = "srv01\n/opt/trevalon/conf") {
    return smtp::mime::ReportMessageId(c, installation, "example.com").value_or("(failed)");
  };
  const std::string first = id(report);
  // The same on every system: SHA-256 over each part behind its length.
  EXPECT_EQ(first, "<report.12ecd1e82c0a7ff3e229853ebfddee2f@example.com>");
  EXPECT_EQ(id(report), first);
  // Each change of what the report says, or of the installation, gives another id.
  std::vector<smtp::mime::Content> others(6, report);
  others[0].to = {"a@example.com"};
  others[1].to = {"b@example.com", "a@example.com"};
  others[2].to = {"a@example.com", "b@example.co"};
  others[3].subject += " ";
  others[4].body = "Trevalon(srv01) events:\n[t] two\n";
  // The parts cannot trade bytes across their borders.
  others[5].to = {"a@example.com", "b@example.comTrevalon Server(srv01) Events"};
  others[5].subject = "";
  std::set<std::string> ids{first};
  for (const auto& other : others) EXPECT_TRUE(ids.insert(id(other)).second) << id(other);
  EXPECT_TRUE(ids.insert(id(report, "srv02\n/opt/trevalon/conf")).second);
  EXPECT_TRUE(ids.insert(id(report, "srv01\n/srv/other/conf")).second);
}

}  // namespace
