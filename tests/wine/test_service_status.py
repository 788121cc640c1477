"""The status file of the real Windows .exe in service mode under Wine:
written at start and after a mailed poll, a quiet poll, a tool failure and a
mail failure, in the logs folder; never unreadable, neither while it is
replaced nor after a kill at any moment.

The configuration folder is fixed on Windows, so this test runs in a prefix
of its own. A .cmd file on WINEPATH stands in for norvexctl."""

import os
import random
import signal
import subprocess
import sys
import time
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402
import status_checks  # noqa: E402
import wine_prefix  # noqa: E402
from wine_prefix import windows_path  # noqa: E402

EXE = os.environ["NORVEX_EXE"]


class ServiceStatusUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-status")
        trevalon = wine_prefix.trevalon(cls.prefix)
        cls.conf = os.path.join(trevalon, "conf")
        cls.logs = os.path.join(trevalon, "logs")
        cls.log = os.path.join(cls.logs, "norvex_mail_notification.log")
        cls.status_file = os.path.join(cls.logs, "norvex_mail_notification.status.json")
        os.makedirs(cls.logs)  # as the installation makes it
        cls.bin = os.path.join(cls.tmp, "bin")
        os.makedirs(cls.bin)
        cls.controller = service_runs.ControllerLog(os.path.join(cls.tmp, "controller"))
        # The stand-in fails while the file "fail" exists.
        cls.fail_flag = os.path.join(cls.tmp, "fail")
        runs = windows_path(cls.controller.runs_file)
        with open(os.path.join(cls.bin, "norvexctl.cmd"), "w", newline="\r\n") as f:
            f.write(f'@if exist {windows_path(cls.fail_flag)} (echo %*>> {runs}& exit /b 3)\n'
                    f"@type {windows_path(cls.controller.events_file)}\n"
                    f"@echo %*>> {runs}\n")
        # A zone with minutes in its offset (+05:45 all year).
        cls.env.update(WINEPATH=windows_path(cls.bin), TZ="Asia/Kathmandu")
        cls.proc = None

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def tearDown(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def start(self):
        self.proc = subprocess.Popen(["wine", EXE, "--service"], env=self.env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)

    def status(self):
        return status_checks.read_status(self.status_file)

    def next_poll(self, previous):
        return service_runs.wait_until(
            lambda: (s := self.status()) and s["poll_time"] != previous["poll_time"] and s,
            service_runs.POLL_LIMIT, "the next poll's status")

    def test_1_every_kind_of_poll(self):
        port = smtp_servers.free_port()
        mail_checks.write_config(self.conf, mails=["admin@example.com"],
                                 sender="raid@example.com", host="127.0.0.1", port=port)
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        reader = status_checks.Reader(self.status_file)
        reader.start()
        with smtp_servers.SmtpServer(os.path.join(self.tmp, "mail"), port=port) as server:
            self.start()
            starting = service_runs.wait_until(self.status, 60, "the starting status")
            status_checks.check_fields(self, starting)
            self.assertEqual(starting["state"], "starting")
            self.assertTrue(starting["poll_time"].endswith("+05:45"), starting)

            mailed = self.next_poll(starting)
            status_checks.check_fields(self, mailed)
            self.assertEqual(len(server.messages()), 1)
            self.assertEqual([mailed["state"], mailed["last_mailed_event_id"],
                              mailed["events_waiting"]], ["events mailed", 2, 0])
            self.assertIsNotNone(mailed["last_mail_time"])

            quiet = self.next_poll(mailed)
            status_checks.check_fields(self, quiet)
            self.assertEqual([quiet["state"], quiet["last_mail_time"]],
                             ["nothing new", mailed["last_mail_time"]])

            open(self.fail_flag, "w").close()
            tool_failed = self.next_poll(quiet)
            status_checks.check_fields(self, tool_failed)
            self.assertEqual(tool_failed["state"], "tool failed")
            self.assertEqual(tool_failed["error"], "Get info Events Failed: exit status 3")
            self.assertEqual(tool_failed["failing_since"], tool_failed["poll_time"])

        os.remove(self.fail_flag)
        self.controller.add("Battery charge is low")
        mail_failed = self.next_poll(tool_failed)
        status_checks.check_fields(self, mail_failed)
        self.assertEqual(mail_failed["state"], "mail failed")
        self.assertTrue(mail_failed["error"].startswith("Send Mail Failed: "), mail_failed)
        self.assertEqual([mail_failed["events_waiting"], mail_failed["last_mailed_event_id"]],
                         [1, 2])
        self.assertEqual(mail_failed["failing_since"], tool_failed["poll_time"])

        self.proc.send_signal(signal.SIGINT)  # arrives as Ctrl+C
        self.assertEqual(self.proc.wait(60), 0)
        reader.finish()
        self.assertEqual(reader.bad, [])
        self.assertGreater(reader.reads, 0)
        log = service_runs.log_messages(self.log)
        self.assertFalse([m for m in log if status_checks.mentions_status(m)], log)

    def test_2_a_kill_at_any_moment_leaves_a_readable_file(self):
        rng = random.Random(7)
        for _ in range(8):
            self.start()
            # Wine takes a moment to start the program, which then writes
            # the status at once.
            time.sleep(rng.uniform(0.3, 1.5))
            self.proc.kill()
            self.proc.wait()
            status = self.status()  # raises if it does not parse
            self.assertIsNotNone(status)
            status_checks.check_fields(self, status)


if __name__ == "__main__":
    unittest.main()
