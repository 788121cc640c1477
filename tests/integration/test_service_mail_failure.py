"""Service mode of the real Linux executable while the mail server is down:
each poll tries the whole pending set again and leaves the progress file
alone; once the server is back, everything pending goes out in one report."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402


class ServiceMailFailure(service_case.ServiceTestCase):
    tmp_name = "service-mailfail"

    def failures(self):
        return [m for m in self.notifier.log() if m.startswith("Send Mail Failed: ")]

    def test_pending_events_wait_for_the_server(self):
        port = smtp_servers.free_port()  # nothing listens there yet
        self.configure(mails=["admin@example.com"], sender="raid@example.com", host="127.0.0.1",
                       port=port)
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        self.notifier.start()

        for poll, new in ((1, "Battery charge is low"), (2, None)):
            self.controller.wait_runs(poll)
            service_runs.wait_until(lambda: len(self.failures()) >= poll, 30,
                                    f"the failed mail of poll {poll}")
            self.assertIsNone(self.notifier.progress())
            if new:
                self.controller.add(new)

        with self.mail_server(port=port) as server:
            msgs = server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 1)
            self.assertEqual(service_runs.reported_details(msgs[0]["data"]),
                             ["Patrol read started", "Virtual disk 1 is degraded",
                              "Battery charge is low"])
            service_runs.wait_until(
                lambda: self.notifier.progress_id() == 3, 10,
                "the progress file")
            self.assertEqual(self.notifier.stop(signal.SIGINT), 0)
        self.assertEqual(len(self.failures()), 2)
        self.assertEqual(self.notifier.log().count("Send Mail Successfully."), 1)


if __name__ == "__main__":
    unittest.main()
