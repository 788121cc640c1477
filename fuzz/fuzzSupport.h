#pragma once
// What every fuzz target shares: the input as text, oracle checks that abort
// (so libFuzzer keeps the input), and quiet loggers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "logger/logger.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An oracle that does not hold is a finding: report it and stop.
#define FUZZ_CHECK(cond)                                                       \
  do {                                                                         \
    if (!(cond)) {                                                             \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                            \
    }                                                                          \
  } while (0)

// No log line is written anywhere: the targets test parsers, not the logger.
inline void QuietLoggers() {
  logger::ConsoleLogLvl = static_cast<logger::Level>(logger::FatalLevel + 1);
  logger::FileLogLvl = static_cast<logger::Level>(logger::FatalLevel + 1);
}

// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
inline bool ValidUtf8(std::string_view s) {
  size_t i = 0;
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  while (i < s.size()) {
    const unsigned char c = b(i);
    size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
             : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((b(i + k) & 0xC0) != 0x80) return false;
    if (n == 3 && ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) > 0x9F))) return false;
    if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) > 0x8F))) return false;
    i += n;
  }
  return true;
}

}  // namespace fuzz
