"""Many starts and stops of the real .exe in service mode under Wine, the
first one with a mail: each Ctrl+C ends the process with status 0, "End" as
its last log line, and no fault reported by Wine. A thread or a library's
exit code running while the process ends showed as a rare crash after a
clean stop. NORVEX_CYCLES sets the number of cycles (scripts/start-stop-cycles
runs many more)."""

import os
import signal
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402
import wine_service  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
CYCLES = int(os.environ.get("NORVEX_CYCLES", "25"))


class StartStopCyclesUnderWine(wine_service.WineServiceCase):
    def cycle(self, number, until):
        err_path = os.path.join(self.dir, f"stderr{number}")
        with open(err_path, "w+b") as err:
            proc = subprocess.Popen(["wine", EXE, "--service"], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=err)
            try:
                service_runs.wait_until(until, service_runs.POLL_LIMIT, f"cycle {number}")
                proc.send_signal(signal.SIGINT)  # Ctrl+C
                status = proc.wait(60)
            finally:
                if proc.poll() is None:
                    proc.kill()
                    proc.wait()
            err.seek(0)
            stderr = err.read()
        self.assertEqual(status, 0, f"cycle {number}: {stderr!r}")
        self.assertNotIn(b"Unhandled", stderr, f"cycle {number}")
        self.assertEqual(self.log_messages()[-1], "Trevalon Mail Notification End",
                         f"cycle {number}")

    def test_every_stop_ends_in_order(self):
        self.controller.add("Physical disk 2 failed")
        with smtp_servers.SmtpServer(os.path.join(self.dir, "mail")) as server:
            mail_checks.write_config(self.conf, mails=["admin@example.com"],
                                     sender="raid@example.com", host="127.0.0.1",
                                     port=server.port)
            # The first run mails, then stops at once.
            self.cycle(0, lambda: self.progress_id() == 1)
            for number in range(1, CYCLES):
                self.cycle(number, lambda: self.log_messages().count(
                    "Trevalon Mail Notification Start") > number)
            self.assertEqual(len(server.messages()), 1)


if __name__ == "__main__":
    unittest.main()
