"""The status file that service mode replaces after every poll, read the way
a monitoring check reads it (Linux and Wine tests)."""

import json
import re
import threading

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
