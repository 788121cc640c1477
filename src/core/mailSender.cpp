#include "core/mailSender.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <random>
#include <utility>

#include "core/configParser.h"
#include "core/eventList.h"
#include "core/maskSecrets.h"
#include "core/oauth2.h"
#include "smtp/mime.h"
#include "logger/logger.h"
#include "base/civil.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace core {

namespace {

std::string HostNameOrEmpty() {
  auto host = platform::HostName();
  if (!host) {
    logger::FileErrorf("Cannot get hostname: {}", host.error());
    return {};
  }
  return *host;
}

// SystemTime counts nanoseconds in 64 bits, which reach from 1677 to 2262.
// An instant beyond is shown with the zone state at the nearer end of that
// span rather than overflowing.
platform::CivilTime LocalTimeAt(int64_t epoch) {
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1'000'000'000;
  if (epoch >= -kLimit && epoch <= kLimit) return platform::ToLocal(platform::FromUnixSeconds(epoch));
  platform::CivilTime t = platform::ToLocal(platform::FromUnixSeconds(epoch < 0 ? -kLimit : kLimit));
  // Day and second of day without forming days * 86400, which overflows at
  // the ends of the range.
  int64_t days = epoch / 86400;
  int64_t secs = epoch % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  secs += t.offset_seconds;
  const int64_t carry = norvex::civil::FloorDiv(secs, 86400);
  days += carry;
  secs -= carry * 86400;
  norvex::civil::FromDays(days, t.year, t.month, t.day);
  t.weekday = norvex::civil::Weekday(days);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  t.nanosecond = 0;
  return t;
}

// `value` in decimal, zero-padded to `width` digits after any minus sign.
void AppendNumber(std::string& out, int64_t value, int width) {
  char digits[24];
  const auto end = std::to_chars(digits, std::end(digits), value).ptr;
  const char* first = digits;
  if (*first == '-') out += *first++;
  const int count = static_cast<int>(end - first);
  if (count < width) out.append(static_cast<size_t>(width - count), '0');
  out.append(first, static_cast<size_t>(end - first));
}

// "2023-03-07 14:05:09 +0800 CST"
void AppendEventTime(std::string& out, const platform::CivilTime& t) {
  AppendNumber(out, t.year, 4);
  out += '-';
  AppendNumber(out, t.month, 2);
  out += '-';
  AppendNumber(out, t.day, 2);
  out += ' ';
  AppendNumber(out, t.hour, 2);
  out += ':';
  AppendNumber(out, t.minute, 2);
  out += ':';
  AppendNumber(out, t.second, 2);
  out += ' ';
  const std::string offset = smtp::mime::OffsetText(t.offset_seconds);
  out += offset;
  out += ' ';
  out += t.abbreviation.empty() ? offset : t.abbreviation;
}

std::string Join(const std::vector<std::string>& lines, std::string_view separator) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + separator.size();
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += separator;
    out += lines[i];
  }
  return out;
}

// What sets this installation's reports apart from another's with the same
// text: the host name and the configuration folder, which differ between two
// machines and between two installations on one machine. Neither changes
// while a report waits to be sent again.
std::string InstallationText(std::string_view host) {
  return fmt::format("{}\n{}", host, platform::ConfigDir());
}

// A Message-ID no other mail shares: the time in nanoseconds and 128 random bits.
std::string UniqueMessageId(std::string_view kind, std::string_view domain) {
  std::random_device random;
  std::string id = fmt::format("<{}.{:x}.", kind, platform::Now().time_since_epoch().count());
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(random()));
  return fmt::format("{}@{}>", id, domain);
}

// A report's Message-ID follows from what it says, so that the same report
// sent again is seen as one mail.
std::string ReportId(const smtp::mime::Content& content, std::string_view host) {
  const std::string domain = smtp::mime::MessageIdDomain(content.from, host);
  auto id = smtp::mime::ReportMessageId(content, InstallationText(host), domain);
  if (id) return *id;
  logger::FileErrorf("Message-ID: {}", id.error());
  return UniqueMessageId("report", domain);
}

// Composes the mail from `content` and delivers it.
norvex::Status Deliver(const MailConfiguration& config, const smtp::mime::Content& content,
                       std::string_view message_id, const DeliverFunc& deliver) {
  const smtp::Message message =
      smtp::mime::Compose(content, platform::ToLocal(platform::Now()), message_id);
  return deliver(MakeDeliverySettings(config), message);
}

norvex::Status DeliverOverSmtp(const smtp::DeliverySettings& settings, const smtp::Message& message) {
  return smtp::DeliverMessage(settings, message);
}

}  // namespace

std::string EventTimeText(int64_t epoch) { return EventTimeText(LocalTimeAt(epoch)); }

std::string EventTimeText(const platform::CivilTime& t) {
  std::string out;
  AppendEventTime(out, t);
  return out;
}

std::vector<std::string> MergePendingEvents(const PendingEvents& pending) {
  const std::string host = HostNameOrEmpty();
  std::vector<std::string> lines;
  if (pending.NorvexEvents.empty()) return lines;
  lines.reserve(pending.NorvexEvents.size() + 1);
  lines.push_back("Trevalon(" + host + ") events:\n");
  // "[time][severity][component][component id] detail\n", the texts as they
  // came. Written by hand: a report may hold many thousand lines.
  for (const EventResult& event : pending.NorvexEvents) {
    std::string& line = lines.emplace_back();
    line.reserve(48 + event.Severity.size() + event.Component.size() + event.Detail.size());
    line += '[';
    AppendEventTime(line, LocalTimeAt(event.Epoch));
    line += "][";
    line += event.Severity;
    line += "][";
    line += event.Component;
    line += "][";
    AppendNumber(line, event.ComponentId, 1);
    line += "] ";
    line += event.Detail;
    line += '\n';
  }
  return lines;
}

smtp::DeliverySettings MakeDeliverySettings(const MailConfiguration& config) {
  smtp::DeliverySettings settings;
  settings.host = config.GetText("smtp.settings.host");
  settings.port = config.GetInteger("smtp.settings.port");
  settings.username = config.GetText("smtp.auth.username");
  settings.password = config.GetText("smtp.auth.password");
  const bool oauth = oauth2::Configured(config);
  const bool credentials = !settings.username.empty() || !settings.password.empty() || oauth;
  settings.implicit_tls = credentials && settings.port == 465;
  settings.helo = config.GetText("smtp.settings.helo");
  if (oauth) {
    // The table is read when the sign-in starts, so a setting that cannot
    // work fails this delivery with its own text.
    settings.oauth_token = [config](bool fresh) -> norvex::Result<smtp::BearerToken> {
      auto oauth_settings = oauth2::ReadSettings(config);
      if (!oauth_settings) return std::unexpected(oauth_settings.error());
      return oauth2::ProcessTokens().Get(*oauth_settings, fresh);
    };
  }
  return settings;
}

bool SendEventMail(const MailConfiguration& config, const std::vector<std::string>& contents) {
  return SendEventMail(config, contents, DeliverOverSmtp);
}

bool SendEventMail(const MailConfiguration& config, const std::vector<std::string>& contents,
                   const DeliverFunc& deliver) {
  std::vector<std::string> to = config.GetTextList("receivers.mails");
  logger::FileDebugf("To mails: {}", to);
  const std::string host = HostNameOrEmpty();
  const smtp::mime::Content content{config.GetText("smtp.settings.from"), std::move(to),
                                    fmt::format("Trevalon Server({}) Events", host),
                                    Join(contents, "\n")};
  const norvex::Status err = Deliver(config, content, ReportId(content, host), deliver);
  if (err) {
    logger::FileErrorf("Send Mail Failed: {}", MaskSecrets(err->message, config));
    return false;
  }
  logger::FileInfof("Send Mail Successfully.");
  return true;
}

void SendTestMail(const MailConfiguration& config) { SendTestMail(config, DeliverOverSmtp); }

void SendTestMail(const MailConfiguration& config, const DeliverFunc& deliver) {
  std::vector<std::string> to = config.GetTextList("receivers.mails");
  logger::ConInfof("Send mail to: {}", to);
  const std::string host = HostNameOrEmpty();
  const smtp::mime::Content content{config.GetText("smtp.settings.from"), std::move(to),
                                    fmt::format("Test Mail from Trevalon Server({})", host),
                                    fmt::format("This is test mail from Trevalon server({})\n", host)};
  // Each test mail is a mail of its own, however alike their texts.
  const std::string id = UniqueMessageId("test", smtp::mime::MessageIdDomain(content.from, host));
  const norvex::Status err = Deliver(config, content, id, deliver);
  if (err) {
    logger::ConErrorf("Send Test Mail Failed: {}", MaskSecrets(err->message, config));
    return;
  }
  logger::ConInfof("Send Test Mail Successfully.");
}

void RunTestMail() {
  mailConfig = LoadConfiguration();
  SendTestMail(MailConfiguration(mailConfig));
}

}  // namespace core
