"""The command line of the real Windows executable under Wine: texts byte for
byte (line feeds only, no carriage returns), the streams they go to, exit
statuses, and the desktop-shell notice when explorer.exe is the parent
(cli_cases.CliScenarios)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import cli_cases  # noqa: E402
import launchers  # noqa: E402

EXPLORER = os.path.join(os.environ["NORVEX_HELPERS"], "explorer.exe")


class CommandLineTest(cli_cases.CliScenarios, unittest.TestCase):
    # The prefix that ctest made for every Wine test, named in the environment.
    env = None
    launcher = launchers.Wine(os.environ["NORVEX_EXE"], os.environ.get("WINEPREFIX"))

    def from_desktop_shell(self, args):
        # The helper named explorer.exe starts the program as its child.
        return self.run_exe(self.launcher.path(self.launcher.exe), *args, exe=EXPLORER)


if __name__ == "__main__":
    unittest.main()
