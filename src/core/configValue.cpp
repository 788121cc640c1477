/*
 * Reads values out of the ConfigValue tree for MailConfiguration's getters. Tables hold entries
 * sorted by unique key, so Member binary-searches them. FindConfigValue splits a dotted key at
 * every dot, and Find tries the longest run of parts that names an entry, descends with the rest,
 * and falls back to shorter runs when the rest does not resolve. The value found is then converted
 * to text, an integer, or a list of texts.
 */
#include "core/configValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace core {

// Needs the table sorted by key, as Fold leaves it. lower_bound finds the first key not below
// `key`, and only an exact match counts.
const ConfigValue* ConfigValue::Member(std::string_view key) const {
  auto it = std::lower_bound(table.begin(), table.end(), key,
                             [](const ConfigEntry& e, std::string_view k) { return e.key < k; });
  return it != table.end() && it->key == key ? &it->value : nullptr;
}

namespace {

bool IsContainer(const ConfigValue& v) {
  return v.kind == ConfigValue::Kind::Table || v.kind == ConfigValue::Kind::List;
}

// A list index: decimal digits only, below `size`.
const ConfigValue* Element(const ConfigValue& list, std::string_view part) {
  if (part.empty()) return nullptr;
  size_t index = 0;
  // The whole part must be digits, so "1x", "-1" and "+1" fail. An index too large for size_t
  // fails with an error, and an index past the end gives null.
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
  if (ec != std::errc() || end != part.data() + part.size() || index >= list.list.size())
    return nullptr;
  return &list.list[index];
}

const ConfigValue* Find(const ConfigValue& node, std::span<const std::string_view> parts) {
  // With parts smtp, settings, host: n = 3 tries the key "smtp.settings.host", n = 2 tries
  // "smtp.settings" with "host" left over, and n = 1 tries "smtp" with "settings.host" left over.
  // The first run whose remainder resolves wins.
  for (size_t n = parts.size(); n > 0; --n) {
    const ConfigValue* next = nullptr;
    if (node.kind == ConfigValue::Kind::Table) {
      std::string run(parts[0]);
      for (size_t i = 1; i < n; ++i) {
        run += '.';
        run += parts[i];
      }
      next = node.Member(run);
    } else if (n == 1) {  // a list is indexed by one part
      next = Element(node, parts[0]);
    }
    if (next == nullptr) continue;
    if (n == parts.size()) return next;
    if (IsContainer(*next))
      if (const ConfigValue* found = Find(*next, parts.subspan(n))) return found;
  }
  return nullptr;
}

// A text's ".000" ending (a dot and at least one zero) dropped: "587.00" reads as 587.
std::string_view TrimZeroFraction(std::string_view s) {
  // "587.00" ends at the dot and becomes "587". "587.", "100" and "000" stay as they are, so
  // "587." then fails to parse.
  size_t end = s.find_last_not_of('0');
  if (end == std::string_view::npos || end == s.size() - 1 || s[end] != '.') return s;
  return s.substr(0, end);
}

int64_t TruncateFloat(double v) {
  // Outside [-2^63, 2^63) (and NaN) the value does not fit.
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return 0;
  return static_cast<int64_t>(v);
}

// Length of the Unicode white-space character encoded at the start of `s`,
// or 0. Every White_Space code point beyond ASCII starts with a lead byte, so
// a match can never begin inside another character.
size_t WhiteSpaceLength(std::string_view s) {
  const auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; };
  switch (b(0)) {
    case '\t': case '\n': case '\v': case '\f': case '\r': case ' ':
      return 1;
    case 0xC2:  // U+0085 NEL, U+00A0 NBSP
      return b(1) == 0x85 || b(1) == 0xA0 ? 2 : 0;
    case 0xE1:  // U+1680 OGHAM SPACE MARK
      return b(1) == 0x9A && b(2) == 0x80 ? 3 : 0;
    case 0xE2:
      if (b(1) == 0x80) {  // U+2000..U+200A, U+2028, U+2029, U+202F
        const int c = b(2);
        return (c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF ? 3 : 0;
      }
      return b(1) == 0x81 && b(2) == 0x9F ? 3 : 0;  // U+205F
    case 0xE3:  // U+3000 IDEOGRAPHIC SPACE
      return b(1) == 0x80 && b(2) == 0x80 ? 3 : 0;
    default:
      return 0;
  }
}

}  // namespace

const ConfigValue* FindConfigValue(const ConfigValue& root, std::string_view key) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t dot = key.find('.', start);
    parts.push_back(key.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return Find(root, parts);
}

std::optional<int64_t> ParseIntegerLiteral(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;

  unsigned base = 10;
  // What came last: nothing yet, a digit (a base prefix counts as one), or "_".
  enum { kStart, kDigit, kUnderscore } last = kStart;
  if (s[0] == '0') {
    // A prefix is read only when a digit can follow it. The | 0x20 lower-cases ASCII letters, so
    // "0X24B" reads as hex, while "0x" alone takes the octal branch and then fails on "x".
    const char p = s.size() >= 3 ? static_cast<char>(s[1] | 0x20) : '\0';
    if (p == 'x' || p == 'o' || p == 'b') {
      base = p == 'x' ? 16 : p == 'o' ? 8 : 2;
      s.remove_prefix(2);
    } else {
      base = 8;  // a lone leading zero
      s.remove_prefix(1);
    }
    last = kDigit;
  }

  uint64_t n = 0;
  for (char c : s) {
    if (c == '_') {
      if (last != kDigit) return std::nullopt;
      last = kUnderscore;
      continue;
    }
    unsigned d;
    if (c >= '0' && c <= '9') {
      d = static_cast<unsigned>(c - '0');
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
      d = static_cast<unsigned>((c | 0x20) - 'a' + 10);
    } else {
      return std::nullopt;
    }
    if (d >= base) return std::nullopt;
    if (n > (std::numeric_limits<uint64_t>::max() - d) / base) return std::nullopt;
    n = n * base + d;
    last = kDigit;
  }
  if (last == kUnderscore) return std::nullopt;

  constexpr uint64_t kLimit = uint64_t{1} << 63;
  // A negative value may reach 2^63, which 0 - n turns into INT64_MIN's bit pattern. A positive
  // value must stay below it, so "-9223372036854775808" parses and "9223372036854775808" does not.
  if (negative ? n > kLimit : n >= kLimit) return std::nullopt;
  return negative ? static_cast<int64_t>(0 - n) : static_cast<int64_t>(n);
}

std::string FloatText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Fixed notation with no precision is the shortest form that reads back;
  // the longest (the smallest subnormal) needs 1 + 2 + 323 + 2 characters.
  char buf[400];
  // 2.5 gives "2.5", 587.0 gives "587", and 1e20 gives a 1 followed by twenty zeros. A conversion
  // error gives "".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return {};
  return std::string(buf, end);
}

std::vector<std::string> SplitAtWhiteSpace(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0, i = 0;
  // Consecutive white-space characters close at most one piece, and leading or trailing ones close
  // none, so " a  b " gives {"a", "b"} and an all-space text gives {}.
  while (i < text.size()) {
    if (size_t n = WhiteSpaceLength(text.substr(i))) {
      if (i > start) pieces.emplace_back(text.substr(start, i - start));
      i += n;
      start = i;
    } else {
      ++i;
    }
  }
  if (i > start) pieces.emplace_back(text.substr(start, i - start));
  return pieces;
}

std::string ConfigValueText(const ConfigValue& v) {
  switch (v.kind) {
    case ConfigValue::Kind::Text:
    case ConfigValue::Kind::DateTime:
      return v.text;
    case ConfigValue::Kind::Integer:
      return std::to_string(v.integer);
    case ConfigValue::Kind::Float:
      return FloatText(v.number);
    case ConfigValue::Kind::Boolean:
      return v.boolean ? "true" : "false";
    case ConfigValue::Kind::List:
    case ConfigValue::Kind::Table:
      break;
  }
  return {};
}

int64_t ConfigValueInteger(const ConfigValue& v) {
  switch (v.kind) {
    case ConfigValue::Kind::Integer:
      return v.integer;
    case ConfigValue::Kind::Float:
      return TruncateFloat(v.number);
    case ConfigValue::Kind::Boolean:
      return v.boolean ? 1 : 0;
    case ConfigValue::Kind::Text:
      // "587.00" trims to "587" and gives 587. A text that does not parse, such as "25 s", gives
      // 0.
      return ParseIntegerLiteral(TrimZeroFraction(v.text)).value_or(0);
    case ConfigValue::Kind::DateTime:
    case ConfigValue::Kind::List:
    case ConfigValue::Kind::Table:
      break;
  }
  return 0;
}

std::vector<std::string> ConfigValueTextList(const ConfigValue& v) {
  switch (v.kind) {
    case ConfigValue::Kind::List: {
      std::vector<std::string> texts;
      texts.reserve(v.list.size());
      for (const ConfigValue& e : v.list) texts.push_back(ConfigValueText(e));
      return texts;
    }
    case ConfigValue::Kind::Text:
      return SplitAtWhiteSpace(v.text);
    case ConfigValue::Kind::Table:
      return {};
    default:
      return {ConfigValueText(v)};
  }
}

}  // namespace core
