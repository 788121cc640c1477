"""Service mode of the real Linux executable around its life: a stop with
standard output a pipe nobody reads, two instances on one installation and
a notifier killed while the tool runs (lifecycle_cases.py), a stop while the
mail server is silent, and temporary progress files left by a killed run."""

import os
import signal
import socket
import subprocess
import sys
import threading
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import lifecycle_cases  # noqa: E402
import service_case  # noqa: E402
import service_runs  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
START, END = lifecycle_cases.START, lifecycle_cases.END
CLOSE = "Trevalon Mail Notification Close!"


def job_started(notifier, count=1):
    """True once `count` polling jobs have recorded the configuration's time."""
    return sum(m.startswith("Update last modified time") for m in notifier.log()) >= count


class SilentServer:
    """Accepts SMTP connections and never says a word."""

    def __init__(self):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen()
        self.port = self.sock.getsockname()[1]
        self.accepted = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.accepted.append(conn)

    def close(self):
        self.sock.close()
        for conn in self.accepted:
            conn.close()


def alive(pid):
    """Whether `pid` names a process that has not ended (zombies count as ended)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class ServiceLifecycle(lifecycle_cases.LifecycleScenarios, service_case.ServiceTestCase):
    tmp_name = "service-lifecycle"

    def setUp(self):
        super().setUp()
        self.home = self.notifier.home

    def write_tool(self, body):
        """Replaces the controller stand-in with a script of `body`."""
        path = os.path.join(self.home, "bin", "norvexctl")
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(path, 0o755)

    def test_a_stop_with_no_reader_on_standard_output_ends_in_order(self):
        self.configure(mails=["admin@example.com"], host="127.0.0.1", port=25)
        # Left behind by runs killed while writing the progress.
        stale = ["latest_event_id.tmp-4242-0", "latest_event_id.tmp-77-3"]
        for name in stale:
            with open(os.path.join(self.notifier.conf, name), "w") as f:
                f.write('{"MdEventId":-1,"EventId":1}')
        proc = self.spawn(stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        proc.stdout.close()  # as `| tee` ended by the same Ctrl+C
        service_runs.wait_until(lambda: job_started(self.notifier), 30, "the polling job")
        proc.send_signal(signal.SIGINT)
        self.assertEqual(proc.wait(30), 0)
        log = self.notifier.log()
        self.assertEqual([m for m in log if m in (START, CLOSE, END)], [START, CLOSE, END])
        self.assertEqual(log[-2:], [CLOSE, END])
        left = sorted(os.listdir(self.notifier.conf))
        self.assertEqual(left, ["corvane.toml", "norvex_mail_notification.lock"])

    def test_a_second_instance_waits_then_takes_over_without_mailing_twice(self):
        # Each run of the tool names the notifier that ran it.
        runs = os.path.join(self.tmp, "runs")
        self.write_tool(f"cat '{self.controller.events_file}'\necho $PPID >> '{runs}'\n")

        def check_pollers(first, second, _):
            with open(runs) as f:
                pollers = f.read().split()
            self.assertIn(str(first.pid), pollers)
            self.assertIn(str(second.pid), pollers)
            # Every poll of the first came before any of the second.
            self.assertEqual(pollers, sorted(pollers, key=lambda p: p != str(first.pid)))

        lock = os.path.join(self.notifier.conf, "norvex_mail_notification.lock")
        self.second_instance_waits_then_takes_over(lock, check_pollers)

    def test_a_killed_notifier_takes_a_hanging_tool_with_it(self):
        pid_file = os.path.join(self.tmp, "tool.pid")
        self.write_tool(f"echo $$ > '{pid_file}'\nexec sleep 600\n")

        def tool_running():
            try:
                with open(pid_file) as f:
                    return alive(int(f.read()))
            except (FileNotFoundError, ValueError):
                return False

        self.killed_notifier_takes_the_tool_with_it(tool_running)

    def test_a_stop_cuts_a_silent_mail_server_short(self):
        self.controller.add("Physical disk 2 failed")
        server = SilentServer()
        try:
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
            self.notifier.start()
            service_runs.wait_until(lambda: server.accepted, service_runs.POLL_LIMIT,
                                    "the mail to start")
            # Without the stop's limit the greeting alone may take 5 minutes.
            self.assertEqual(self.notifier.stop(signal.SIGTERM, timeout=120), 0)
        finally:
            server.close()
        log = self.notifier.log()
        self.assertTrue(log[-4].startswith("Send Mail Failed: ") and "i/o timeout" in log[-4],
                        log)
        self.assertEqual(log[-3:], [
            "Poll cut short by the stop request after 30s: unmailed events stay pending until "
            "the next start", CLOSE, END])
        self.assertIsNone(self.notifier.progress())


if __name__ == "__main__":
    unittest.main()
