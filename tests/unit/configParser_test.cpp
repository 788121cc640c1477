/*
 * Covers the path from configuration text to the values read from it, and the checks that watch
 * the file. ParseConfiguration turns TOML text into a MailConfiguration, or into an error whose
 * message starts "While parsing config: toml: " and ends with a line and column. GetText,
 * GetInteger and GetTextList convert whatever value lies at a dotted key, matching letter case
 * loosely, and fall back to "", 0 and an empty list. LoadConfiguration picks a file among
 * candidate names in a folder and decodes UTF-8 or marked UTF-16. It logs an INFO line, then on
 * failure one ERROR line whose text it also returns. CheckConfigModified compares the file's
 * whole-second time with the global core::modifiedtime, which only UpdateLastModified changes, so
 * the fixtures reset that global.
 */
#include "core/configParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logCapture.h"

namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;
using Texts = std::vector<std::string>;
using namespace std::string_literals;

// Used for documents that must parse. A failure is reported together with the document and the
// error message, and an empty configuration comes back so the lookups still run and fail on their
// expected values.
core::MailConfiguration Parse(const std::string& toml) {
  auto config = core::ParseConfiguration(toml);
  EXPECT_TRUE(config) << toml << "\n" << (config ? "" : config.error().message);
  return config ? *config : core::MailConfiguration();
}

// One value under the key "v" and what each lookup makes of it.
struct Conversion {
  // The right-hand side only; each case is parsed as "v = " followed by it.
  const char* toml;
  // Expected results of GetText, GetInteger and GetTextList for "v".
  std::string text;
  int64_t integer;
  Texts list;
};

// Floats print with the shortest digits that read back and never an exponent, so 1e20 gives
// twenty-one digits. GetInteger truncates toward zero, so -2.5 gives -2. It gives 0 where the
// value leaves int64: 9.2e18 fits below the maximum of about 9.22e18, but 9.3e18, inf and nan do
// not.
TEST(ConfigConversions, EachLookupConvertsEachKindOfValue) {
  // Texts follow integer literal rules: 0x24B is 2*256 + 4*16 + 11 = 587, 0o1113 is 512 + 64 + 8 +
  // 3 = 587, and a leading 0 means octal, so 01113 is 587 while 0587 gives 0. Underscores may
  // stand only between digits, and white space anywhere makes 0. A fraction made only of zeros, as
  // in '587.00', is still accepted.
  const Conversion cases[] = {
      // integers
      {"587", "587", 587, {"587"}},
      {"-42", "-42", -42, {"-42"}},
      {"0x24B", "587", 587, {"587"}},
      // floats: shortest text that reads back, never an exponent; truncated to integers
      {"587.9", "587.9", 587, {"587.9"}},
      {"587.0", "587", 587, {"587"}},
      {"2.5", "2.5", 2, {"2.5"}},
      {"-2.5", "-2.5", -2, {"-2.5"}},
      {"0.1", "0.1", 0, {"0.1"}},
      {"1e20", "100000000000000000000", 0, {"100000000000000000000"}},
      {"1e-7", "0.0000001", 0, {"0.0000001"}},
      {"-0.0", "-0", 0, {"-0"}},
      {"9.2e18", "9200000000000000000", 9200000000000000000, {"9200000000000000000"}},
      {"9.3e18", "9300000000000000000", 0, {"9300000000000000000"}},
      {"inf", "inf", 0, {"inf"}},
      {"-inf", "-inf", 0, {"-inf"}},
      {"nan", "nan", 0, {"nan"}},
      // booleans
      {"true", "true", 1, {"true"}},
      {"false", "false", 0, {"false"}},
      // texts read as integer literals
      {"'587'", "587", 587, {"587"}},
      {"'587.00'", "587.00", 587, {"587.00"}},
      {"'587.0.0'", "587.0.0", 0, {"587.0.0"}},
      {"'587.'", "587.", 0, {"587."}},
      {"'587.5'", "587.5", 0, {"587.5"}},
      {"'.0'", ".0", 0, {".0"}},
      {"'0x24B'", "0x24B", 587, {"0x24B"}},
      {"'0X24b'", "0X24b", 587, {"0X24b"}},
      {"'0o1113'", "0o1113", 587, {"0o1113"}},
      {"'0b1001001011'", "0b1001001011", 587, {"0b1001001011"}},
      {"'01113'", "01113", 587, {"01113"}},
      {"'0587'", "0587", 0, {"0587"}},  // 8 is no octal digit
      {"'+587'", "+587", 587, {"+587"}},
      {"'-0x24B'", "-0x24B", -587, {"-0x24B"}},
      {"'5_8_7'", "5_8_7", 587, {"5_8_7"}},
      {"'0x_24B'", "0x_24B", 587, {"0x_24B"}},
      {"'0_7'", "0_7", 7, {"0_7"}},
      {"'5__87'", "5__87", 0, {"5__87"}},
      {"'_587'", "_587", 0, {"_587"}},
      {"'587_'", "587_", 0, {"587_"}},
      {"'587 '", "587 ", 0, {"587"}},
      {"' 587'", " 587", 0, {"587"}},
      {"'0x'", "0x", 0, {"0x"}},
      {"'0b2'", "0b2", 0, {"0b2"}},
      {"'1e3'", "1e3", 0, {"1e3"}},
      {"'+'", "+", 0, {"+"}},
      {"''", "", 0, {}},
      {"'9223372036854775807'", "9223372036854775807", INT64_MAX, {"9223372036854775807"}},
      {"'9223372036854775808'", "9223372036854775808", 0, {"9223372036854775808"}},
      {"'-9223372036854775808'", "-9223372036854775808", INT64_MIN, {"-9223372036854775808"}},
      {"'-9223372036854775809'", "-9223372036854775809", 0, {"-9223372036854775809"}},
      {"'0x8000000000000000'", "0x8000000000000000", 0, {"0x8000000000000000"}},
      // texts split at runs of Unicode white space
      {"'a b'", "a b", 0, {"a", "b"}},
      {"'a, b'", "a, b", 0, {"a,", "b"}},
      {"\" a\\t\\r\\n\\u000Bb\\fc \"", " a\t\r\n\vb\fc ", 0, {"a", "b", "c"}},
      {"\"a\\u00A0b\\u3000c\\u2028d\\u0085e\\u1680f\\u2009g\\u202Fh\\u205Fi\"",
       "a\u00A0b\u3000c\u2028d\u0085e\u1680f\u2009g\u202Fh\u205Fi", 0,
       {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
      {"\"a\\u200Bb\"", "a\u200Bb", 0, {"a\u200Bb"}},  // zero width space is no white space
      {"'   '", "   ", 0, {}},
      // dates and times in their RFC 3339 form
      {"1979-05-27T07:32:00Z", "1979-05-27T07:32:00Z", 0, {"1979-05-27T07:32:00Z"}},
      {"1979-05-27T07:32:00+00:00", "1979-05-27T07:32:00Z", 0, {"1979-05-27T07:32:00Z"}},
      {"1979-05-27T00:32:00.999999-07:00", "1979-05-27T00:32:00.999999-07:00", 0,
       {"1979-05-27T00:32:00.999999-07:00"}},
      {"1979-05-27 07:32:00.50", "1979-05-27T07:32:00.5", 0, {"1979-05-27T07:32:00.5"}},
      {"1979-05-27", "1979-05-27", 0, {"1979-05-27"}},
      {"07:32:00", "07:32:00", 0, {"07:32:00"}},
      // lists give their elements as texts; tables give nothing
      {"['a', 'b']", "", 0, {"a", "b"}},
      {"[1, 2.5, true, 'x y', [1], {a = 1}, 1979-05-27]", "", 0,
       {"1", "2.5", "true", "x y", "", "", "1979-05-27"}},
      {"[]", "", 0, {}},
      {"{ a = 1 }", "", 0, {}},
  };
  // GetTextList splits texts at runs of Unicode white space and drops empty pieces, so '   ' gives
  // no elements. Inside a list, nested lists and tables become "".
  for (const Conversion& c : cases) {
    SCOPED_TRACE(c.toml);
    // A fresh one-key document per case keeps the three lookups on that single value.
    core::MailConfiguration config = Parse(std::string("v = ") + c.toml);
    EXPECT_EQ(config.GetText("v"), c.text);
    EXPECT_EQ(config.GetInteger("v"), c.integer);
    EXPECT_EQ(config.GetTextList("v"), c.list);
  }
}

TEST(ConfigConversions, MissingKeyGivesFallbacks) {
  // The three documents cover no keys, an unrelated key, and a path blocked by a non-table
  // (smtp.settings is an integer). All of them give fallbacks, not errors.
  for (const char* toml : {"", "v = 1", "[smtp]\nsettings = 5"}) {
    SCOPED_TRACE(toml);
    core::MailConfiguration config = Parse(toml);
    EXPECT_EQ(config.GetText("smtp.settings.host"), "");
    EXPECT_EQ(config.GetInteger("smtp.settings.port"), 0);
    EXPECT_EQ(config.GetTextList("receivers.mails"), Texts{});
  }
  // A default-constructed configuration, with nothing parsed, answers with the same fallbacks.
  core::MailConfiguration empty;
  EXPECT_EQ(empty.GetText("v"), "");
  EXPECT_EQ(empty.GetInteger("v"), 0);
  EXPECT_EQ(empty.GetTextList("v"), Texts{});
}

struct Lookup {
  const char* toml;
  const char* key;
  // An empty expected text also stands for "not found", since GetText falls back to "".
  const char* text;
};

// At each level the lookup first tries the longest run of the remaining parts joined by dots as
// one literal key. For smtp.settings.host at the top that is 'smtp.settings.host', then
// 'smtp.settings', then 'smtp'. If the value found cannot take the parts that are left, the next
// shorter run is tried. List indexes are decimal with no sign; leading zeros are allowed, so
// servers.01 is element 1.
TEST(ConfigLookup, DottedKeysCaseAndLongestRun) {
  const Lookup cases[] = {
      {"[smtp.settings]\nhost = 'h'", "smtp.settings.host", "h"},
      {"[SMTP.Settings]\nHost = 'h'", "smtp.settings.host", "h"},
      {"[smtp.settings]\nhost = 'h'", "SMTP.Settings.HOST", "h"},
      {"smtp.settings.host = 'dotted'", "smtp.settings.host", "dotted"},
      {"smtp = { settings = { host = 'inline' } }", "smtp.settings.host", "inline"},
      // The longest run of parts wins at each level.
      {"[smtp]\n'settings.host' = 'quoted'\n[smtp.settings]\nhost = 'nested'",
       "smtp.settings.host", "quoted"},
      {"'smtp.settings.host' = 'top'\n[smtp.settings]\nhost = 'nested'", "smtp.settings.host",
       "top"},
      {"'SMTP.Settings' = { Host = 'run of two' }\n[smtp.settings]\nhost = 'nested'",
       "smtp.settings.host", "run of two"},
      // A run that cannot be followed further gives way to a shorter one.
      {"'smtp.settings' = 'text'\n[smtp.settings]\nhost = 'nested'", "smtp.settings.host",
       "nested"},
      {"'smtp.settings' = { port = 1 }\n[smtp.settings]\nhost = 'nested'", "smtp.settings.host",
       "nested"},
      {"[smtp]\nsettings = 'text'", "smtp.settings.host", ""},
      // Lists are entered by a decimal index counted from 0.
      {"[[Servers]]\nHost = 'a'\n[[SERVERS]]\nHOST = 'b'", "servers.0.host", "b"},  // two lists
      {"[[Servers]]\nHost = 'a'\n[[Servers]]\nHOST = 'b'", "servers.0.host", "a"},
      {"[[Servers]]\nHost = 'a'\n[[Servers]]\nHOST = 'b'", "servers.1.host", "b"},
      {"[[servers]]\nhost = 'a'\n[[servers]]\nhost = 'b'", "servers.1.host", "b"},
      {"[[servers]]\nhost = 'a'\n[[servers]]\nhost = 'b'", "servers.01.host", "b"},
      {"[[servers]]\nhost = 'a'", "servers.1.host", ""},
      {"[[servers]]\nhost = 'a'", "servers.-0.host", ""},
      {"[[servers]]\nhost = 'a'", "servers.+0.host", ""},
      {"[[servers]]\nhost = 'a'", "servers.x.host", ""},
      {"list = [[1, 2], [3, 4]]", "list.1.0", "3"},
      {"list = [[1, 2], [3, 4]]", "list.1", ""},
      {"list = [[1, 2], [3, 4]]", "list.1.0.0", ""},
      {"list = [{ 'a.b' = 1 }]", "list.0.a.b", "1"},
      // Keys that differ only in letter case name one entry: tables merge,
      // otherwise the later one in the file wins.
      {"[SMTP]\nhost = 'upper'\n[smtp.auth]\nusername = 'u'", "smtp.host", "upper"},
      {"[SMTP]\nhost = 'upper'\n[smtp.auth]\nusername = 'u'", "smtp.auth.username", "u"},
      {"[smtp]\nHost = 'first'\nhost = 'second'", "smtp.host", "second"},
      {"[smtp]\nhost = 'first'\nHOST = 'second'", "smtp.host", "second"},
      {"Smtp = 'text'\n[smtp]\nhost = 'table'", "smtp.host", "table"},
      {"[smtp]\nhost = 'table'\n[other]\n[x]\n", "smtp.host", "table"},
      {"a = 1", "", ""},
      {"'' = 'empty key'", "", "empty key"},
  };
  // [[Servers]] and [[SERVERS]] are two TOML arrays of one element each. Names differing only in
  // case are one entry, and for non-tables the later one wins, so servers.0.host gives 'b'.
  for (const Lookup& c : cases) {
    SCOPED_TRACE(std::string(c.toml) + "  ->  " + c.key);
    // A key that stops on a list or runs past a leaf gives "", as list.1 and list.1.0.0 show.
    EXPECT_EQ(Parse(c.toml).GetText(c.key), c.text);
  }
}

// After a is replaced by an empty configuration, its copy b still answers 587.
TEST(ConfigLookup, CopiesShareTheTree) {
  core::MailConfiguration a = Parse("[smtp.settings]\nport = 587");
  core::MailConfiguration b = a;
  a = core::MailConfiguration();
  EXPECT_EQ(a.GetInteger("smtp.settings.port"), 0);
  EXPECT_EQ(b.GetInteger("smtp.settings.port"), 587);
}

// Duplicate keys or tables, bytes that are not UTF-8, and trailing commas or line breaks inside
// inline tables are all rejected. Only the first message is compared in full; the rest are checked
// by prefix and a line number.
TEST(ConfigParse, MalformedDocumentsAreErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {"\xEF\xBB\xBF" "a = 1",
       "While parsing config: toml: Unexpected byte-order mark U+FEFF (line 1, column 1)"},
      {"a = ", "While parsing config: toml: "},
      {"a = 1\na = 2", "While parsing config: toml: "},
      {"[a]\n[a]", "While parsing config: toml: "},
      {"a = 'x\xff'", "While parsing config: toml: "},
      // TOML 1.0, not later drafts
      {"a = { b = 1, }", "While parsing config: toml: "},
      {"a = { b = 1,\n c = 2 }", "While parsing config: toml: "},
      {"a = \"\\e\"", "While parsing config: toml: "},
  };
  for (const auto& [toml, prefix] : cases) {
    SCOPED_TRACE(toml);
    auto config = core::ParseConfiguration(toml);
    ASSERT_FALSE(config);
    EXPECT_TRUE(config.error().message.starts_with(prefix)) << config.error().message;
    EXPECT_NE(config.error().message.find("(line "), std::string::npos) << config.error().message;
  }
  auto config = core::ParseConfiguration("a = 1\nb = = 2");
  ASSERT_FALSE(config);
  EXPECT_TRUE(config.error().message.ends_with("(line 2, column 5)")) << config.error().message;
}

// toml++ 3.3.0 misclassified these characters (undefined behaviour) where
// it looks for white space: outside strings, after a value that runs into a
// quote, after a backslash in a multi-line string. Each is a plain error.
TEST(ConfigParse, NonAsciiWhereWhiteSpaceMayStandIsAnError) {
  // Each document puts a non-ASCII character where only white space, a comment or a line end may
  // follow. Each must fail with the usual prefix and position.
  const char* const cases[] = {
      "\xCD\x98",  // U+0358
      "a = 1 \uFB30",
      "a = 1\n[t] \u2C60",
      "a = 0\"\u00E9\"",
      "a = \"\"\"\\\u015C\"\"\"",
      "a = [1,\n\u00E9]",
  };
  for (const char* toml : cases) {
    SCOPED_TRACE(toml);
    auto config = core::ParseConfiguration(toml);
    ASSERT_FALSE(config);
    EXPECT_TRUE(config.error().message.starts_with("While parsing config: toml: "));
    EXPECT_NE(config.error().message.find("(line "), std::string::npos) << config.error().message;
  }
  // Columns count characters, not bytes. In "port = 587 " the following character is column 12,
  // although a two-byte UTF-8 character comes before no other byte here.
  auto config = core::ParseConfiguration("port = 587 \u00E9");
  ASSERT_FALSE(config);
  EXPECT_EQ(config.error().message,
            "While parsing config: toml: Error while parsing key-value pair: expected a comment or "
            "whitespace, saw '\u00E9' (line 1, column 12)");
}

// The document mixes escaped quotes, a '#' inside a basic string, a line-ending backslash, a
// quoted non-ASCII key and a comment inside a list. None of these may be taken for syntax.
TEST(ConfigParse, NonAsciiInsideStringsAndCommentsStays) {
  const auto config = Parse(R"(# Notifier éŜ Ⱡ
a = "é \" # Ŝ" # é
b = 'é " Ŝ'
c = """
é "" \"\"\" Ŝ"""
d = '''
é '' Ŝ''''
f = """line \
    Ŝ é"""
"é" = "Ŝ" # """ é
e = ["é", # Ŝ
     'Ⱡ']
)");
  EXPECT_EQ(config.GetText("a"), R"(é " # Ŝ)");
  EXPECT_EQ(config.GetText("b"), R"(é " Ŝ)");
  EXPECT_EQ(config.GetText("c"), R"(é "" """ Ŝ)");
  // The literal multi-line string ends with four quotes, so the first of them belongs to the
  // value.
  EXPECT_EQ(config.GetText("d"), "é '' Ŝ'");
  // A backslash at the end of a line removes the line break and the indentation after it.
  EXPECT_EQ(config.GetText("f"), "line Ŝ é");
  EXPECT_EQ(config.GetText("é"), "Ŝ");
  EXPECT_EQ(config.GetTextList("e"), (Texts{"é", "Ⱡ"}));
}

// toml++ asserts on these before reporting them; its asserts are off in
// every build, so each is a plain parse error.
TEST(ConfigParse, DocumentsThatTripLibraryAssertsAreErrors) {
  // Each document breaks off right after an opening bracket, a time separator or a mismatched
  // bracket.
  for (const char* toml : {"[{", "0=0000-05-07T:", "0=[}"}) {
    SCOPED_TRACE(toml);
    auto config = core::ParseConfiguration(toml);
    ASSERT_FALSE(config);
    EXPECT_TRUE(config.error().message.starts_with("While parsing config: toml: "));
  }
}

// Holds the seven keys the program reads. ReadsTheSevenKeys expects each of them, and
// ExpectFallbacks expects each to be empty.
const char kFullFile[] = R"([event]
severity = "warning"

[receivers]
mails = ["admin@example.com", "ops@example.com"]

[smtp.settings]
from = "raid@example.com"
host = "mail.example.com"
port = 587

[smtp.auth]
username = "raid"
password = "secret"
)";

// What the poll goes on with: the configuration loaded, or an empty one.
core::MailConfiguration LoadedOrEmpty(const std::string& dir) {
  // The error is dropped here. Tests read the failure from the captured log instead.
  return core::LoadConfiguration(dir).value_or(core::MailConfiguration());
}

// Checks all seven keys at once, through the lookup each one is read with.
void ExpectFallbacks(const core::MailConfiguration& config) {
  for (const char* key : {"event.severity", "smtp.settings.from", "smtp.settings.host",
                          "smtp.auth.username", "smtp.auth.password"})
    EXPECT_EQ(config.GetText(key), "") << key;
  EXPECT_EQ(config.GetTextList("receivers.mails"), Texts{});
  EXPECT_EQ(config.GetInteger("smtp.settings.port"), 0);
}

TEST(LoadConfiguration, ReadsTheSevenKeys) {
  TempFolder dir;
  LogCapture log;
  dir.Write("corvane.toml", kFullFile);
  core::MailConfiguration config = LoadedOrEmpty(dir.path());
  EXPECT_EQ(config.GetText("event.severity"), "warning");
  EXPECT_EQ(config.GetTextList("receivers.mails"), (Texts{"admin@example.com", "ops@example.com"}));
  EXPECT_EQ(config.GetText("smtp.settings.from"), "raid@example.com");
  EXPECT_EQ(config.GetText("smtp.settings.host"), "mail.example.com");
  EXPECT_EQ(config.GetInteger("smtp.settings.port"), 587);
  EXPECT_EQ(config.GetText("smtp.auth.username"), "raid");
  EXPECT_EQ(config.GetText("smtp.auth.password"), "secret");
  // Success logs only the INFO line.
  EXPECT_EQ(log.Lines(), Texts{"[INFO ] Load Mail Config"});
}

// The message shows the folder as a one-element list in brackets, inside quotes. Each backslash is
// doubled, so C:\a appears as C:\\a.
TEST(LoadConfiguration, MissingFileIsLoggedWithTheFolderQuoted) {
  TempFolder dir;
  LogCapture log;
  const std::string missing = dir.Path("missing");
  ExpectFallbacks(LoadedOrEmpty(missing));
  std::string quoted;
  // Builds that quoted form by doubling each backslash of the path.
  for (char c : missing) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_EQ(log.Lines(), (Texts{"[INFO ] Load Mail Config",
                                "[ERROR] Load Mail Config Failed: Config File \"corvane.toml\" "
                                "Not Found in \"[" + quoted + "]\""}));
}

// The quoting also escapes quotes and control characters, writes bytes that are not UTF-8 as \xNN,
// and escapes U+00A0 while a printable letter stays.
TEST(LoadConfiguration, NotFoundTextQuotesTheFolderList) {
  // None of these folders exists; the text shows each quoted, with backslash escapes.
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Program Files\\Trevalon\\missing", R"("[C:\\Program Files\\Trevalon\\missing]")"},
      {"/no-such-norvex/a\"b", R"("[/no-such-norvex/a\"b]")"},
      {"/no-such-norvex/a\nb\tc\x01", R"("[/no-such-norvex/a\nb\tc\x01]")"},
      {"/no-such-norvex/caf\u00e9", "\"[/no-such-norvex/caf\u00e9]\""},
      {"/no-such-norvex/a\u00a0b", R"("[/no-such-norvex/a\u00a0b]")"},
      {"/no-such-norvex/\xff", R"("[/no-such-norvex/\xff]")"},
  };
  for (const auto& [folder, list] : cases) {
    SCOPED_TRACE(folder);
    LogCapture log;
    // A folder that does not exist makes LoadConfiguration return an error.
    EXPECT_FALSE(core::LoadConfiguration(folder));
    EXPECT_EQ(log.Lines(), (Texts{"[INFO ] Load Mail Config",
                                  "[ERROR] Load Mail Config Failed: Config File \"corvane.toml\" "
                                  "Not Found in " + list}));
  }
}

// The failure comes back as the message of the line it logged.
TEST(LoadConfiguration, AFailureReturnsTheMessageItLogged) {
  // For both a missing folder and a syntax error, the second log line is "[ERROR] " followed by
  // the returned message. A caller can therefore log or show the same text.
  TempFolder dir;
  const std::pair<const char*, std::string> cases[] = {
      {"missing", dir.Path("missing")},
      {"bad TOML", dir.Path("bad")},
  };
  // MakeDirectories returns an empty status on success.
  ASSERT_FALSE(platform::MakeDirectories(dir.Path("bad"), 0755));
  dir.Write(platform::JoinPath("bad", "corvane.toml"), "port = = 1\n");
  for (const auto& [what, folder] : cases) {
    SCOPED_TRACE(what);
    LogCapture log;
    const auto loaded = core::LoadConfiguration(folder);
    ASSERT_FALSE(loaded);
    const Texts lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "[ERROR] " + loaded.error().message);
    EXPECT_TRUE(loaded.error().message.starts_with("Load Mail Config Failed: ")) << loaded.error().message;
  }
}

// An empty file parses as a document with no keys: no error, and every lookup falls back.
TEST(LoadConfiguration, EmptyFileIsAValidDocument) {
  TempFolder dir;
  LogCapture log;
  dir.Write("corvane.toml", "");
  ExpectFallbacks(LoadedOrEmpty(dir.path()));
  EXPECT_EQ(log.Lines(), Texts{"[INFO ] Load Mail Config"});
}

// The configuration as PowerShell 5.1's Out-File writes it: CR LF line ends,
// and a sender name beyond the Basic Multilingual Plane (a surrogate pair).
constexpr std::u16string_view kWindowsFile =
    u"[receivers]\r\nmails = [\"admin@example.com\"]\r\n\r\n[smtp.settings]\r\n"
    u"from = \"Contr\u00f4leur \U0001F4BE <raid@example.com>\"\r\nport = 587\r\n";
// The same sender as UTF-8, which GetText must return once the file is decoded.
const char kWindowsFrom[] = "Contr\u00f4leur \U0001F4BE <raid@example.com>";

// UTF-16 code units as bytes, in the given order.
std::string Utf16Bytes(std::u16string_view units, bool big_endian) {
  // Writes each unit as two bytes: 0x0061 gives 00 61 big-endian and 61 00 little-endian.
  std::string bytes;
  for (char16_t u : units) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// Encodes UTF-16 units as UTF-8. It expects every high surrogate to be followed by its low one.
std::string Utf8Bytes(std::u16string_view units) {
  std::string bytes;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t r = units[i];
    // Joins a pair into one code point. 0xD83D with 0xDCBE gives 0x10000 + (0x3D << 10 | 0xBE) =
    // 0x1F4BE.
    if (r >= 0xD800 && r <= 0xDBFF) r = 0x10000 + ((r - 0xD800) << 10 | (units[++i] - 0xDC00));
    // One to four bytes by range. The lead byte carries the length (0xC0, 0xE0, 0xF0), and each
    // following byte carries six bits under 0x80.
    if (r < 0x80) {
      bytes += static_cast<char>(r);
    } else if (r < 0x800) {
      bytes += {static_cast<char>(0xC0 | r >> 6), static_cast<char>(0x80 | (r & 0x3F))};
    } else if (r < 0x10000) {
      bytes += {static_cast<char>(0xE0 | r >> 12), static_cast<char>(0x80 | (r >> 6 & 0x3F)),
                static_cast<char>(0x80 | (r & 0x3F))};
    } else {
      bytes += {static_cast<char>(0xF0 | r >> 18), static_cast<char>(0x80 | (r >> 12 & 0x3F)),
                static_cast<char>(0x80 | (r >> 6 & 0x3F)), static_cast<char>(0x80 | (r & 0x3F))};
    }
  }
  return bytes;
}

// Offsets count from the file's first byte, mark included. For "UTF-8 mark, then ANSI", 3 mark
// bytes plus "a = '" put 0xE9 at offset 8. For the LE cut at 29 bytes, 2 mark bytes plus 13 whole
// units end at 28, so half a character starts at offset 28. Without a mark, UTF-16LE of '[' shows
// 0x00 at offset 1, and UTF-16BE at offset 0.
TEST(LoadConfiguration, ReadsUtf8AndUtf16WithTheirMarksAndNamesOtherEncodings) {
  const std::string utf8 = Utf8Bytes(kWindowsFile);
  const std::string le = "\xFF\xFE" + Utf16Bytes(kWindowsFile, false);
  const std::string be = "\xFE\xFF" + Utf16Bytes(kWindowsFile, true);
  struct Case {
    const char* what;
    std::string bytes;
    const char* failure;  // after the file's path and a blank; nullptr: it is read
  };
  const Case cases[] = {
      {"UTF-8", utf8, nullptr},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, nullptr},
      {"UTF-16LE with its mark", le, nullptr},
      {"UTF-16BE with its mark", be, nullptr},
      {"UTF-16LE, the mark alone", "\xFF\xFE", ""},
      {"UTF-8 with two marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + utf8,
       "While parsing config: toml: Unexpected byte-order mark U+FEFF (line 1, column 1)"},
      {"UTF-16LE without a mark", Utf16Bytes(kWindowsFile, false),
       "is not UTF-8 text (byte 0x00 at offset 1; UTF-16 is read only with its byte-order "
       "mark); save it as UTF-8"},
      {"UTF-16BE without a mark", Utf16Bytes(kWindowsFile, true),
       "is not UTF-8 text (byte 0x00 at offset 0; UTF-16 is read only with its byte-order "
       "mark); save it as UTF-8"},
      {"ANSI (Windows-1252)", "[smtp.settings]\nfrom = \"Contr\xF4leur <raid@example.com>\"\n",
       "is not UTF-8 text (byte 0xF4 at offset 29); save it as UTF-8"},
      {"UTF-8 mark, then ANSI", "\xEF\xBB\xBF" "a = '\xE9'\n",
       "is not UTF-8 text (byte 0xE9 at offset 8); save it as UTF-8"},
      {"a surrogate in UTF-8", "a = '\xED\xA0\xBD'\n",
       "is not UTF-8 text (byte 0xED at offset 5); save it as UTF-8"},
      {"UTF-16LE cut after an odd byte", le.substr(0, 29),
       "is not UTF-16 text (half a character at offset 28); save it as UTF-8"},
      {"UTF-16BE cut inside a surrogate pair", be.substr(0, be.find("\xD8\x3D") + 3),
       "is not UTF-16 text (unpaired surrogate 0xD83D at offset 166); save it as UTF-8"},
      {"UTF-16LE, a high surrogate alone", "\xFF\xFE" "a\0=\0'\0\x3D\xD8'\0"s,
       "is not UTF-16 text (unpaired surrogate 0xD83D at offset 8); save it as UTF-8"},
      {"UTF-16BE, a low surrogate alone", "\xFE\xFF\0a\0=\0'\xDC\xBE\0'"s,
       "is not UTF-16 text (unpaired surrogate 0xDCBE at offset 8); save it as UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    LogCapture log;
    // A fresh folder per case, so no candidate file from an earlier case is found.
    const std::string path = dir.Write("corvane.toml", c.bytes);
    core::MailConfiguration config = LoadedOrEmpty(dir.path());
    if (c.failure == nullptr) {
      EXPECT_EQ(log.Lines(), Texts{"[INFO ] Load Mail Config"});
      EXPECT_EQ(config.GetText("smtp.settings.from"), kWindowsFrom);
      EXPECT_EQ(config.GetTextList("receivers.mails"), Texts{"admin@example.com"});
      EXPECT_EQ(config.GetInteger("smtp.settings.port"), 587);
      continue;
    }
    ExpectFallbacks(config);
    // A mark alone decodes to an empty document, which is valid, so only the INFO line is logged
    // and every key falls back.
    if (*c.failure == '\0') {
      EXPECT_EQ(log.Lines(), Texts{"[INFO ] Load Mail Config"});
      continue;
    }
    // Parse errors are logged without the path. Decoding errors get the file's path and a space in
    // front.
    const std::string reason = std::string_view(c.failure).starts_with("While parsing config")
                                   ? c.failure
                                   : path + " " + c.failure;
    EXPECT_EQ(log.Lines(),
              (Texts{"[INFO ] Load Mail Config", "[ERROR] Load Mail Config Failed: " + reason}));
  }
}

// The appended second [smtp.auth] table is a duplicate, so the whole file fails and nothing from
// its valid part is kept.
TEST(LoadConfiguration, PartlyValidFileLeavesNothing) {
  TempFolder dir;
  LogCapture log;
  dir.Write("corvane.toml", std::string(kFullFile) + "\n[smtp.auth]\n");
  ExpectFallbacks(LoadedOrEmpty(dir.path()));
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].starts_with("[ERROR] Load Mail Config Failed: While parsing config: toml: "))
      << lines[1];
}

// The pairs show which candidate wins when both exist. For example, corvane.toml.json and
// corvane.toml.ini each beat the bare corvane.toml, and .dotenv beats .env. A folder bearing a
// candidate's name is passed over, and names outside the candidate list are never read.
TEST(LoadConfiguration, CandidateNamesAreTriedInOrder) {
  struct Case {
    std::vector<const char*> files;    // each holds name = '<its own name>'
    std::vector<const char*> folders;  // folders that carry a candidate's name
    const char* read;                  // the name read, or "" for none
  };
  const Case cases[] = {
      {{"corvane.toml"}, {}, "corvane.toml"},
      {{"corvane.toml", "corvane.toml.json"}, {}, "corvane.toml.json"},
      {{"corvane.toml.ini", "corvane.toml"}, {}, "corvane.toml.ini"},
      {{"corvane.toml.yaml", "corvane.toml.toml"}, {}, "corvane.toml.toml"},
      {{"corvane.toml.yml", "corvane.toml.properties"}, {}, "corvane.toml.yml"},
      {{"corvane.toml.prop", "corvane.toml.props"}, {}, "corvane.toml.props"},
      {{"corvane.toml.tfvars", "corvane.toml.hcl"}, {}, "corvane.toml.hcl"},
      {{"corvane.toml.env", "corvane.toml.dotenv"}, {}, "corvane.toml.dotenv"},
      {{"corvane.toml.env", "corvane.toml.ini"}, {}, "corvane.toml.env"},
      {{"corvane.toml"}, {"corvane.toml.json"}, "corvane.toml"},
      {{"corvane.toml.conf", "corvane.json", "corvane.tomlx"}, {}, ""},
      {{}, {"corvane.toml"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    TempFolder dir;
    for (const char* name : c.files) dir.Write(name, std::string("name = '") + name + "'");
    for (const char* name : c.folders)
      ASSERT_FALSE(platform::MakeDirectories(dir.Path(name), 0755));
    LogCapture log;
    core::MailConfiguration config = LoadedOrEmpty(dir.path());
    EXPECT_EQ(config.GetText("name"), c.read);
    // One INFO line when a file is read; an extra ERROR line when none is found.
    EXPECT_EQ(log.Lines().size(), std::string(c.read).empty() ? 2u : 1u);
  }
}

TEST(LoadConfiguration, LongerNameIsParsedAsToml) {
  TempFolder dir;
  LogCapture log;
  dir.Write("corvane.toml", kFullFile);
  dir.Write("corvane.toml.json", R"({"smtp": {"settings": {"port": 25}}})");
  ExpectFallbacks(LoadedOrEmpty(dir.path()));
  const Texts lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].starts_with("[ERROR] Load Mail Config Failed: While parsing config: toml: "))
      << lines[1];
}

// CheckConfigModified compares against the global modifiedtime, so each test starts and ends with
// it at 0.
class ConfigModified : public ::testing::Test {
 protected:
  void SetUp() override { core::modifiedtime = 0; }
  void TearDown() override { core::modifiedtime = 0; }
  TempFolder dir_;
  LogCapture log_;
};

// Times compare as whole seconds, and any different second reports a change with that second.
// 1'700'000'000.9 truncates to the stored 1'700'000'000 and counts as no change, while
// 1'600'000'000 counts as a change even though it is earlier.
TEST_F(ConfigModified, ChangeIsSeenOncePerSecondOfModificationTime) {
  using std::chrono::seconds, std::chrono::milliseconds;
  dir_.Write("corvane.toml", kFullFile);
  dir_.SetModified("corvane.toml", seconds(1'700'000'000));

  EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(true, int64_t{1'700'000'000}));
  EXPECT_EQ(core::modifiedtime, 0);  // only UpdateLastModified records it
  core::UpdateLastModified(1'700'000'000, dir_.path());
  EXPECT_EQ(core::modifiedtime, 1'700'000'000);
  // When nothing changed, the time comes back as 0, not as the stored value.
  EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(false, int64_t{0}));

  // A second edit within the same second goes unseen until the time moves on.
  dir_.SetModified("corvane.toml", seconds(1'700'000'000) + milliseconds(900));
  EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(false, int64_t{0}));
  dir_.SetModified("corvane.toml", seconds(1'700'000'001));
  EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(true, int64_t{1'700'000'001}));
  // An older time is a change too.
  dir_.SetModified("corvane.toml", seconds(1'600'000'000));
  EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(true, int64_t{1'600'000'000}));

  // Only UpdateLastModified logs, and only once here; the checks themselves write no lines.
  EXPECT_EQ(log_.Lines(), Texts{"[INFO ] Update last modified time of " +
                                dir_.Path("corvane.toml") + ": 1700000000"});
}

// A failed stat returns (false, 0) and logs the same line at every check. Nothing is stored, so
// the file appearing later is seen as a change.
TEST_F(ConfigModified, MissingFileIsLoggedAtEveryCheck) {
  const std::string watched = dir_.Path("corvane.toml");
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(false, int64_t{0}));
  const Texts lines = log_.Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines)
    EXPECT_TRUE(line.starts_with("[ERROR] Check Mail Config Failed: stat " + watched + ": "))
        << line;
  EXPECT_EQ(lines[0], lines[1]);

  // Once the file exists again, the next check reports the change.
  dir_.Write("corvane.toml", kFullFile);
  EXPECT_TRUE(core::CheckConfigModified(dir_.path()).first);
}

// Only the bare corvane.toml is stat'ed, even after LoadConfiguration has read another candidate.
// A folder holding only corvane.toml.json therefore gives a stat error at each check.
TEST_F(ConfigModified, OnlyTheBareNameIsWatched) {
  dir_.Write("corvane.toml.json", kFullFile);
  EXPECT_EQ(LoadedOrEmpty(dir_.path()).GetInteger("smtp.settings.port"), 587);
  EXPECT_EQ(core::CheckConfigModified(dir_.path()), std::make_pair(false, int64_t{0}));
  const Texts lines = log_.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[INFO ] Load Mail Config");
  EXPECT_TRUE(lines[1].starts_with("[ERROR] Check Mail Config Failed: ")) << lines[1];
}

}  // namespace
