"""The status file of the real Windows .exe in service mode under Wine:
written at start and after a mailed poll, a quiet poll, a tool failure and a
mail failure, in the logs folder (status_checks.py); never unreadable,
neither while it is replaced nor after a kill at any moment.

The configuration folder is fixed on Windows, so this test runs in a prefix
of its own. A .cmd file on WINEPATH stands in for norvexctl."""

import os
import random
import sys
import time
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import status_checks  # noqa: E402
import wine_service  # noqa: E402


class ServiceStatusUnderWine(status_checks.StatusScenarios, wine_service.WineServiceCase):
    def setUp(self):
        super().setUp()
        self.watch_status(os.path.join(self.dir, "fail"))

    def test_1_every_kind_of_poll(self):
        self.every_kind_of_poll()

    def test_2_a_kill_at_any_moment_leaves_a_readable_file(self):
        # The status file of the test before stays; each start replaces it.
        self.configure(mails=["admin@example.com"], host="127.0.0.1", port=25)
        rng = random.Random(7)
        for _ in range(8):
            self.notifier.start()
            # Wine takes a moment to start the program, which then writes
            # the status at once.
            time.sleep(rng.uniform(0.3, 1.5))
            self.notifier.proc.kill()
            self.notifier.proc.wait()
            status = self.status()  # raises if it does not parse
            self.assertIsNotNone(status)
            status_checks.check_fields(self, status)


if __name__ == "__main__":
    unittest.main()
