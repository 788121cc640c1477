/*
 * Finds the configuration file in a folder and parses its TOML with toml++. It converts the
 * document into a ConfigValue tree whose table keys are lower-cased, merged when they differ only
 * in case, and sorted. MailConfiguration holds that tree behind a shared pointer to const, and its
 * getters lower-case the key and pass the lookup and conversion to configValue. The global
 * modifiedtime holds the last recorded modification time. CheckConfigModified compares the watched
 * file against it without changing it, and UpdateLastModified records the time that check
 * returned.
 */
#include "core/configParser.h"

// toml++ is header-only here and reports parse failures as values; nothing
// of it leaks beyond this file.
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#define TOML_ENABLE_WINDOWS_COMPAT 0
#include <toml++/toml.h>

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "base/text.h"
#include "core/common.h"
#include "core/configValue.h"
#include "logger/logger.h"
#include "platform/fs.h"
#include "platform/platform.h"

namespace core {

// Holds the converted root table. ParseConfiguration builds it once and nothing changes it
// afterwards, so every copy of a MailConfiguration reads the same tree.
struct MailConfiguration::Tree {
  ConfigValue root;
};

MailConfiguration mailConfig;
// With 0 recorded, the first CheckConfigModified reports any file whose modification time is not 0
// as changed.
int64_t modifiedtime = 0;

namespace {

// The bare name is also the only file CheckConfigModified watches, even when loading picks a
// candidate with an extension.
constexpr std::string_view kConfigName = "corvane.toml";
// Tried in this order, each as kConfigName + "." + extension, before the bare name.
constexpr std::string_view kExtensions[] = {"json", "toml",  "yaml",  "yml",    "properties", "props",
                                            "prop", "hcl",   "tfvars", "dotenv", "env",        "ini"};

// ---- TOML document to value tree ----------------------------------------------

std::string DateText(const toml::date& d) {
  return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

// "07:32:00", "07:32:00.5": the fraction without trailing zeros.
std::string TimeText(const toml::time& t) {
  std::string s = fmt::format("{:02}:{:02}:{:02}", t.hour, t.minute, t.second);
  if (t.nanosecond != 0) {
    // A non-zero nanosecond has a non-zero digit, so find_last_not_of never gives npos here. For
    // example, 500'000'000 pads to "500000000", the last non-zero digit is at index 0, and erasing
    // from 1 leaves "5".
    std::string fraction = fmt::format("{:09}", t.nanosecond);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    s += '.';
    s += fraction;
  }
  return s;
}

// RFC 3339 as TOML writes it: "Z" for a zero offset, otherwise "+01:00".
std::string OffsetText(const toml::time_offset& o) {
  if (o.minutes == 0) return "Z";
  // The sign is taken before the magnitude is split, so -210 minutes gives m = 210 and "-03:30"
  // rather than a negative minutes field.
  const int m = o.minutes < 0 ? -o.minutes : o.minutes;
  return fmt::format("{}{:02}:{:02}", o.minutes < 0 ? '-' : '+', m / 60, m % 60);
}

ConfigValue Convert(const toml::node& node);

// Keys that differ only in letter case name the same entry: two tables merge,
// otherwise the one written later in the file replaces the earlier. `entries`
// come in file order and leave sorted by key.
void Fold(std::vector<ConfigEntry>& entries) {
  // A stable sort keeps equal keys in file order, so the entry written later reaches the loop
  // later and replaces or merges into the earlier one.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ConfigEntry& a, const ConfigEntry& b) { return a.key < b.key; });
  std::vector<ConfigEntry> folded;
  folded.reserve(entries.size());
  for (ConfigEntry& e : entries) {
    if (folded.empty() || folded.back().key != e.key) {
      folded.push_back(std::move(e));
      continue;
    }
    ConfigValue& old = folded.back().value;
    if (old.kind == ConfigValue::Kind::Table && e.value.kind == ConfigValue::Kind::Table) {
      // The earlier table's entries come first and the later table's are appended after them. The
      // recursive Fold then applies the same rule one level down, so "[A] x=1" followed by "[a]
      // x=2" ends with x = 2.
      for (ConfigEntry& inner : e.value.table) old.table.push_back(std::move(inner));
      Fold(old.table);
    } else {
      old = std::move(e.value);
    }
  }
  // Leaves keys unique and sorted, which ConfigValue::Member's binary search depends on.
  entries = std::move(folded);
}

ConfigValue ConvertTable(const toml::table& t) {
  // toml++ orders keys by their bytes; folding needs the order of the file.
  std::vector<std::pair<const toml::key*, const toml::node*>> members;
  for (const auto& [key, node] : t) members.emplace_back(&key, &node);
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    const toml::source_position &pa = a.first->source().begin, &pb = b.first->source().begin;
    return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
  });
  ConfigValue v;
  v.kind = ConfigValue::Kind::Table;
  v.table.reserve(members.size());
  for (const auto& [key, node] : members) v.table.push_back({norvex::LowerAscii(key->str()), Convert(*node)});
  Fold(v.table);
  return v;
}

ConfigValue Convert(const toml::node& node) {
  ConfigValue v;
  using Kind = ConfigValue::Kind;
  switch (node.type()) {
    case toml::node_type::table:
      return ConvertTable(*node.as_table());
    case toml::node_type::array:
      v.kind = Kind::List;
      // Each element converts on its own, so tables inside arrays also get lower-cased, folded
      // keys.
      for (const toml::node& e : *node.as_array()) v.list.push_back(Convert(e));
      break;
    case toml::node_type::string:
      v.kind = Kind::Text;
      v.text = node.as_string()->get();
      break;
    case toml::node_type::integer:
      v.kind = Kind::Integer;
      v.integer = node.as_integer()->get();
      break;
    case toml::node_type::floating_point:
      v.kind = Kind::Float;
      v.number = node.as_floating_point()->get();
      break;
    case toml::node_type::boolean:
      v.kind = Kind::Boolean;
      v.boolean = node.as_boolean()->get();
      break;
    case toml::node_type::date:
      v.kind = Kind::DateTime;
      v.text = DateText(node.as_date()->get());
      break;
    case toml::node_type::time:
      v.kind = Kind::DateTime;
      v.text = TimeText(node.as_time()->get());
      break;
    case toml::node_type::date_time: {
      const toml::date_time& dt = node.as_date_time()->get();
      v.kind = Kind::DateTime;
      v.text = DateText(dt.date) + "T" + TimeText(dt.time);
      if (dt.offset) v.text += OffsetText(*dt.offset);
      break;
    }
    case toml::node_type::none:
      break;
  }
  return v;
}

// Every parse failure reads as "While parsing config: toml: <message> (line L, column C)", with
// the position toml++ reports.
norvex::Error ParseError(std::string_view message, const toml::source_position& at) {
  return norvex::MakeError(fmt::format("While parsing config: toml: {} (line {}, column {})",
                                       message, at.line, at.column));
}

std::string WatchedFile(const std::string& dir) { return platform::JoinPath(dir, kConfigName); }

// The first candidate in `dir` that exists and is not a folder.
std::optional<std::string> FindConfigFile(const std::string& dir) {
  std::vector<std::string> names;
  // The twelve extension names come first, "corvane.toml.json" ahead of "corvane.toml.toml", and
  // the bare name is tried last.
  for (std::string_view ext : kExtensions) names.push_back(fmt::format("{}.{}", kConfigName, ext));
  names.emplace_back(kConfigName);
  for (const std::string& name : names) {
    std::string path = platform::JoinPath(dir, name);
    auto st = platform::Stat(path);  // any failure counts as absent
    // A folder with a candidate's name is skipped like a missing file, and the search goes on to
    // the next name.
    if (st && !st->is_directory) return path;
  }
  return std::nullopt;
}

norvex::Result<MailConfiguration> ReadConfiguration(const std::string& dir) {
  auto path = FindConfigFile(dir);
  if (!path) {
    // The search list is written like a list value, "[folder]", then quoted.
    return norvex::Fail(fmt::format("Config File {} Not Found in {}", norvex::Quote(kConfigName),
                                    norvex::Quote("[" + dir + "]")));
  }
  auto content = platform::ReadFile(*path);
  if (!content) return std::unexpected(content.error());
  // The file's bytes go straight to ParseConfiguration, which refuses a leading UTF-8 byte-order
  // mark.
  return ParseConfiguration(*content);
}

}  // namespace

// ---- MailConfiguration --------------------------------------------------------------

MailConfiguration::MailConfiguration() = default;

namespace {
// Stored keys are lower-cased, so the requested key is lower-cased too. A default-constructed
// configuration has no tree and finds nothing.
const ConfigValue* Lookup(const MailConfiguration::Tree* tree, std::string_view key) {
  return tree ? FindConfigValue(tree->root, norvex::LowerAscii(key)) : nullptr;
}
}  // namespace

std::string MailConfiguration::GetText(std::string_view key) const {
  const ConfigValue* v = Lookup(tree_.get(), key);
  return v ? ConfigValueText(*v) : std::string();
}

int64_t MailConfiguration::GetInteger(std::string_view key) const {
  const ConfigValue* v = Lookup(tree_.get(), key);
  return v ? ConfigValueInteger(*v) : 0;
}

std::vector<std::string> MailConfiguration::GetTextList(std::string_view key) const {
  const ConfigValue* v = Lookup(tree_.get(), key);
  return v ? ConfigValueTextList(*v) : std::vector<std::string>();
}

norvex::Result<MailConfiguration> ParseConfiguration(std::string_view toml) try {
  // toml++ skips a byte-order mark; a TOML 1.0 document must not start with one.
  if (toml.starts_with("\xEF\xBB\xBF"))
    return std::unexpected(ParseError("Unexpected byte-order mark U+FEFF", {1, 1}));
  toml::parse_result parsed = toml::parse(toml);
  if (!parsed) {
    const toml::parse_error& e = parsed.error();
    return std::unexpected(ParseError(e.description(), e.source().begin));
  }
  MailConfiguration config;
  // The configuration gets its tree only after a full parse and conversion, so a failure never
  // yields a partly filled one.
  config.tree_ = std::make_shared<const MailConfiguration::Tree>(
      MailConfiguration::Tree{ConvertTable(parsed.table())});
  return config;
} catch (const std::exception& e) {  // out of memory
  return norvex::Fail(fmt::format("While parsing config: toml: {}", e.what()));
}

// ---- Loading and change detection -------------------------------------------------

MailConfiguration LoadConfiguration() { return LoadConfiguration(platform::ConfigDir()); }

MailConfiguration LoadConfiguration(const std::string& dir) {
  logger::FileInfof("Load Mail Config");
  auto loaded = ReadConfiguration(dir);
  LogOnError("Load Mail Config", loaded ? norvex::Status() : loaded.error());
  return loaded ? *loaded : MailConfiguration();
}

std::pair<bool, int64_t> CheckConfigModified() { return CheckConfigModified(platform::ConfigDir()); }

std::pair<bool, int64_t> CheckConfigModified(const std::string& dir) {
  auto st = platform::Stat(WatchedFile(dir));
  if (!st) {
    // A missing or unreadable file is logged and reported as unchanged, so the caller keeps its
    // current configuration.
    LogOnError("Check Mail Config", st.error());
    return {false, 0};
  }
  // Any difference counts as a change, including an older time. The new time is returned so the
  // caller can record it with UpdateLastModified once it has reloaded.
  if (st->mtime_seconds != modifiedtime) return {true, st->mtime_seconds};
  return {false, 0};
}

void UpdateLastModified(int64_t mtime) { UpdateLastModified(mtime, platform::ConfigDir()); }

void UpdateLastModified(int64_t mtime, const std::string& dir) {
  modifiedtime = mtime;
  logger::FileInfof("Update last modified time of {}: {}", WatchedFile(dir), modifiedtime);
}

}  // namespace core
