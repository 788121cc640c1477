// The configuration file: parse, then every lookup the product makes. A first
// line "# key" adds lookups of that key, so odd keys meet odd trees.

#include "core/configParser.h"
#include "core/eventHandle.h"
#include "core/mailSender.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLoggers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  auto config = core::ParseConfiguration(text);
  if (!config) {
    FUZZ_CHECK(config.error().message.starts_with("While parsing config: toml: "));
    return 0;
  }
  smtp::DeliverySettings settings = core::MakeDeliverySettings(*config);
  FUZZ_CHECK(!settings.implicit_tls || settings.port == 465);
  (void)config->GetText("smtp.settings.from");
  (void)config->GetTextList("receivers.mails");
  const std::string severity = config->GetText("event.severity");
  (void)core::NorvexEventMap.find(severity);

  if (text.starts_with("# ")) {
    const std::string_view key = text.substr(2, text.find('\n') - 2);
    (void)config->GetText(key);
    (void)config->GetInteger(key);
    (void)config->GetTextList(key);
  }
  return 0;
}
