#include "logger/logger.h"

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "base/timeText.h"
#include "logger/fileWriter.h"
#include "logger/loggerTestSeams.h"
#include "platform/eventLog.h"
#include "platform/platform.h"

namespace logger {

std::atomic<Level> ConsoleLogLvl{InfoLevel};
std::atomic<Level> FileLogLvl{InfoLevel};

namespace {

// Indexed by level - DebugLevel.
constexpr std::array<std::string_view, 7> _levelToStr = {
    "[DEBUG]", "[INFO ]", "[WARN ]", "[ERROR]", "[DPANIC]", "[PANIC]", "[FATAL]",
};
constexpr std::array<Color, 7> _levelToColor = {Magenta, Green, Yellow, Red, Red, Red, Red};
constexpr Color _unknownLevelColor = Red;

bool Known(Level level) { return level >= DebugLevel && level <= FatalLevel; }
size_t Index(Level level) { return static_cast<size_t>(level - DebugLevel); }

// Filled once at program start, before New() runs; only read afterwards.
const std::array<std::string, 7> _levelToColorStr = [] {
  std::array<std::string, 7> table;
  for (size_t i = 0; i < table.size(); ++i) table[i] = addColor(_levelToColor[i], _levelToStr[i]);
  return table;
}();

// Reference point of the monotonic reading in write-error reports.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// Never destroyed at process end: any thread may log until then, and the file
// stays open until the operating system closes it. Only a later New() (tests)
// replaces it.
std::atomic<FileWriter*> fileWriter{nullptr};
std::mutex stderrMu;       // console lines
std::mutex errorReportMu;  // write-error reports

using Buffer = fmt::memory_buffer;  // lines up to 500 bytes stay on the stack

std::string_view View(const Buffer& b) { return {b.data(), b.size()}; }
// Room for `n` more bytes at the end of `b`.
char* Extend(Buffer& b, size_t n) {
  const size_t size = b.size();
  b.resize(size + n);
  return b.data() + size;
}
void Append(Buffer& b, std::string_view s) { std::memcpy(Extend(b, s.size()), s.data(), s.size()); }

void AppendLevel(Buffer& b, Level level) {
  if (Known(level))
    Append(b, _levelToStr[Index(level)]);
  else
    fmt::format_to(fmt::appender(b), "[LEVEL({})]", level);
}

void AppendColoredLevel(Buffer& b, Level level) {
  if (Known(level))
    Append(b, _levelToColorStr[Index(level)]);
  else
    Append(b, addColor(_unknownLevelColor, LevelText(level)));
}

void AppendConsolePrefix(Buffer& b, Level level) {
  AppendColoredLevel(b, level);
  b.push_back(' ');
}

constexpr size_t kTimeTextSize = 25;  // "[2024-03-05 14:07:09.042]"

void AppendFileTime(Buffer& b, const platform::CivilTime& t) {
  b.push_back('[');
  Append(b, norvex::LogTimeText(t));
  b.push_back(']');
}

// "[2024-03-05 14:07:09.042] [INFO ] "
//
// Only the milliseconds change within a second (zone offsets are whole
// seconds), so each thread keeps the text of the last second it saw rather
// than converting to local time for every line.
void AppendFilePrefix(Buffer& b, platform::SystemTime t, Level level) {
  struct Cache {
    int64_t second = INT64_MIN;
    char text[kTimeTextSize];
  };
  thread_local Cache cache;
  const int64_t ns = t.time_since_epoch().count();
  const int64_t second = ns / 1'000'000'000 - (ns % 1'000'000'000 < 0);
  if (second != cache.second) {
    const platform::CivilTime local = platform::ToLocal(t);
    const std::string text = norvex::LogTimeText(local);
    if (text.size() + 2 != kTimeTextSize) {  // a year beyond 0 to 9999
      cache.second = INT64_MIN;
      AppendFileTime(b, local);
      b.push_back(' ');
      AppendLevel(b, level);
      b.push_back(' ');
      return;
    }
    cache.text[0] = '[';
    std::memcpy(cache.text + 1, text.data(), text.size());
    cache.text[kTimeTextSize - 1] = ']';
    cache.second = second;
  }
  // Fixed-size copies: this runs for every line. Only the milliseconds, at
  // their fixed place in the text, are new.
  char* p = Extend(b, kTimeTextSize + 1);
  std::memcpy(p, cache.text, kTimeTextSize);
  const auto ms = static_cast<uint32_t>((ns - second * 1'000'000'000) / 1'000'000);
  p[21] = static_cast<char>('0' + ms / 100);
  p[22] = static_cast<char>('0' + ms / 10 % 10);
  p[23] = static_cast<char>('0' + ms % 10);
  p[kTimeTextSize] = ' ';
  constexpr size_t kTagSize = 7;  // all tags but "[DPANIC]"
  if (Known(level) && _levelToStr[Index(level)].size() == kTagSize) {
    p = Extend(b, kTagSize + 1);
    std::memcpy(p, _levelToStr[Index(level)].data(), kTagSize);
    p[kTagSize] = ' ';
  } else {
    AppendLevel(b, level);
    b.push_back(' ');
  }
}

// "2024-03-05 14:07:09.0421337 +0100 CET m=+3.512004501 write error: <error>\n"
void AppendWriteErrorReport(Buffer& b, const platform::CivilTime& t, std::chrono::nanoseconds since,
                            std::string_view error) {
  Append(b, norvex::WriteErrorTimeText(t));
  auto out = fmt::appender(b);
  const int64_t mono = since.count();
  const uint64_t abs = mono < 0 ? 0 - static_cast<uint64_t>(mono) : static_cast<uint64_t>(mono);
  fmt::format_to(out, " m={}{}.{:09} write error: {}\n", mono < 0 ? '-' : '+', abs / 1'000'000'000,
                 abs % 1'000'000'000, error);
}

// True while file lines fail: the event log hears of the first failure of each
// spell, not of every line.
std::atomic<bool> fileFailing{false};

void WriteEventToSystem(platform::EventType type, platform::EventId id, const std::string& text) {
  (void)platform::WriteEvent(type, id, text);
}
std::atomic<EventWriter> eventWriter{WriteEventToSystem};

void NoteFileOutcome(const norvex::Status& err) {
  if (!err) {
    fileFailing.store(false, std::memory_order_relaxed);
  } else if (!fileFailing.exchange(true)) {
    eventWriter.load()(platform::EventType::kWarning, platform::kEventLogFileFailed,
                       "The log file cannot be written: " + err->message);
  }
}

// The monotonic reading is taken here rather than at entry, which keeps it off
// the path of every line; it differs from the entry's by the failed write.
void ReportWriteError(platform::SystemTime entry, const norvex::Error& err) {
  const auto since = std::chrono::steady_clock::now() - kProcessStart;
  Buffer report;
  AppendWriteErrorReport(report, platform::ToLocal(entry), since, err.message);
  std::lock_guard lock(errorReportMu);
  (void)platform::WriteStderr(View(report));
}

}  // namespace

std::string addColor(Color c, std::string_view s) { return fmt::format("\x1b[{}m{}\x1b[0m", c, s); }

std::string LevelText(Level level) {
  Buffer b;
  AppendLevel(b, level);
  return fmt::to_string(b);
}

std::string ColoredLevelText(Level level) {
  Buffer b;
  AppendColoredLevel(b, level);
  return fmt::to_string(b);
}

std::string ConsoleLine(Level level, std::string_view message) {
  Buffer b;
  AppendConsolePrefix(b, level);
  Append(b, message);
  b.push_back('\n');
  return fmt::to_string(b);
}

std::string FileLine(const platform::CivilTime& local, Level level, std::string_view message) {
  Buffer b;
  AppendFileTime(b, local);
  b.push_back(' ');
  AppendLevel(b, level);
  b.push_back(' ');
  Append(b, message);
  b.push_back('\n');
  return fmt::to_string(b);
}

std::string WriteErrorReport(const platform::CivilTime& local, std::chrono::nanoseconds since_start,
                             std::string_view error) {
  Buffer b;
  AppendWriteErrorReport(b, local, since_start, error);
  return fmt::to_string(b);
}

void New() {
  FileWriterOptions options;
  options.path = platform::LogFilePath();
  New(options);
}

void New(const FileWriterOptions& options) {
  delete fileWriter.exchange(new FileWriter(options));
  ConsoleLogLvl.store(InfoLevel);
  FileLogLvl.store(InfoLevel);
}

void CloseFileLogForTesting() { delete fileWriter.exchange(nullptr); }

EventWriter SetEventWriterForTesting(EventWriter writer) {
  fileFailing.store(false);
  return eventWriter.exchange(writer != nullptr ? writer : WriteEventToSystem);
}

void Free() {
  if (FileWriter* writer = fileWriter.load(std::memory_order_acquire)) writer->FinishCleanup();
}

namespace detail {

namespace {

// Builds one line, the message put in by `message`, and hands it to the sink
// in one write.
template <class PutMessage>
void EmitLine(Sink sink, Level level, PutMessage message) {
  const platform::SystemTime entry = platform::Now();
  Buffer line;
  norvex::Status err;
  if (sink == Sink::Console) {
    AppendConsolePrefix(line, level);
    message(line);
    line.push_back('\n');
    std::lock_guard lock(stderrMu);
    err = platform::WriteStderr(View(line));
  } else {
    AppendFilePrefix(line, entry, level);
    message(line);
    FileWriter* writer = fileWriter.load(std::memory_order_acquire);
    if (writer == nullptr) return;  // New() has not run: nowhere to write
    line.push_back('\n');
    err = writer->Write(View(line));
    NoteFileOutcome(err);
  }
  if (err) ReportWriteError(entry, *err);
}

}  // namespace

void Emit(Sink sink, Level level, std::string_view message) {
  EmitLine(sink, level, [&](Buffer& b) { Append(b, message); });
}

void EmitFormatted(Sink sink, Level level, fmt::string_view format, fmt::format_args args) {
  EmitLine(sink, level, [&](Buffer& b) { fmt::vformat_to(fmt::appender(b), format, args); });
}

}  // namespace detail
}  // namespace logger
