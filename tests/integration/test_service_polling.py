"""Service mode of the real Linux executable, one run through its first
polls: every listed event in one report at the first poll, nothing while
nothing is new, then a new event alone; the progress file after each mail;
SIGTERM ends the run in order. Real aiosmtpd on loopback; a script stands in
for norvexctl."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_case  # noqa: E402
import service_runs  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
MAILS = ["admin@example.com", "Storage Team <storage@example.com>"]


class ServicePolling(service_case.ServiceTestCase):
    tmp_name = "service-polling"

    def test_first_poll_mails_all_then_only_what_is_new(self):
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded",
                            "Physical disk 2 failed and was taken offline")
        with self.mail_server() as server:
            self.configure(mails=MAILS, sender="RAID <raid@example.com>", host="127.0.0.1",
                           port=server.port)
            self.notifier.start()

            first = server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(first), 1)
            self.assertEqual(service_runs.reported_details(first[0]["data"]),
                             ["Patrol read started", "Virtual disk 1 is degraded",
                              "Physical disk 2 failed and was taken offline"])
            self.assertEqual(first[0]["rcpt_tos"], ["admin@example.com", "storage@example.com"])
            subject = f"Trevalon Server({mail_checks.short_host_name()}) Events"
            self.assertIn(b"Subject: " + subject.encode() + b"\r\n", first[0]["data"])
            service_runs.wait_until(
                lambda: self.notifier.progress_id() == 3, 10,
                "the progress file")

            # The second poll finds nothing new.
            self.controller.wait_runs(2)
            self.controller.add("Battery learn cycle completed")
            second = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(second), 2, "the poll without news sent a mail")
            self.assertEqual(service_runs.reported_details(second[1]["data"]),
                             ["Battery learn cycle completed"])
            service_runs.wait_until(
                lambda: self.notifier.progress_id() == 4, 10,
                "the progress file")

            self.assertEqual(self.notifier.stop(signal.SIGTERM), 0)
        self.assertEqual(self.notifier.stdout(), b"Received stop signal: terminated")
        self.assertEqual(len(self.controller.runs()), 3)
        self.assertEqual(self.controller.runs()[0], "list event -s INFO --format json")
        log = self.notifier.log()
        self.assertEqual(log[0], "Trevalon Mail Notification Start")
        self.assertEqual(log[-2:], ["Trevalon Mail Notification Close!",
                                    "Trevalon Mail Notification End"])
        self.assertEqual(log.count("Send Mail Successfully."), 2)
        self.assertNotIn("Trevalon Events and MD Events is empty", log)


if __name__ == "__main__":
    unittest.main()
