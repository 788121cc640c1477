#pragma once
// The value tree behind a MailConfiguration, its dotted-key lookup and the
// conversions of the three lookups. Free of any TOML library, so the tree can
// be built from any reader and tested on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct ConfigEntry;

struct ConfigValue {
  enum class Kind { Text, Integer, Float, Boolean, DateTime, List, Table };

  Kind kind = Kind::Table;
  std::string text;  // Text, and the text form of a DateTime
  int64_t integer = 0;
  double number = 0;
  bool boolean = false;
  std::vector<ConfigValue> list;
  std::vector<ConfigEntry> table;  // sorted by key; keys lower-case and unique

  // The entry `key` of a table, or nullptr.
  const ConfigValue* Member(std::string_view key) const;
};

struct ConfigEntry {
  std::string key;
  ConfigValue value;
};

// Finds a dotted key (already lower-case): at each level the longest run of
// the remaining parts that names an entry and leads on to a value wins; a
// list is entered by a decimal index. nullptr when the key is missing.
const ConfigValue* FindConfigValue(const ConfigValue& root, std::string_view key);

// The conversions of GetText, GetInteger and GetTextList for a found value.
std::string ConfigValueText(const ConfigValue& value);
int64_t ConfigValueInteger(const ConfigValue& value);
std::vector<std::string> ConfigValueTextList(const ConfigValue& value);

// A text read as an integer literal: an optional sign, an optional base prefix
// (0x, 0o, 0b, or a lone leading 0 for octal), single underscores between
// digits or after a prefix. nullopt when it does not read completely or does
// not fit in 64 bits.
std::optional<int64_t> ParseIntegerLiteral(std::string_view text);

// Shortest decimal text that reads back to `value`, never with an exponent;
// "inf", "-inf" and "nan" as TOML writes them.
std::string FloatText(double value);

// The pieces of `text` between runs of Unicode white space, empty pieces
// dropped. Bytes that are not valid UTF-8 are never white space.
std::vector<std::string> SplitAtWhiteSpace(std::string_view text);

}  // namespace core
