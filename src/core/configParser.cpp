// Placeholder until the configuration reader lands.
#include "core/configParser.h"

namespace core {

struct MailConfiguration::Tree {};
MailConfiguration::MailConfiguration() = default;
std::string MailConfiguration::GetText(std::string_view) const { return {}; }
int64_t MailConfiguration::GetInteger(std::string_view) const { return 0; }
std::vector<std::string> MailConfiguration::GetTextList(std::string_view) const { return {}; }
MailConfiguration mailConfig;
int64_t modifiedtime = 0;

}  // namespace core
