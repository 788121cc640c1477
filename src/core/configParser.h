#pragma once
// The mail configuration file (corvane.toml), its change detection, and the
// progress file (latest_event_id).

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
  // Dotted, case-insensitive keys ("smtp.settings.host").
  std::string GetText(std::string_view key) const;               // fallback ""
  int64_t GetInteger(std::string_view key) const;                // fallback 0
  std::vector<std::string> GetTextList(std::string_view key) const;  // fallback {}

  struct Tree;

 private:
  friend norvex::Result<MailConfiguration> ParseConfiguration(std::string_view toml);
  std::shared_ptr<const Tree> tree_;
};

// Parses TOML text into a configuration (keys lower-cased at every depth).
// The error text is "While parsing config: toml: <parser message>".
norvex::Result<MailConfiguration> ParseConfiguration(std::string_view toml);

// Reads the configuration afresh from `dir` (the product's configuration
// folder by default). Never fails towards the caller: failures are logged
// ("Load Mail Config Failed: ...") and give an empty configuration.
MailConfiguration LoadConfiguration();
MailConfiguration LoadConfiguration(const std::string& dir);

// The configuration in use (written by one thread at a time: the polling
// job, or the test-mail road).
extern MailConfiguration mailConfig;

// Last recorded modification time of the configuration file, in seconds
// since 1970 UTC. 0 at start.
extern int64_t modifiedtime;

// (changed, modification time) of the watched file against modifiedtime.
std::pair<bool, int64_t> CheckConfigModified();
std::pair<bool, int64_t> CheckConfigModified(const std::string& dir);
void UpdateLastModified(int64_t mtime);
void UpdateLastModified(int64_t mtime, const std::string& dir);

// The progress record; -1 means nothing mailed yet.
struct LatestEventId {
  int64_t MdEventId = -1;
  int64_t EventId = -1;
  bool operator==(const LatestEventId&) const = default;
};

// Loads the progress file (in the configuration folder by default).
LatestEventId LoadLatestEventId();
LatestEventId LoadLatestEventId(const std::string& dir);
// Replaces the progress file atomically; failures are logged.
void UpdateLatestEventId(const LatestEventId& id);
void UpdateLatestEventId(const LatestEventId& id, const std::string& dir);

}  // namespace core
