#pragma once
// The names the tests used before the helpers moved to tests/support/; kept
// for the tests that still use them.

#include <cstdlib>
#include <fstream>
#include <optional>

#include "env.h"
#include "logCapture.h"
#include "platform/process.h"
#include "tempFolder.h"

namespace configtest {

using TempDir = testsupport::TempFolder;
using testsupport::LogCapture;

}  // namespace configtest
