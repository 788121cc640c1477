"""Many starts and stops of the real Linux executable in service mode: each
stop in order ends the process with status 0, "End" as its last log line and
nothing on standard error. Under AddressSanitizer and ThreadSanitizer this
shows no thread or object outliving what it uses at exit.
NORVEX_CYCLES sets the number of cycles (scripts/start-stop-cycles runs
many more)."""

import os
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
CYCLES = int(os.environ.get("NORVEX_CYCLES", "40"))


class StartStopCycles(service_case.ServiceTestCase):
    tmp_name = "cycles"

    def test_every_stop_ends_in_order(self):
        stops = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
        for cycle in range(CYCLES):
            self.notifier.start()
            service_runs.wait_until(
                lambda: self.notifier.log().count("Trevalon Mail Notification Start") > cycle,
                30, f"start {cycle}")
            try:
                status = self.notifier.stop(stops[cycle % len(stops)], timeout=60)
            except subprocess.TimeoutExpired:
                self.fail(f"cycle {cycle}: no end after the stop")
            self.assertEqual(status, 0, f"cycle {cycle}: {self.notifier.stderr()!r}")
            self.assertEqual(self.notifier.stderr(), b"", f"cycle {cycle}")
            self.assertEqual(self.notifier.log()[-1], "Trevalon Mail Notification End",
                             f"cycle {cycle}")


if __name__ == "__main__":
    unittest.main()
