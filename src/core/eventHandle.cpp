/*
 * Runs the norvexctl tool and turns its JSON output into event records. NorvexctlCmd wraps the
 * tool's stdout pipe in a streambuf, so the caller's reader decodes while the tool is still
 * writing. It then waits for the exit and lets a failed run take precedence over the decode
 * result. FetchEvents picks an argument list by severity keyword, runs the tool with DecodeEvents
 * as the reader, and logs each failure. The two public getters differ only in how they report that
 * failure.
 */
#include "core/eventHandle.h"

#include <exception>
#include <istream>
#include <streambuf>

#include "base/text.h"
#include "core/common.h"
#include "core/configParser.h"
#include "logger/logger.h"
#include "platform/fs.h"
#include "platform/platform.h"

namespace core {

const std::vector<std::string> listInfoEvents{"list", "event", "-s", "INFO", "--format", "json"};
const std::vector<std::string> listWarningEvents{"list", "event", "-s", "WARN", "--format", "json"};
const std::vector<std::string> listErrorEvents{"list", "event", "-s", "ERROR", "--format", "json"};

// Keys are lower case; FetchEvents lowers the configured text before the lookup, so WARN and
// Warning both find warn.
const std::map<std::string, std::vector<std::string>, std::less<>> NorvexEventMap{
    {"info", listInfoEvents},
    {"warn", listWarningEvents},
    {"warning", listWarningEvents},
    {"error", listErrorEvents},
};

namespace {

// The tool's standard output as a stream, one pipe read at a time.
class StdoutBuf final : public std::streambuf {
 public:
  explicit StdoutBuf(platform::Process& process) : process_(process) {}

 protected:
  // Each underflow hands the stream the piece the last pipe read returned, without copying it. The
  // get area points into that piece, so it is read only until the next call. An empty piece is
  // taken as the end of the output.
  int_type underflow() override {
    std::string_view piece = process_.ReadStdout();
    if (piece.empty()) return traits_type::eof();
    char* p = const_cast<char*>(piece.data());
    setg(p, p, p + piece.size());
    return traits_type::to_int_type(*p);
  }

 private:
  platform::Process& process_;
};

}  // namespace

NorvexctlReply NorvexctlCmd(const std::vector<std::string>& args, const NorvexctlReader& read,
                            const platform::RunLimits& limits) {
  // The tool runs in the logs folder, where whatever it leaves behind is seen,
  // rather than wherever the service manager started this process (System32
  // on Windows).
  platform::RunLimits run = limits;
  if (run.working_dir.empty()) {
    const std::string logs = platform::LogsDir();
    if (auto st = platform::Stat(logs); st && st->is_directory) run.working_dir = logs;
  }
  auto process = platform::Process::Start("norvexctl", args, run);
  if (!process) return {"", process.error()};
  // The output is decoded before Wait, while the tool runs; the inner scope ends the stream before
  // the process is waited on.
  norvex::Status decoded;
  {
    StdoutBuf buf(**process);
    std::istream out(&buf);
    try {
      decoded = read(out);
    } catch (const std::exception& e) {
      decoded = norvex::MakeError(e.what());
    }
  }
  // A failed run is reported as such, whatever its output looked like.
  if (norvex::Status run = (*process)->Wait()) return {(*process)->Stderr(), std::move(run)};
  // Example: exit code 0 with bad JSON gives "Unmarshal Error" and the decoder's error; a non-zero
  // exit with the same output gives the tool's stderr and the run's error.
  if (decoded) return {"Unmarshal Error", std::move(decoded)};
  return {(*process)->Stderr(), std::nullopt};
}

namespace {

// The events at `configured`; nullopt for an empty answer ({}). The error is
// the failure's log line.
norvex::Result<std::optional<std::vector<EventResult>>> FetchEvents(
    std::string_view configured, const platform::RunLimits& limits) {
  std::string severity;
  if (!configured.empty()) {
    severity = norvex::LowerAscii(configured);
    logger::FileDebugf("Get Trevalon events with severity: {}", severity);
  } else {
    severity = "info";
    logger::FileDebugf("Get Trevalon events with severity: set into default severity {}",
                       severity);
  }
  auto args = NorvexEventMap.find(severity);
  if (args == NorvexEventMap.end()) {
    return std::unexpected(LogFailure(fmt::format(
        "Invalid severity: {}, (please use INFO, WARN/WARNING, ERROR, case-insensitive)",
        severity)));
  }

  // Starts as an empty success in case the reader is never called. It is read only after
  // reply.error is checked, because a failed decode leaves it holding an error.
  norvex::Result<DecodedEvents> decoded = DecodedEvents{};
  NorvexctlReply reply = NorvexctlCmd(
      args->second,
      [&](std::istream& out) -> norvex::Status {
        decoded = DecodeEvents(out);
        if (!decoded) return decoded.error();
        return std::nullopt;
      },
      limits);
  if (reply.error) {
    return std::unexpected(
        LogFailure(fmt::format("Get {} Events Failed: {}", severity, *reply.error), reply.error));
  }
  // Example: output {} yields nullopt, while {"Result":[]} yields an empty vector.
  if (decoded->empty_object) {
    logger::FileDebugf("Get {} Events: Empty results", severity);
    return std::nullopt;
  }
  return std::move(decoded->events);
}

}  // namespace

std::optional<std::vector<EventResult>> GetEventsBySeverity(std::string_view configured,
                                                            const platform::RunLimits& limits) {
  auto fetched = FetchEvents(configured, limits);
  if (!fetched) return std::nullopt;
  return std::move(*fetched);
}

norvex::Result<std::vector<EventResult>> GetNorvexEvents(const MailConfiguration& config) {
  auto fetched = FetchEvents(config.GetText("event.severity"), {});
  if (!fetched) return std::unexpected(std::move(fetched.error()));
  // Both nullopt (from {}) and an empty list become an empty vector here.
  return std::move(*fetched).value_or(std::vector<EventResult>{});
}

}  // namespace core
