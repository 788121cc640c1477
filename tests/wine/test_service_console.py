"""Service mode of the real Windows .exe in a console under Wine: polls mail
a real aiosmtpd server on loopback and write the progress file; Ctrl+C (a
SIGINT to the Wine process arrives as one) stops it in order.

The configuration folder is fixed on Windows, so this test runs in a prefix
of its own. A .cmd file on WINEPATH stands in for norvexctl."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
PREFIX_SCRIPT = os.path.join(SOURCE, "tests", "wine", "prefix")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class ServiceConsoleUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="norvex-wine-service-")
        cls.prefix = os.path.join(cls.tmp, "prefix")
        subprocess.run([PREFIX_SCRIPT, "setup", cls.prefix], check=True, timeout=300,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        trevalon = os.path.join(cls.prefix, "drive_c", "Program Files", "Trevalon")
        cls.conf = os.path.join(trevalon, "conf")
        cls.logs = os.path.join(trevalon, "logs")
        cls.log = os.path.join(cls.logs, "norvex_mail_notification.log")
        cls.progress_file = os.path.join(cls.conf, "latest_event_id")
        os.makedirs(cls.logs)  # as the installation makes it
        cls.bin = os.path.join(cls.tmp, "bin")
        os.makedirs(cls.bin)
        cls.env = dict(os.environ, WINEPREFIX=cls.prefix, WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=", WINEPATH=windows_path(cls.bin))
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        subprocess.run([PREFIX_SCRIPT, "cleanup", cls.prefix], timeout=120,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        type(self).count += 1
        self.dir = os.path.join(self.tmp, f"case{self.count}")
        self.controller = service_runs.ControllerLog(os.path.join(self.dir, "controller"))
        with open(os.path.join(self.bin, "norvexctl.cmd"), "w", newline="\r\n") as f:
            f.write(f"@type {windows_path(self.controller.events_file)}\n"
                    f"@echo %*>> {windows_path(self.controller.runs_file)}\n")
        for name in ("latest_event_id", "corvane.toml"):
            try:
                os.remove(os.path.join(self.conf, name))
            except FileNotFoundError:
                pass
        try:
            os.remove(self.log)
        except FileNotFoundError:
            pass
        self.proc = None

    def tearDown(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def start(self, command, **kwargs):
        self.out = open(os.path.join(self.dir, "stdout"), "w+b")
        self.proc = subprocess.Popen(command, env=self.env, stdout=self.out,
                                     stderr=subprocess.DEVNULL, **kwargs)
        self.addCleanup(self.out.close)

    def stdout(self):
        self.out.flush()
        with open(self.out.name, "rb") as f:
            return f.read()

    def progress(self):
        try:
            with open(self.progress_file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def log_messages(self):
        return service_runs.log_messages(self.log)

    def test_polls_mail_and_ctrl_c_stops_in_order(self):
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        with smtp_servers.SmtpServer(os.path.join(self.dir, "mail")) as server:
            mail_checks.write_config(self.conf, mails=["admin@example.com"],
                                     sender="raid@example.com", host="127.0.0.1",
                                     port=server.port)
            self.start(["wine", EXE, "--service"], stdin=subprocess.DEVNULL)
            msgs = server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 1)
            self.assertEqual(service_runs.reported_details(msgs[0]["data"]),
                             ["Patrol read started", "Virtual disk 1 is degraded"])
            service_runs.wait_until(lambda: self.progress() == b'{"MdEventId":-1,"EventId":2}',
                                    10, "the progress file")
            self.controller.add("Battery learn cycle completed")
            msgs = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 2)
            self.assertEqual(service_runs.reported_details(msgs[1]["data"]),
                             ["Battery learn cycle completed"])
            service_runs.wait_until(lambda: self.progress() == b'{"MdEventId":-1,"EventId":3}',
                                    10, "the progress file")
            self.proc.send_signal(signal.SIGINT)  # arrives as Ctrl+C
            self.assertEqual(self.proc.wait(60), 0)
        self.assertEqual(self.stdout(), b"Received stop signal: interrupt")
        self.assertEqual(self.controller.runs()[0].strip(), "list event -s INFO --format json")
        log = self.log_messages()
        self.assertEqual(log[0], "Trevalon Mail Notification Start")
        self.assertEqual(log[-2:], ["Trevalon Mail Notification Close!",
                                    "Trevalon Mail Notification End"])


if __name__ == "__main__":
    unittest.main()
