#include "core/mailSender.h"

#include <algorithm>
#include <optional>
#include <limits>
#include <random>
#include <utility>

#include "core/common.h"
#include "core/configParser.h"
#include "core/eventList.h"
#include "core/maskSecrets.h"
#include "core/oauth2.h"
#include "smtp/mime.h"
#include "logger/logger.h"
#include "base/civil.h"
#include "base/timeText.h"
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
  const platform::CivilTime edge =
      platform::ToLocal(platform::FromUnixSeconds(epoch < 0 ? -kLimit : kLimit));
  platform::CivilTime t = norvex::civil::FromUnixSeconds(epoch, edge.offset_seconds);
  t.abbreviation = edge.abbreviation;
  return t;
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

norvex::Status DeliverOverSmtp(const smtp::DeliverySettings& settings, const smtp::Message& message,
                               smtp::Delivery& delivery) {
  return smtp::DeliverMessage(settings, message, delivery);
}

// An event line too big for the server, cut to its first `keep` bytes (whole
// characters only), with a note that says so.
std::string CutLine(std::string_view line, size_t keep) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  size_t at = std::min(keep, line.size());
  while (at > 0 && at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) --at;
  return fmt::format("{} [cut to fit the mail server's size limit: {} of {} bytes shown]\n",
                     line.substr(0, at), at, line.size());
}

// A lone event refused for its size, with no limit to go by, is halved down
// to this; shorter, the refusal has another cause.
constexpr size_t kShortestCut = 64;

// The largest n in [1, most] for which fits(n) holds, fits being monotonic;
// 0 when not even fits(1) does.
size_t LargestFit(size_t most, const std::function<bool(size_t)>& fits) {
  size_t lo = 0, hi = most;  // fits(lo) holds (or lo is 0); beyond hi nothing is tried
  while (lo < hi) {
    const size_t mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

// Mails the events of one report, in as many reports as the server needs.
class ReportMailer {
 public:
  ReportMailer(const MailConfiguration& config, const std::vector<std::string>& contents,
               const MailedFunc& mailed, const DeliverFunc& deliver, std::chrono::milliseconds time)
      : config_(config), contents_(contents), mailed_(mailed), deliver_(deliver),
        end_(std::chrono::steady_clock::now() + time), host_(HostNameOrEmpty()),
        from_(config.GetText("smtp.settings.from")), to_(config.GetTextList("receivers.mails")),
        subject_(fmt::format("Trevalon Server({}) Events", host_)),
        settings_(MakeDeliverySettings(config)),
        events_(contents.empty() ? 0 : contents.size() - 1) {
    logger::FileDebugf("To mails: {}", to_);
  }

  norvex::Result<void> Run() {
    for (;;) {
      const platform::CivilTime date = platform::ToLocal(platform::Now());
      // An event being cut goes alone.
      size_t count = keep_ ? 1 : std::min(want_, events_ - sent_);
      std::optional<size_t> cut = keep_;
      if (limit_ > 0) {
        if (auto fit = Fit(date, count, cut); !fit) return fit;
      }
      const smtp::Message message = Report(sent_, count, cut, date);

      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end_ - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        return std::unexpected(LogFailure(fmt::format(
            "Send Mail Failed: the {} a poll has for its mail are up; {} events wait for the next poll",
            norvex::DurationText(std::chrono::duration_cast<std::chrono::milliseconds>(kMailTime)),
            events_ - sent_)));
      }
      const size_t through = sent_ + count;
      bool told = false;
      smtp::Delivery delivery{.timeouts = {.whole = left}, .accepted = [&] {
                                told = true;
                                if (mailed_) mailed_(through);
                              }};
      const norvex::Status err = deliver_(settings_, message, delivery);
      if (!err) {
        if (!told && mailed_) mailed_(through);
        logger::FileInfof("Send Mail Successfully.");
        sent_ = through;
        keep_.reset();
        if (sent_ >= events_) return {};
        continue;
      }
      const std::string reason = MaskSecrets(err->message, config_);
      if (delivery.too_big && Smaller(delivery.size_limit, count, cut)) {
        logger::FileInfof("Report too big for the mail server ({}): {} events go in smaller reports",
                          reason, events_ - sent_);
        continue;
      }
      return std::unexpected(LogFailure(fmt::format("Send Mail Failed: {}", reason)));
    }
  }

 private:
  // The report of the events [first, first + count), the last one cut to
  // `cut` bytes when set.
  smtp::Message Report(size_t first, size_t count, std::optional<size_t> cut,
                       const platform::CivilTime& date) const {
    std::string body;
    if (first == 0 && count == events_ && !cut) {
      body = Join(contents_, "\n");
    } else {
      std::vector<std::string> lines{contents_.front()};
      lines.insert(lines.end(), contents_.begin() + 1 + first, contents_.begin() + 1 + first + count);
      if (cut) lines.back() = CutLine(lines.back(), *cut);
      body = Join(lines, "\n");
    }
    const smtp::mime::Content content{from_, to_, subject_, std::move(body)};
    return smtp::mime::Compose(content, date, ReportId(content, host_));
  }

  bool Fits(const smtp::Message& message) const {
    return static_cast<int64_t>(smtp::WireSize(message)) <= limit_;
  }

  // Shrinks the next report to the server's limit: fewer events, or one
  // event cut. A failure, logged, when not even a cut event fits.
  norvex::Result<void> Fit(const platform::CivilTime& date, size_t& count, std::optional<size_t>& cut) const {
    if (count == 0) return {};
    count = LargestFit(count, [&](size_t n) { return Fits(Report(sent_, n, cut, date)); });
    if (count > 0) return {};
    count = 1;
    const size_t line = contents_[1 + sent_].size();
    const size_t keep = LargestFit(std::min(line, cut.value_or(line)) + 1, [&](size_t n) {
      return Fits(Report(sent_, 1, n - 1, date));
    });
    if (keep == 0) {
      return std::unexpected(LogFailure(fmt::format(
          "Send Mail Failed: the mail server takes at most {} bytes, less than a report with a single "
          "event needs",
          limit_)));
    }
    cut = keep - 1;
    return {};
  }

  // After a refusal for size: what the next report tries instead. False when
  // nothing smaller is left to try.
  bool Smaller(int64_t size_limit, size_t count, std::optional<size_t> cut) {
    if (size_limit > 0 && (limit_ == 0 || size_limit < limit_)) {
      limit_ = size_limit;
      return true;
    }
    if (count > 1) {
      want_ = count / 2;
      return true;
    }
    if (count == 1) {
      const size_t now = cut.value_or(contents_[1 + sent_].size());
      if (now > kShortestCut) {
        keep_ = now / 2;
        return true;
      }
    }
    return false;
  }

  const MailConfiguration& config_;
  const std::vector<std::string>& contents_;
  const MailedFunc& mailed_;
  const DeliverFunc& deliver_;
  const std::chrono::steady_clock::time_point end_;
  const std::string host_;
  const std::string from_;
  const std::vector<std::string> to_;
  const std::string subject_;
  const smtp::DeliverySettings settings_;
  const size_t events_;
  size_t sent_ = 0;                        // events the server has taken
  size_t want_ = std::numeric_limits<size_t>::max();  // most events in the next report
  int64_t limit_ = 0;                      // the server's SIZE, once known
  std::optional<size_t> keep_;             // bytes left of a lone event refused for size
};

}  // namespace

std::string EventTimeText(int64_t epoch) { return EventTimeText(LocalTimeAt(epoch)); }

std::string EventTimeText(const platform::CivilTime& t) {
  std::string out;
  norvex::AppendEventTime(out, t);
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
    norvex::AppendEventTime(line, LocalTimeAt(event.Epoch));
    line += "][";
    line += event.Severity;
    line += "][";
    line += event.Component;
    line += "][";
    norvex::AppendPadded(line, event.ComponentId, 1);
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

norvex::Result<void> SendEventMail(const MailConfiguration& config,
                                   const std::vector<std::string>& contents, const MailedFunc& mailed) {
  return SendEventMail(config, contents, mailed, DeliverOverSmtp);
}

norvex::Result<void> SendEventMail(const MailConfiguration& config,
                                   const std::vector<std::string>& contents, const MailedFunc& mailed,
                                   const DeliverFunc& deliver, std::chrono::milliseconds time) {
  return ReportMailer(config, contents, mailed, deliver, time).Run();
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
  smtp::Delivery delivery;
  const norvex::Status err = deliver(
      MakeDeliverySettings(config),
      smtp::mime::Compose(content, platform::ToLocal(platform::Now()), id), delivery);
  if (err) {
    logger::ConErrorf("Send Test Mail Failed: {}", MaskSecrets(err->message, config));
    return;
  }
  logger::ConInfof("Send Test Mail Successfully.");
}

void RunTestMail() {
  mailConfig = LoadConfiguration().value_or(MailConfiguration());
  SendTestMail(MailConfiguration(mailConfig));
}

}  // namespace core
