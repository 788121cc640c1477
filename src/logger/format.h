#pragma once
// How values read in log messages: an error as its text, a list of texts as
// "[a b]". fmt/ranges.h must not be included alongside: it would format lists
// differently.

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/error.h"

template <>
struct fmt::formatter<norvex::Error> : fmt::formatter<std::string_view> {
  auto format(const norvex::Error& e, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(e.message, ctx);
  }
};

template <>
struct fmt::formatter<std::vector<std::string>> : fmt::formatter<std::string_view> {
  auto format(const std::vector<std::string>& list, fmt::format_context& ctx) const {
    auto out = ctx.out();
    *out++ = '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) *out++ = ' ';
      out = fmt::format_to(out, "{}", list[i]);
    }
    *out++ = ']';
    return out;
  }
};
