"""The status file that service mode replaces after every poll, read the way
a monitoring check reads it (Linux and Wine tests), and the scenario both
systems share (StatusScenarios)."""

import json
import os
import re
import threading

import service_runs
import smtp_servers

RFC3339 = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$")
FIELDS = ["poll_time", "state", "error", "events_waiting", "last_mailed_event_id",
          "last_mail_time", "failing_since"]


def read_status(path):
    """The file's object, or None when there is no file yet. A file that does
    not parse raises."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    except PermissionError:  # Windows: the file is being replaced right now
        return None
    return json.loads(data.decode("utf-8"))


class Reader(threading.Thread):
    """Reads the file over and over while a test runs, and keeps whatever it
    could not parse."""

    def __init__(self, path):
        super().__init__(daemon=True)
        self.path = path
        self.reads = 0
        self.bad = []
        self._done = threading.Event()

    def run(self):
        while not self._done.is_set():
            try:
                if read_status(self.path) is not None:
                    self.reads += 1
            except ValueError as e:
                self.bad.append(repr(e))
            self._done.wait(0.002)

    def finish(self):
        self._done.set()
        self.join()


def check_fields(test, status):
    """Every field there, in order, each of its kind."""
    test.assertEqual(list(status), FIELDS)
    test.assertRegex(status["poll_time"], RFC3339)
    test.assertIn(status["state"], ["starting", "events mailed", "nothing new", "tool failed",
                                    "mail failed", "configuration failed"])
    test.assertIsInstance(status["events_waiting"], int)
    for key in ["last_mail_time", "failing_since"]:
        if status[key] is not None:
            test.assertRegex(status[key], RFC3339)
    failed = status["state"].endswith("failed")
    test.assertEqual(status["error"] is not None, failed, status)
    test.assertEqual(status["failing_since"] is not None, failed, status)


def mentions_status(message):
    """Whether a log message speaks of the status file or its states."""
    return any(word in message for word in
               ["status.json", "starting", "events mailed", "nothing new", "tool failed",
                "mail failed", "configuration failed"])


ZONE = "Asia/Kathmandu"  # +05:45 all year: the offset keeps its minutes
PASSWORD = "pw-Secret-42"


class StatusScenarios:
    """The status-file scenarios of both systems. The TestCase has
    self.controller, self.notifier (service_runs.Notifier, its launcher
    saying how to run it), mail_server(**kwargs) and configure(**kwargs)
    (service_case.ServiceTestCase or wine_service.WineServiceCase), and
    calls watch_status() in its setUp."""

    def watch_status(self, fail_flag):
        """Runs the notifier in ZONE with a stand-in that fails while the file
        `fail_flag` exists."""
        self.notifier.env["TZ"] = ZONE
        self.status_file = self.notifier.status_file
        self.fail_flag = fail_flag
        self.notifier.launcher.write_tool(self.controller, self.notifier.bin_dir, fail_flag)

    def status(self):
        return read_status(self.status_file)

    def next_poll(self, previous):
        """The status of the poll after the one `previous` describes."""
        return service_runs.wait_until(
            lambda: (s := self.status()) and s["poll_time"] != previous["poll_time"] and s,
            service_runs.POLL_LIMIT, "the next poll's status")

    def every_kind_of_poll(self):
        """Starting, a mailed poll, a quiet one, a tool failure and a mail
        failure, each read back while a reader keeps reading the file."""
        launcher = self.notifier.launcher
        port = smtp_servers.free_port()
        self.configure(mails=["admin@example.com"], sender="raid@example.com", host="127.0.0.1",
                       port=port, username="raid", password=PASSWORD)
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        reader = Reader(self.status_file)
        reader.start()
        # A login goes in the clear only to a server on this machine.
        with self.mail_server(port=port, users={"raid": PASSWORD}) as server:
            self.notifier.start()
            starting = service_runs.wait_until(self.status, launcher.start_limit,
                                               "the starting status")
            check_fields(self, starting)
            self.assertEqual(starting["state"], "starting")
            self.assertTrue(starting["poll_time"].endswith("+05:45"), starting)
            self.assertEqual([starting["last_mailed_event_id"], starting["last_mail_time"],
                              starting["events_waiting"]], [None, None, 0])

            mailed = self.next_poll(starting)
            check_fields(self, mailed)
            self.assertEqual(len(server.messages()), 1)
            self.assertEqual([mailed["state"], mailed["last_mailed_event_id"],
                              mailed["events_waiting"]], ["events mailed", 2, 0])
            self.assertIsNotNone(mailed["last_mail_time"])

            quiet = self.next_poll(mailed)
            check_fields(self, quiet)
            self.assertEqual([quiet["state"], quiet["last_mailed_event_id"],
                              quiet["last_mail_time"]],
                             ["nothing new", 2, mailed["last_mail_time"]])

            open(self.fail_flag, "w").close()
            tool_failed = self.next_poll(quiet)
            check_fields(self, tool_failed)
            self.assertEqual(tool_failed["state"], "tool failed")
            self.assertEqual(tool_failed["error"], "Get info Events Failed: exit status 3")
            self.assertEqual(tool_failed["failing_since"], tool_failed["poll_time"])

        # The server is gone; a new event waits.
        os.remove(self.fail_flag)
        self.controller.add("Battery charge is low")
        mail_failed = self.next_poll(tool_failed)
        check_fields(self, mail_failed)
        self.assertEqual(mail_failed["state"], "mail failed")
        self.assertTrue(mail_failed["error"].startswith("Send Mail Failed: "), mail_failed)
        self.assertEqual(mail_failed["events_waiting"], 1)
        self.assertEqual(mail_failed["last_mailed_event_id"], 2)
        self.assertEqual(mail_failed["failing_since"], tool_failed["poll_time"])

        self.assertEqual(self.notifier.stop(), 0)
        reader.finish()
        self.assertEqual(reader.bad, [])
        self.assertGreater(reader.reads, 0)
        with open(self.status_file, "rb") as f:
            self.assertNotIn(PASSWORD.encode(), f.read())
        # Nothing of it in the log or on the console.
        log = self.notifier.log()
        self.assertFalse([m for m in log if mentions_status(m)], log)
        if launcher.quiet_stderr:
            self.assertEqual(self.notifier.stderr(), b"")
        self.assertEqual(self.notifier.stdout(), launcher.stop_notice)
