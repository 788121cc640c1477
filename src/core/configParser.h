#pragma once
// The mail configuration file (corvane.toml) and its change detection.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

namespace core {

// The parsed configuration: a tree of tables with lower-cased keys. Copies
// share the immutable tree, so they are cheap and safe to read anywhere.
class MailConfiguration {
 public:
  MailConfiguration();  // empty tree: every lookup gives its fallback
  // Dotted, case-insensitive keys ("smtp.settings.host"); at each level the
  // longest run of parts that names an entry wins, and "list.0" picks an
  // element. A missing key or a value that does not convert gives the fallback.
  //
  // GetText: integers in decimal, floats in their shortest form without an
  // exponent ("587", "2.5"), booleans as "true"/"false", dates and times in
  // RFC 3339 form ("1979-05-27T07:32:00Z"); lists and tables give "".
  std::string GetText(std::string_view key) const;
  // GetInteger: floats truncated, booleans 1/0, texts read as integer literals
  // ("587", "587.00", "0x24B", "0o1113", "0b1001001011", "01113", "5_8_7").
  int64_t GetInteger(std::string_view key) const;
  // GetTextList: a list's elements as by GetText, a text split at runs of
  // Unicode white space, another scalar as one element; a table gives {}.
  std::vector<std::string> GetTextList(std::string_view key) const;

  struct Tree;

 private:
  friend norvex::Result<MailConfiguration> ParseConfiguration(std::string_view toml);
  std::shared_ptr<const Tree> tree_;
};

// Parses TOML text into a configuration (keys lower-cased at every depth).
// The error text is "While parsing config: toml: <parser message>".
[[nodiscard]] norvex::Result<MailConfiguration> ParseConfiguration(std::string_view toml);

// Reads the configuration afresh from `dir` (the product's configuration
// folder by default): UTF-8 with or without a byte-order mark, or UTF-16
// with one (configText.h). A failure is logged ("Load Mail Config Failed:
// ..."), that log message is the error's text, and the caller goes on with
// an empty configuration.
norvex::Result<MailConfiguration> LoadConfiguration();
norvex::Result<MailConfiguration> LoadConfiguration(const std::string& dir);

// The configuration in use (written by one thread at a time: the polling
// job, or the test-mail road).
extern MailConfiguration mailConfig;

// Last recorded modification time of the configuration file, in seconds
// since 1970 UTC. 0 at start.
extern int64_t modifiedtime;

// (changed, modification time) of the watched file, dir + separator +
// "corvane.toml", against modifiedtime; (false, 0) when its status cannot be
// read ("Check Mail Config Failed: ..." is logged). Changes nothing.
std::pair<bool, int64_t> CheckConfigModified();
std::pair<bool, int64_t> CheckConfigModified(const std::string& dir);
// Records `mtime` in modifiedtime and logs it.
void UpdateLastModified(int64_t mtime);
void UpdateLastModified(int64_t mtime, const std::string& dir);

}  // namespace core
