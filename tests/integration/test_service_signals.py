"""Stopping service mode of the real Linux executable: SIGINT and SIGTERM
while it waits for a tick end it at once and in order; a signal during a
poll lets the poll finish (its mail and progress included), and a second
signal changes nothing."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402


class ServiceSignals(service_case.ServiceTestCase):
    tmp_name = "service-signals"

    def test_a_signal_while_waiting_stops_in_order(self):
        self.configure(mails=["admin@example.com"], host="127.0.0.1", port=25)
        for number, name in ((signal.SIGINT, b"interrupt"), (signal.SIGTERM, b"terminated")):
            with self.subTest(name):
                self.notifier.start()
                # The job has started once it recorded the file's time.
                service_runs.wait_until(
                    lambda: sum(m.startswith("Update last modified time")
                                for m in self.notifier.log()) == self.notifier.runs, 30,
                    "the polling job")
                self.assertEqual(self.notifier.stop(number), 0)
                self.assertEqual(self.notifier.stdout(), b"Received stop signal: " + name)
                self.assertEqual(self.notifier.stderr(), b"")
                log = self.notifier.log()
                self.assertTrue(log[-3].startswith("Update last modified time of "), log)
                self.assertEqual(log[-2:], ["Trevalon Mail Notification Close!",
                                            "Trevalon Mail Notification End"])
        self.assertEqual(self.controller.runs(), [])  # no poll ran

    def test_a_signal_during_a_poll_lets_it_finish(self):
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        self.controller.slow_down(3)
        with self.mail_server() as server:
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
            self.notifier.start()
            service_runs.wait_until(self.controller.started, service_runs.POLL_LIMIT,
                                    "the first poll")
            self.notifier.signal(signal.SIGINT)
            service_runs.wait_until(lambda: self.notifier.stdout(), 10, "the notice")
            self.notifier.signal(signal.SIGINT)  # absorbed: the stop goes on at its pace
            self.assertEqual(self.notifier.wait(), 0)
            self.assertEqual(len(server.messages()), 1)
        self.assertEqual(self.notifier.stdout(), b"Received stop signal: interrupt")
        self.assertEqual(self.notifier.progress_id(), 2)
        log = self.notifier.log()
        self.assertEqual(log[-3:], ["Send Mail Successfully.", "Trevalon Mail Notification Close!",
                                    "Trevalon Mail Notification End"])
        self.assertEqual(len(self.controller.runs()), 1)


if __name__ == "__main__":
    unittest.main()
