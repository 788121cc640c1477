"""Service mode of the real Windows .exe in a console under Wine: polls mail
a real aiosmtpd server on loopback and write the progress file; Ctrl+C (a
SIGINT to the Wine process arrives as one) stops it in order.

The configuration folder is fixed on Windows, so this test runs in a prefix
of its own. A .cmd file on WINEPATH stands in for norvexctl."""

import os
import signal
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import service_runs  # noqa: E402
import wine_service  # noqa: E402


class ServiceConsoleUnderWine(wine_service.WineServiceCase):
    def test_polls_mail_and_ctrl_c_stops_in_order(self):
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        with self.mail_server() as server:
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
            self.notifier.start()
            msgs = server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 1)
            self.assertEqual(service_runs.reported_details(msgs[0]["data"]),
                             ["Patrol read started", "Virtual disk 1 is degraded"])
            service_runs.wait_until(lambda: self.notifier.progress_id() == 2,
                                    10, "the progress file")
            self.controller.add("Battery learn cycle completed")
            msgs = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 2)
            self.assertEqual(service_runs.reported_details(msgs[1]["data"]),
                             ["Battery learn cycle completed"])
            service_runs.wait_until(lambda: self.notifier.progress_id() == 3,
                                    10, "the progress file")
            self.notifier.signal(signal.SIGINT)  # arrives as Ctrl+C
            self.assertEqual(self.notifier.wait(60), 0)
        self.assertEqual(self.notifier.stdout(), b"Received stop signal: interrupt")
        self.assertEqual(self.controller.runs()[0].strip(), "list event -s INFO --format json")
        log = self.notifier.log()
        self.assertEqual(log[0], "Trevalon Mail Notification Start")
        self.assertEqual(log[-2:], ["Trevalon Mail Notification Close!",
                                    "Trevalon Mail Notification End"])


if __name__ == "__main__":
    unittest.main()
