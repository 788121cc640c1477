"""Shared parts of the service-mode tests (Linux and Wine): a controller
stand-in that counts its runs, the mails of a run taken apart, and waiting
for things the running notifier does.

The notifier polls every 30 seconds, so the helpers wait in real time, with
generous limits; none of them measures how fast anything happened.
"""

import email
import email.policy
import json
import os
import re
import threading
import time

import launchers

POLL_LIMIT = 75  # seconds allowed for the next poll to happen (period 30 s)

NOTICE_PREFIX = b"Received stop signal: "


def wait_until(predicate, timeout, what):
    """Calls `predicate` until it returns something true; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def in_parallel(check, cases):
    """Runs check(case) for every case at once, each in a thread of its own
    (the cases mostly wait for polls); returns the failures, each with its
    case."""
    failures = []
    lock = threading.Lock()

    def one(case):
        try:
            check(case)
        except BaseException as e:  # reported by the caller, with its case
            with lock:
                failures.append(f"{case}: {e!r}")

    threads = [threading.Thread(target=one, args=(case,)) for case in cases]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return failures


class ControllerLog:
    """The controller's events as a JSON file that a norvexctl stand-in
    prints, and a file of its runs (one line each, written when a run ends),
    so a test can tell that a poll has fetched."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.events_file = os.path.join(folder, "events.json")
        self.runs_file = os.path.join(folder, "runs")
        self.events = []
        self._write()

    def add(self, *details, severity="INFO", component="VirtualDisk"):
        for detail in details:
            next_id = self.events[-1]["Id"] + 1 if self.events else 1
            self.events.append({"Id": next_id, "Epoch": 1700000000 + 60 * next_id,
                                "Severity": severity, "Component": component,
                                "ComponentId": next_id % 4, "Detail": detail})
        self._write()

    def _write(self):
        tmp = self.events_file + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump({"Result": self.events}, f)
        os.replace(tmp, self.events_file)

    def runs(self):
        try:
            with open(self.runs_file, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def wait_runs(self, count, timeout=POLL_LIMIT):
        """Waits until the tool has run `count` times in all."""
        return wait_until(lambda: len(self.runs()) >= count and self.runs(), timeout,
                          f"controller run {count}")

    def posix_tool(self, bin_dir, fail_flag=None):
        """Writes bin_dir/norvexctl, a shell script standing in for the tool.
        While the file `fail_flag` exists, a run fails (exit status 3)."""
        os.makedirs(bin_dir, exist_ok=True)
        path = os.path.join(bin_dir, "norvexctl")
        failing = "" if fail_flag is None else (
            f"if [ -f '{fail_flag}' ]; then\n"
            f"  echo \"$*\" >> '{self.runs_file}'\n"
            "  echo 'controller 0 not found' >&2; exit 3\nfi\n")
        with open(path, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n" + failing +
                    f"slow='{self.folder}/slow'\n"
                    # A poll that takes its time, when the test asks for one.
                    f"touch '{self.folder}/started'\n"
                    f"pwd > '{self.folder}/cwd'\n"
                    '[ -f "$slow" ] && sleep "$(cat "$slow")"\n'
                    f"cat '{self.events_file}'\n"
                    f"echo \"$*\" >> '{self.runs_file}'\n")
        os.chmod(path, 0o755)
        return path

    def working_folder(self):
        """The folder the last run ran in."""
        with open(os.path.join(self.folder, "cwd"), encoding="utf-8") as f:
            return f.read().strip()

    def started(self):
        """Whether a run has begun."""
        return os.path.exists(os.path.join(self.folder, "started"))

    def slow_down(self, seconds):
        with open(os.path.join(self.folder, "slow"), "w") as f:
            f.write(str(seconds))

    def speed_up(self):
        try:
            os.remove(os.path.join(self.folder, "slow"))
        except FileNotFoundError:
            pass


def body_text(data):
    """The decoded plain-text body of a received message."""
    msg = email.message_from_bytes(data, policy=email.policy.default)
    return msg.get_content()


def reported_details(data):
    """The Detail of each event line of a report, in order."""
    lines = body_text(data).replace("\r\n", "\n").split("\n")
    return [m.group(1) for m in (re.match(r"^\[[^\]]*\]\[[^\]]*\]\[[^\]]*\]\[-?\d+\] (.*)$", l)
                                 for l in lines) if m]


def read_if_present(path):
    """The file's bytes, or None while it does not exist."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def log_messages(path):
    """The messages of a log file, without time and level."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except FileNotFoundError:
        return []
    out = []
    for line in text.splitlines():
        m = re.match(r"^\[[^\]]*\] \[(DEBUG|INFO |WARN |ERROR)\] (.*)$", line)
        out.append(m.group(2) if m else line)
    return out


def log_levels(path):
    """(level, message) for each line of a log file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    out = []
    for line in text.splitlines():
        m = re.match(r"^\[[^\]]*\] \[(DEBUG|INFO |WARN |ERROR)\] (.*)$", line)
        if m:
            out.append((m.group(1).strip(), m.group(2)))
    return out


class Notifier:
    """Service mode of the program that `launcher` runs (launchers.Native or
    launchers.Wine) on an installation of a test's own: `folder` is the
    installation on Linux (under Wine the prefix's fixed one) and holds the
    controller stand-in (bin/) and the console of each run."""

    def __init__(self, launcher, folder, controller):
        self.launcher = launcher
        self.exe = launcher.exe
        self.folder = folder
        self.home = launcher.home(folder)
        self.conf = os.path.join(self.home, "conf")
        self.logs = os.path.join(self.home, "logs")
        self.log_file = os.path.join(self.logs, "norvex_mail_notification.log")
        self.status_file = os.path.join(self.logs, "norvex_mail_notification.status.json")
        self.progress_file = os.path.join(self.conf, "latest_event_id")
        self.db_file = os.path.join(self.logs, "mdEvents.db")
        os.makedirs(self.conf, exist_ok=True)
        os.makedirs(self.logs, exist_ok=True)  # as the installation makes it
        self.bin_dir = os.path.join(folder, "bin")
        launcher.write_tool(controller, self.bin_dir)
        self.env = launcher.environment(self.home, self.bin_dir)
        self.proc = None
        self.runs = 0

    def start(self, wrapper=()):
        """Starts service mode; `wrapper` is a command line to run it under."""
        self.kill()
        self.runs += 1
        self._out = open(os.path.join(self.folder, f"stdout{self.runs}"), "w+b")
        self._err = open(os.path.join(self.folder, f"stderr{self.runs}"), "w+b")
        self.proc = self.launcher.popen("--service", env=self.env, wrapper=wrapper,
                                        stdout=self._out, stderr=self._err)
        return self

    def signal(self, number):
        self.proc.send_signal(number)

    def wait(self, timeout=60):
        return self.proc.wait(timeout)

    def stop(self, number=None, timeout=60):
        """Sends the signal (the launcher's stop request when None) and
        returns the exit status."""
        self.signal(self.launcher.stop_signal if number is None else number)
        return self.wait(timeout)

    def kill(self):
        """Ends whatever is left of the run (at the end of a test)."""
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        for f in (getattr(self, "_out", None), getattr(self, "_err", None)):
            if f:
                f.close()

    def stdout(self):
        self._out.flush()
        with open(self._out.name, "rb") as f:
            return f.read()

    def stderr(self):
        with open(self._err.name, "rb") as f:
            return f.read()

    def log(self):
        return log_messages(self.log_file)

    def progress(self):
        return read_if_present(self.progress_file)

    def progress_id(self):
        return progress_id(self.progress())


class LinuxNotifier(Notifier):
    """The Linux executable in service mode, under a TREVALON_HOME of its own,
    with the controller stand-in first on PATH."""

    def __init__(self, exe, home, controller):
        super().__init__(launchers.Native(exe), home, controller)


def progress_id(data):
    """The last mailed id in the progress file's bytes `data` (None when there
    is no file), checked to be in the file's form: MdEventId and EventId, and
    Epoch once a mail has gone out."""
    if data is None:
        return None
    value = json.loads(data)
    if (not isinstance(value, dict) or list(value)[:2] != ["MdEventId", "EventId"]
            or set(value) - {"MdEventId", "EventId", "Epoch"}
            or not all(type(v) is int for v in value.values())):
        raise AssertionError(f"progress file not as written: {data!r}")
    return value["EventId"]
