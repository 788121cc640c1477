#pragma once
// The check every table of tool runs makes, on both systems. Header only: it
// checks with GoogleTest, which the helper programs do not link.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/process.h"

namespace testsupport {

// `error`: the run's error text, empty when it must succeed; `out`: the
// standard output, nullopt when not checked; `err`: the standard error.
inline void ExpectRun(const platform::RunOutput& run, const std::string& error,
                      const std::optional<std::string>& out, const std::string& err) {
  if (error.empty()) {
    EXPECT_FALSE(run.error) << run.error->message;
  } else {
    ASSERT_TRUE(run.error);
    EXPECT_EQ(run.error->message, error);
  }
  if (out) {
    EXPECT_EQ(run.out, *out);
  }
  EXPECT_EQ(run.err, err);
}

}  // namespace testsupport
