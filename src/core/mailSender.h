#pragma once
// The report body, the event mail and the test mail.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/clock.h"
#include "smtp/smtp.h"

namespace core {

class MailConfiguration;
struct PendingEvents;

// The report lines of one poll, each ending with a line feed: the heading
// "Trevalon(<host>) events:" and one line per controller event, in order.
// Empty when there is no controller event. Reads the host name afresh; when
// it cannot be read, that is logged and the name is empty.
std::vector<std::string> MergePendingEvents(const PendingEvents& pending);

// An event's time in the local zone, "2023-03-07 14:05:09 +0800 CST"; the
// offset stands again in place of an empty zone abbreviation.
std::string EventTimeText(int64_t epoch);
std::string EventTimeText(const platform::CivilTime& t);

// How to reach the configured server. Credentials go along when a user name
// or a password is set; implicit TLS is used exactly then and on port 465.
// The EHLO/HELO name is smtp.settings.helo as written (checked at delivery).
smtp::DeliverySettings MakeDeliverySettings(const MailConfiguration& config);

// Hands one message to the server: smtp::DeliverMessage, or a stand-in.
using DeliverFunc = std::function<norvex::Status(const smtp::DeliverySettings&,
                                                 const smtp::Message&, smtp::Delivery&)>;

// Told, as soon as the server has taken a report, how many of the report's
// events, counted from the first, have gone out in all.
using MailedFunc = std::function<void(size_t events)>;

// The time one poll gives its mail, every report and reconnect included: with
// the tool's 2 minutes it keeps a poll within the 15 minutes after which the
// status file counts as stale.
inline constexpr std::chrono::minutes kMailTime{10};

// Mails the report `contents`, the heading and then one line per event as
// MergePendingEvents makes them, joined with line feeds, to the configured
// recipients. A report's Message-ID follows from the recipients, subject and
// body with the host name and configuration folder, so the same report sent
// again keeps it.
//
// A server that takes no report that big (its SIZE, or a refusal for size)
// gets the events in several reports, oldest first, each within its limit;
// without a limit to go by, a refused report is halved until the parts are
// taken. An event too big on its own goes alone with its text cut to fit.
// Succeeds when every event went out. A failure is logged, and its log
// message is the error's text. `mailed` hears of each report taken, before
// its connection ends.
norvex::Result<void> SendEventMail(const MailConfiguration& config,
                                   const std::vector<std::string>& contents, const MailedFunc& mailed);
norvex::Result<void> SendEventMail(const MailConfiguration& config,
                                   const std::vector<std::string>& contents, const MailedFunc& mailed,
                                   const DeliverFunc& deliver,
                                   std::chrono::milliseconds time = kMailTime);

// Sends the test mail, under a Message-ID of its own; the recipients and the
// outcome go to the console.
void SendTestMail(const MailConfiguration& config);
void SendTestMail(const MailConfiguration& config, const DeliverFunc& deliver);

// The test-mail road of --test-mail: loads the configuration into
// mailConfig and sends the test mail.
void RunTestMail();

}  // namespace core
