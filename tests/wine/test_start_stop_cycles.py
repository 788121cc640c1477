"""Many starts and stops of the real .exe in service mode under Wine, the
first one with a mail: each Ctrl+C ends the process with status 0, "End" as
its last log line, and no fault reported by Wine (lifecycle_cases.py). A
thread or a library's exit code running while the process ends showed as a
rare crash after a clean stop. NORVEX_CYCLES sets the number of cycles
(scripts/start-stop-cycles runs many more)."""

import os
import signal
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import lifecycle_cases  # noqa: E402
import wine_service  # noqa: E402

CYCLES = int(os.environ.get("NORVEX_CYCLES", "25"))


class StartStopCyclesUnderWine(lifecycle_cases.LifecycleScenarios, wine_service.WineServiceCase):
    def test_every_stop_ends_in_order(self):
        # Ctrl+C only: the stop a console gives.
        self.every_stop_ends_in_order(CYCLES, (signal.SIGINT,), mail_first=True)


if __name__ == "__main__":
    unittest.main()
