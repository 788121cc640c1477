"""The Message-ID of real delivered mails from the Linux executable (real
aiosmtpd on loopback, a script standing in for norvexctl): a report mailed
again after its progress was lost carries the same Message-ID, and
SpamAssassin, run offline on a delivered report and test mail, finds no
missing Message-ID (while it does on the same mail without the field)."""

import os
import re
import shutil
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_case  # noqa: E402
import service_runs  # noqa: E402

SENDER = "RAID <raid@example.com>"
MAILS = ["admin@example.com", "Storage Team <storage@example.com>"]


def without_message_id(data):
    """The message with its Message-ID field left out."""
    return re.sub(rb"(?m)^Message-ID: [^\r\n]*\r\n", b"", data, count=1)


class MessageId(service_case.ServiceTestCase):
    tmp_name = "message-id"

    def setUp(self):
        super().setUp()
        self.server = self.started_mail_server()
        self.configure(mails=MAILS, sender=SENDER, host="127.0.0.1", port=self.server.port)

    def report_run(self, count):
        """One service run until the report has arrived and its progress is
        written; returns the report as received."""
        self.notifier.start()
        msgs = self.server.wait_for_messages(count, timeout=service_runs.POLL_LIMIT)
        self.assertEqual(len(msgs), count)
        service_runs.wait_until(
            lambda: self.notifier.progress_id() == 2, 10,
            "the progress file")
        self.assertEqual(self.notifier.stop(signal.SIGTERM), 0)
        return msgs[-1]["data"]

    def test_a_report_keeps_its_id_and_spamassassin_sees_one(self):
        p = self.notifier.launcher.run("--test-mail",
                                       env=dict(os.environ, TREVALON_HOME=self.notifier.home))
        self.assertEqual(p.returncode, 0, p.stderr)
        [test_mail] = self.server.wait_for_messages(1)
        test_id = mail_checks.check_message_id(self, test_mail["data"], "test", "example.com")

        self.controller.add("Virtual disk 1 is degraded", "Physical disk 2 failed")
        first = self.report_run(2)
        report_id = mail_checks.check_message_id(self, first, "report", "example.com")
        self.assertNotEqual(report_id, test_id)
        # The progress lost (as after a kill between the server's acceptance
        # and the progress write): the same report again, under the same id.
        os.remove(self.notifier.progress_file)
        again = self.report_run(3)
        self.assertEqual(service_runs.reported_details(again),
                         service_runs.reported_details(first))
        self.assertEqual(mail_checks.check_message_id(self, again, "report", "example.com"),
                         report_id)

        self.check_spamassassin(test_mail["data"], first)

    def check_spamassassin(self, *mails):
        if not shutil.which("spamassassin"):
            self.skipTest("spamassassin is not installed (scripts/setup installs it)")
        for data in mails:
            self.assertNotIn("MISSING_MID", self.spam_tests(data))
        # The rule is there and fires offline: the same mail without the field.
        self.assertIn("MISSING_MID", self.spam_tests(without_message_id(mails[0])))

    def spam_tests(self, data):
        """The names of the SpamAssassin rules that `data` hits, local tests only."""
        home = os.path.join(self.tmp, "sa-home")
        os.makedirs(home, exist_ok=True)
        p = subprocess.run(["spamassassin", "-L", "-t"], input=data, capture_output=True,
                           env=dict(os.environ, HOME=home), timeout=300)
        self.assertEqual(p.returncode, 0, p.stderr)
        status = re.search(rb"^X-Spam-Status: .*?(?=\r?\n\S)", p.stdout, re.M | re.S)
        self.assertIsNotNone(status, p.stdout[:2000])
        # Unfolded: a break after a comma joins the list, any other is a blank.
        unfolded = re.sub(rb"\s*\r?\n\s+", b" ", re.sub(rb",\r?\n\s+", b",", status.group(0)))
        tests = re.search(rb"tests=(\S*)", unfolded)
        self.assertIsNotNone(tests, status.group(0))
        return tests.group(1).decode().split(",")


if __name__ == "__main__":
    unittest.main(verbosity=2)
