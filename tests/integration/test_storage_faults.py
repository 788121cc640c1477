"""The real Linux executable when the system refuses a file operation. The
faults come from strace attached to the running notifier, so they work as
root too: a failed write, fsync or rename of the progress file leaves the
recorded progress whole and is logged, and the next start mails the events
again that it could not record; a full disk under the log costs log lines,
never a mail or the progress."""

import os
import contextlib
import shutil
import signal
import sqlite3
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_case  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402

STRACE = shutil.which("strace")
RECORDED = b'{"MdEventId":-1,"EventId":1}'


def body(message):
    return message["data"].split(b"\r\n\r\n", 1)[1]


def events_table(db):
    """Whether the event database holds the events table."""
    if not os.path.exists(db):
        return False
    with contextlib.closing(sqlite3.connect(db)) as c:
        return bool(c.execute("SELECT 1 FROM sqlite_master WHERE name = 'events'").fetchall())


def tracer(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("TracerPid:"):
                return int(line.split()[1])
    return 0


class Run:
    """One notifier with its own home, controller and mail server."""

    def __init__(self, tmp, name):
        self.tmp = os.path.join(tmp, name)
        self.controller, self.notifier = service_case.install(self.tmp)
        self.server = smtp_servers.SmtpServer(os.path.join(self.tmp, "mail")).start()
        mail_checks.write_config(self.notifier.conf, mails=["admin@example.com"],
                                 sender="raid@example.com", host="127.0.0.1",
                                 port=self.server.port)
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded",
                            "Battery charge is low")
        with open(self.notifier.progress_file, "wb") as f:
            f.write(RECORDED)
        self.strace = None

    def start_with_fault(self, syscall, error, path):
        """Starts the notifier and fails every `syscall` on `path` with `error`."""
        self.notifier.start()
        pid = self.notifier.proc.pid
        path = path.replace("<pid>", str(pid))
        # "<n>": the process numbers its temporary files in one sequence (the
        # status file's too), so the progress file's first may be any of them.
        paths = [path.replace("<n>", str(n)) for n in range(8)] if "<n>" in path else [path]
        self.strace = subprocess.Popen(
            [STRACE, "-f", "-qq", "-o", "/dev/null", "-p", str(pid),
             *[arg for p in paths for arg in ("-P", p)],
             "-e", f"trace={syscall}", "-e", f"inject={syscall}:error={error}"])
        # Every thread is traced before the first poll, 30 s after the start.
        service_runs.wait_until(lambda: tracer(pid) == self.strace.pid, 10, "strace attached")

    def end_fault(self):
        self.strace.send_signal(signal.SIGINT)  # detaches
        self.strace.wait(30)

    def close(self):
        self.notifier.kill()
        if self.strace and self.strace.poll() is None:
            self.strace.kill()
            self.strace.wait()
        self.server.stop()


@unittest.skipUnless(STRACE, "strace is not installed")
class StorageFaults(service_case.ServiceTestCase):
    """Each case has a Run of its own in the test's folder."""

    tmp_name = "storage-faults"

    def in_parallel(self, check, cases):
        """Runs check(case, run) for every case at once, each with a Run of its own."""
        def one(case):
            run = Run(self.tmp, case[0])
            self.addCleanup(run.close)
            check(case, run)

        self.assertEqual(service_runs.in_parallel(one, cases), [])

    def test_failed_progress_write_keeps_the_record_and_mails_again_after_a_restart(self):
        def check(case, run):
            _, syscall, error, path = case
            run.start_with_fault(syscall, error, path)
            first = run.server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(first), 1)
            self.assertIn(b"Battery charge is low", body(first[0]))
            service_runs.wait_until(
                lambda: [m for m in run.notifier.log()
                         if m.startswith("Write Latest Event ID Failed: ")], 30,
                "the logged failure")
            self.assertEqual(run.notifier.progress(), RECORDED)
            self.assertEqual([n for n in os.listdir(run.notifier.conf) if ".tmp-" in n], [])
            run.end_fault()
            self.assertEqual(run.notifier.stop(signal.SIGTERM), 0)

            # Nothing was recorded: the next start mails events 2 and 3 again.
            run.notifier.start()
            msgs = run.server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 2)
            self.assertEqual(body(msgs[1]), body(first[0]))
            service_runs.wait_until(
                lambda: run.notifier.progress_id() == 3, 30,
                "the progress file")

        # The temporary files of the progress writes (strace matches a rename
        # by its first path).
        temp = "<conf>/latest_event_id.tmp-<pid>-<n>"
        cases = [("write", "write", "ENOSPC", temp), ("fsync", "fsync", "EIO", temp),
                 ("rename", "rename", "EIO", temp)]
        self.in_parallel(lambda case, run: check(
            case[:3] + (case[3].replace("<conf>", run.notifier.conf),), run), cases)

    def test_an_unusable_event_database_costs_nothing_else(self):
        """The event database cannot be opened, written or synced at the
        start: polling goes on as usual and nothing is said about it; the
        next start, with the file system well again, makes its table."""
        def check(case, run):
            _, syscalls, error = case
            db = run.notifier.db_file
            run.notifier.start(wrapper=[
                STRACE, "-f", "-qq", "-o", "/dev/null", "-P", db, "-P", db + "-journal",
                "-e", f"trace={syscalls}", "-e", f"inject={syscalls}:error={error}"])
            self.assertEqual(len(run.server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)), 1)
            service_runs.wait_until(
                lambda: run.notifier.progress_id() == 3, 30,
                "the progress file")
            self.assertEqual([m for m in run.notifier.log() if "atabase" in m or "mdEvents" in m], [])
            self.assertFalse(events_table(db))
            # strace runs the notifier as its child and ends with its status.
            with open(f"/proc/{run.notifier.proc.pid}/task/{run.notifier.proc.pid}/children") as f:
                os.kill(int(f.read().split()[0]), signal.SIGTERM)
            self.assertEqual(run.notifier.wait(), 0)

            run.notifier.start()
            service_runs.wait_until(lambda: events_table(db), 30, "the events table")
            self.assertEqual(run.notifier.stop(signal.SIGTERM), 0)

        self.in_parallel(check, [("open", "openat", "EACCES"), ("write", "pwrite64", "EIO"),
                                 ("sync", "fsync,fdatasync", "EIO")])

    def test_full_disk_under_the_log_costs_log_lines_only(self):
        def check(case, run):
            run.start_with_fault("write", "ENOSPC", run.notifier.log_file)
            self.assertEqual(len(run.server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)), 1)
            service_runs.wait_until(
                lambda: run.notifier.progress_id() == 3, 30,
                "the progress file")
            service_runs.wait_until(lambda: b"write error: " in run.notifier.stderr(), 10,
                                    "the write error report")
            run.end_fault()
            self.assertEqual(run.notifier.stop(signal.SIGTERM), 0)

        self.in_parallel(check, [("log",)])


if __name__ == "__main__":
    unittest.main()
