#pragma once

namespace app {

// The process entry: sets up logging, parses the command line and runs a mode.
int Main(int argc, char** argv);

}  // namespace app
