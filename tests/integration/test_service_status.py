"""The status file of the real Linux executable in service mode: written at
start and after a mailed poll, a quiet poll, a tool failure and a mail
failure, with the fields a monitoring check reads (status_checks.py); never
unreadable, neither while it is replaced nor after a kill at any moment; and
nothing of it in the log or on the console."""

import os
import random
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402
import status_checks  # noqa: E402


class ServiceStatusFile(status_checks.StatusScenarios, service_case.ServiceTestCase):
    tmp_name = "service-status"

    def setUp(self):
        super().setUp()
        self.watch_status(os.path.join(self.tmp, "fail"))

    def test_every_kind_of_poll(self):
        self.every_kind_of_poll()

    def test_a_kill_at_any_moment_leaves_a_readable_file(self):
        self.configure(mails=["admin@example.com"], host="127.0.0.1", port=25)
        # How long a start takes to write the status here (longer under a
        # sanitizer); the kills land within twice that.
        self.notifier.start()
        begin = time.monotonic()
        service_runs.wait_until(lambda: self.status() is not None, 60, "the first status")
        window = 2 * (time.monotonic() - begin)
        self.notifier.proc.kill()
        self.notifier.proc.wait()
        os.remove(self.status_file)
        rng = random.Random(7)
        seen = 0
        for _ in range(60):
            self.notifier.start()
            time.sleep(rng.uniform(0, window))
            self.notifier.proc.kill()
            self.notifier.proc.wait()
            status = self.status()  # raises if it does not parse
            if status is not None:
                seen += 1
                status_checks.check_fields(self, status)
        self.assertGreater(seen, 0)


if __name__ == "__main__":
    unittest.main()
