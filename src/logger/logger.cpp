#include "logger/logger.h"

#include <chrono>
#include <memory>
#include <mutex>

#include "logger/fileWriter.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace logger {

std::atomic<Level> ConsoleLogLvl{InfoLevel};
std::atomic<Level> FileLogLvl{InfoLevel};

namespace {

const std::pair<Level, const char*> _levelToStr[] = {
    {DebugLevel, "[DEBUG]"},   {InfoLevel, "[INFO ]"},  {WarnLevel, "[WARN ]"},
    {ErrorLevel, "[ERROR]"},   {DPanicLevel, "[DPANIC]"}, {PanicLevel, "[PANIC]"},
    {FatalLevel, "[FATAL]"},
};
const std::pair<Level, Color> _levelToColor[] = {
    {DebugLevel, Magenta}, {InfoLevel, Green}, {WarnLevel, Yellow}, {ErrorLevel, Red},
    {DPanicLevel, Red},    {PanicLevel, Red},  {FatalLevel, Red},
};
constexpr Color _unknownLevelColor = Red;

// Filled once at program start, before New() runs.
const std::vector<std::pair<Level, std::string>> _levelToColorStr = [] {
  std::vector<std::pair<Level, std::string>> table;
  for (auto [level, color] : _levelToColor) {
    for (auto [l, text] : _levelToStr)
      if (l == level) table.emplace_back(level, addColor(color, text));
  }
  return table;
}();

// Reference point of the monotonic reading in write-error reports.
const auto kProcessStart = std::chrono::steady_clock::now();

std::unique_ptr<FileWriter> fileWriter;
std::mutex stderrMu;       // console lines
std::mutex errorReportMu;  // write-error reports


// "[2024-03-05 14:07:09.042]" in local time, milliseconds truncated.
std::string FileTimeText(const platform::CivilTime& t) {
  return fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}]", t.year, t.month, t.day, t.hour,
                     t.minute, t.second, t.nanosecond / 1'000'000);
}

// "2024-03-05 14:07:09.0421337 +0100 CET m=+3.512004501"
std::string LongTimeText(const platform::CivilTime& t, std::chrono::steady_clock::duration since) {
  std::string fraction;
  if (t.nanosecond != 0) {
    fraction = fmt::format(".{:09}", t.nanosecond);
    while (fraction.back() == '0') fraction.pop_back();
  }
  int off = t.offset_seconds;
  char sign = off < 0 ? '-' : '+';
  if (off < 0) off = -off;
  const int64_t mono = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{} {}{:02}{:02} {} m={}{}.{:09}", t.year,
                     t.month, t.day, t.hour, t.minute, t.second, fraction, sign, off / 3600,
                     off / 60 % 60, t.abbreviation, mono < 0 ? '-' : '+',
                     (mono < 0 ? -mono : mono) / 1'000'000'000,
                     (mono < 0 ? -mono : mono) % 1'000'000'000);
}

void ReportWriteError(platform::SystemTime entry, std::chrono::steady_clock::time_point mono,
                      const norvex::Error& err) {
  std::string report = LongTimeText(platform::ToLocal(entry), mono - kProcessStart) +
                       " write error: " + err.message + "\n";
  std::lock_guard lock(errorReportMu);
  (void)platform::WriteStderr(report);
}

}  // namespace

std::string addColor(Color c, std::string_view s) { return fmt::format("\x1b[{}m{}\x1b[0m", c, s); }

std::string LevelText(Level level) {
  for (auto [l, text] : _levelToStr)
    if (l == level) return text;
  return fmt::format("[LEVEL({})]", level);
}

std::string ColoredLevelText(Level level) {
  for (const auto& [l, text] : _levelToColorStr)
    if (l == level) return text;
  return addColor(_unknownLevelColor, LevelText(level));
}

void New() {
  fileWriter = std::make_unique<FileWriter>(FileWriterOptions{platform::LogFilePath()});
  ConsoleLogLvl.store(InfoLevel);
  FileLogLvl.store(InfoLevel);
}

void Free() {}

namespace detail {

void Emit(Sink sink, Level level, std::string_view message) {
  const platform::SystemTime entry = platform::Now();
  const auto mono = std::chrono::steady_clock::now();
  norvex::Status err;
  if (sink == Sink::Console) {
    std::string line = ColoredLevelText(level);
    line += ' ';
    line += message;
    line += '\n';
    std::lock_guard lock(stderrMu);
    err = platform::WriteStderr(line);
  } else {
    std::string line = FileTimeText(platform::ToLocal(entry));
    line += ' ';
    line += LevelText(level);
    line += ' ';
    line += message;
    line += '\n';
    if (fileWriter) err = fileWriter->Write(line);
  }
  if (err) ReportWriteError(entry, mono, *err);
}

}  // namespace detail
}  // namespace logger
