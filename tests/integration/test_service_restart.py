"""Service mode of the real Linux executable across a restart: the events
mailed before the restart are not mailed again, a new event goes out alone,
and the event database holds its table. SIGINT ends the first run, SIGTERM
the second, each in order."""

import os
import signal
import sqlite3
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402

EVENTS_TABLE = ("CREATE TABLE events (\n\t\tid INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                "\t\tepoch INTEGER NOT NULL,\n\t\tseverity TEXT NOT NULL,\n"
                "\t\tcomponent_type TEXT NOT NULL,\n\t\tcomponent_id INTEGER NOT NULL,\n"
                "\t\tdetail TEXT NOT NULL\n\t)")


class ServiceRestart(service_case.ServiceTestCase):
    tmp_name = "service-restart"

    def test_restart_does_not_mail_again(self):
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        with self.mail_server() as server:
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
            self.notifier.start()
            server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            service_runs.wait_until(
                lambda: self.notifier.progress_id() == 2, 10,
                "the progress file")
            self.assertEqual(self.notifier.stop(signal.SIGINT), 0)
            self.assertEqual(self.notifier.stdout(), b"Received stop signal: interrupt")
            self.assertEqual(self.notifier.log()[-2:], ["Trevalon Mail Notification Close!",
                                                        "Trevalon Mail Notification End"])

            # The database stayed behind with its empty table.
            db = sqlite3.connect(self.notifier.db_file)
            try:
                self.assertEqual(db.execute("SELECT sql FROM sqlite_master WHERE name = 'events'")
                                 .fetchall(), [(EVENTS_TABLE,)])
                self.assertEqual(db.execute("SELECT count(*) FROM events").fetchall(), [(0,)])
            finally:
                db.close()

            runs_before = len(self.controller.runs())
            self.notifier.start()
            self.controller.wait_runs(runs_before + 1)  # the first poll after the restart
            self.controller.add("Battery learn cycle completed")
            msgs = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 2, "events mailed before the restart went out again")
            self.assertEqual(service_runs.reported_details(msgs[1]["data"]),
                             ["Battery learn cycle completed"])
            service_runs.wait_until(
                lambda: self.notifier.progress_id() == 3, 10,
                "the progress file")
            self.assertEqual(self.notifier.stop(signal.SIGTERM), 0)
        self.assertEqual(self.notifier.stdout(), b"Received stop signal: terminated")
        log = self.notifier.log()
        self.assertEqual(log.count("Trevalon Mail Notification Start"), 2)
        self.assertEqual(log.count("Trevalon Mail Notification End"), 2)


if __name__ == "__main__":
    unittest.main()
