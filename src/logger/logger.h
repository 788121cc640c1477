#pragma once
// Console and file logging. Console lines go to standard error with a coloured
// level tag; file lines carry the local time and go to the rotating log file.
// Each "{}" in a format takes the next value ("Get {} Events Failed: {}"); a
// call with no values writes its text verbatim. A line below its logger's threshold costs one
// atomic load: no formatting, no clock reading.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "logger/format.h"
#include "platform/clock.h"
#include "platform/eventLog.h"

namespace logger {

struct FileWriterOptions;

using Level = int8_t;
inline constexpr Level DebugLevel = -1;
inline constexpr Level InfoLevel = 0;
inline constexpr Level WarnLevel = 1;
inline constexpr Level ErrorLevel = 2;
inline constexpr Level DPanicLevel = 3;
inline constexpr Level PanicLevel = 4;
inline constexpr Level FatalLevel = 5;

using Color = uint8_t;
inline constexpr Color Black = 30;
inline constexpr Color Red = 31;
inline constexpr Color Green = 32;
inline constexpr Color Yellow = 33;
inline constexpr Color Blue = 34;
inline constexpr Color Magenta = 35;
inline constexpr Color Cyan = 36;
inline constexpr Color White = 37;

// Thresholds: a line is written when its level is >= the threshold.
extern std::atomic<Level> ConsoleLogLvl;
extern std::atomic<Level> FileLogLvl;

// "[INFO ]" etc.; "[LEVEL(n)]" outside the table.
std::string LevelText(Level level);
// The level text wrapped in its ANSI colour.
std::string ColoredLevelText(Level level);
// "\x1b[<c>m<s>\x1b[0m"
std::string addColor(Color c, std::string_view s);

// Builds the loggers and the log-file writer for platform::LogFilePath()
// with the product's settings (100 MiB, 7 backups); the file is opened at the
// first file line. Call once, first thing in main, before any log call.
void New();
// The same for another log file or other writer settings. Calling it again
// (tests) replaces the writer; no line may be in flight then.
void New(const FileWriterOptions& options);
// The first failed file line of a spell (one after a line that went through,
// or the first of all) writes a warning to the system's event log
// (platform/eventLog.h).
// Lets the log writer's backup cleanup finish and its thread end, so that no
// thread of the logger runs when the process ends. Every line reaches the
// operating system before its call returns, so there is nothing to flush.
void Free();

// The lines as the sinks get them, for a given entry time.
// Console: coloured level tag, blank, message, line feed.
std::string ConsoleLine(Level level, std::string_view message);
// File: "[2024-03-05 14:07:09.042] [INFO ] message\n", `local` in local time.
std::string FileLine(const platform::CivilTime& local, Level level, std::string_view message);
// "2024-03-05 14:07:09.0421337 +0100 CET m=+3.512004501 write error: <error>\n",
// `since_start` being the monotonic time since the process started.
std::string WriteErrorReport(const platform::CivilTime& local, std::chrono::nanoseconds since_start,
                             std::string_view error);

namespace detail {
enum class Sink { Console, File };
inline bool Enabled(Sink sink, Level level) {
  const auto& threshold = sink == Sink::Console ? ConsoleLogLvl : FileLogLvl;
  return level >= threshold.load(std::memory_order_relaxed);
}
void Emit(Sink sink, Level level, std::string_view message);
void EmitFormatted(Sink sink, Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(Sink sink, Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (!Enabled(sink, level)) return;
  EmitFormatted(sink, level, format, fmt::make_format_args(args...));
}
inline void LogVerbatim(Sink sink, Level level, std::string_view message) {
  if (!Enabled(sink, level)) return;
  Emit(sink, level, message);
}
}  // namespace detail

#define NORVEX_LOG_CALL(name, sink, level)                                              \
  template <class... Args>                                                              \
  void name(fmt::format_string<Args...> format, Args&&... args) {                       \
    detail::Log(detail::Sink::sink, level, format, std::forward<Args>(args)...);        \
  }                                                                                     \
  inline void name(std::string_view message) {                                          \
    detail::LogVerbatim(detail::Sink::sink, level, message);                            \
  }

NORVEX_LOG_CALL(ConInfof, Console, InfoLevel)
NORVEX_LOG_CALL(ConErrorf, Console, ErrorLevel)
NORVEX_LOG_CALL(FileDebugf, File, DebugLevel)
NORVEX_LOG_CALL(FileInfof, File, InfoLevel)
NORVEX_LOG_CALL(FileErrorf, File, ErrorLevel)

#undef NORVEX_LOG_CALL

}  // namespace logger
