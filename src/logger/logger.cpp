#include "logger/logger.h"

#include <array>
#include <mutex>

#include "logger/fileWriter.h"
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

// Never destroyed: any thread may log until the process ends, and the file
// stays open until then.
std::atomic<FileWriter*> fileWriter{nullptr};
std::mutex stderrMu;       // console lines
std::mutex errorReportMu;  // write-error reports

using Buffer = fmt::memory_buffer;  // lines up to 500 bytes stay on the stack

std::string_view View(const Buffer& b) { return {b.data(), b.size()}; }
void Append(Buffer& b, std::string_view s) { b.append(s.data(), s.data() + s.size()); }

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

// Writes the `n` low decimal digits of `v`, zero-padded.
char* PutDigits(char* p, int64_t v, int n) {
  for (int i = n - 1; i >= 0; --i, v /= 10) p[i] = static_cast<char>('0' + v % 10);
  return p + n;
}

void AppendConsoleLine(Buffer& b, Level level, std::string_view message) {
  AppendColoredLevel(b, level);
  b.push_back(' ');
  Append(b, message);
  b.push_back('\n');
}

// "[2024-03-05 14:07:09.042] [INFO ] message\n", milliseconds truncated.
void AppendFileLine(Buffer& b, const platform::CivilTime& t, Level level, std::string_view message) {
  if (t.year >= 0 && t.year <= 9999) {
    char text[26];
    char* p = text;
    *p++ = '[';
    p = PutDigits(p, t.year, 4);
    *p++ = '-';
    p = PutDigits(p, t.month, 2);
    *p++ = '-';
    p = PutDigits(p, t.day, 2);
    *p++ = ' ';
    p = PutDigits(p, t.hour, 2);
    *p++ = ':';
    p = PutDigits(p, t.minute, 2);
    *p++ = ':';
    p = PutDigits(p, t.second, 2);
    *p++ = '.';
    p = PutDigits(p, t.nanosecond / 1'000'000, 3);
    *p++ = ']';
    b.append(text, p);
  } else {
    fmt::format_to(fmt::appender(b), "[{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}]", t.year, t.month,
                   t.day, t.hour, t.minute, t.second, t.nanosecond / 1'000'000);
  }
  b.push_back(' ');
  AppendLevel(b, level);
  b.push_back(' ');
  Append(b, message);
  b.push_back('\n');
}

// "2024-03-05 14:07:09.0421337 +0100 CET m=+3.512004501 write error: <error>\n"
void AppendWriteErrorReport(Buffer& b, const platform::CivilTime& t, std::chrono::nanoseconds since,
                            std::string_view error) {
  auto out = fmt::appender(b);
  out = fmt::format_to(out, "{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
  if (t.nanosecond != 0) {
    char fraction[10];
    fraction[0] = '.';
    PutDigits(fraction + 1, t.nanosecond, 9);
    int n = 10;
    while (fraction[n - 1] == '0') --n;
    b.append(fraction, fraction + n);
  }
  const int off = t.offset_seconds < 0 ? -t.offset_seconds : t.offset_seconds;
  const char sign = t.offset_seconds < 0 ? '-' : '+';
  out = fmt::format_to(out, " {}{:02}{:02} ", sign, off / 3600, off / 60 % 60);
  // A zone without an abbreviation is named by its offset.
  if (t.abbreviation.empty())
    out = fmt::format_to(out, "{}{:02}{:02}", sign, off / 3600, off / 60 % 60);
  else
    Append(b, t.abbreviation);
  const int64_t mono = since.count();
  const uint64_t abs = mono < 0 ? 0 - static_cast<uint64_t>(mono) : static_cast<uint64_t>(mono);
  fmt::format_to(out, " m={}{}.{:09} write error: {}\n", mono < 0 ? '-' : '+', abs / 1'000'000'000,
                 abs % 1'000'000'000, error);
}

void ReportWriteError(platform::SystemTime entry, std::chrono::steady_clock::time_point mono,
                      const norvex::Error& err) {
  Buffer report;
  AppendWriteErrorReport(report, platform::ToLocal(entry), mono - kProcessStart, err.message);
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
  AppendConsoleLine(b, level, message);
  return fmt::to_string(b);
}

std::string FileLine(const platform::CivilTime& local, Level level, std::string_view message) {
  Buffer b;
  AppendFileLine(b, local, level, message);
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

void Free() {}

namespace detail {

void Emit(Sink sink, Level level, std::string_view message) {
  const platform::SystemTime entry = platform::Now();
  const auto mono = std::chrono::steady_clock::now();
  Buffer line;
  norvex::Status err;
  if (sink == Sink::Console) {
    AppendConsoleLine(line, level, message);
    std::lock_guard lock(stderrMu);
    err = platform::WriteStderr(View(line));
  } else {
    FileWriter* writer = fileWriter.load(std::memory_order_acquire);
    if (writer == nullptr) return;  // New() has not run: nowhere to write
    AppendFileLine(line, platform::ToLocal(entry), level, message);
    err = writer->Write(View(line));
  }
  if (err) ReportWriteError(entry, mono, *err);
}

void EmitFormatted(Sink sink, Level level, fmt::string_view format, fmt::format_args args) {
  Buffer message;
  fmt::vformat_to(fmt::appender(message), format, args);
  Emit(sink, level, View(message));
}

}  // namespace detail
}  // namespace logger
