"""Many starts and stops of the real Linux executable in service mode: each
stop in order ends the process with status 0, "End" as its last log line and
nothing on standard error (lifecycle_cases.py). Under AddressSanitizer and
ThreadSanitizer this shows no thread or object outliving what it uses at
exit. NORVEX_CYCLES sets the number of cycles (scripts/start-stop-cycles
runs many more)."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import lifecycle_cases  # noqa: E402
import service_case  # noqa: E402

CYCLES = int(os.environ.get("NORVEX_CYCLES", "40"))


class StartStopCycles(lifecycle_cases.LifecycleScenarios, service_case.ServiceTestCase):
    tmp_name = "cycles"

    def test_every_stop_ends_in_order(self):
        self.every_stop_ends_in_order(CYCLES, (signal.SIGINT, signal.SIGTERM, signal.SIGHUP),
                                      mail_first=False)


if __name__ == "__main__":
    unittest.main()
