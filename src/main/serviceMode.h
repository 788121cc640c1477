#pragma once

namespace app {

// The --service road: brings the polling job up around the worker pool, as a
// Windows service or in a console, and shuts it down in order.
void RunServiceMode();

}  // namespace app
