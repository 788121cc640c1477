"""The status file of the real Linux executable in service mode: written at
start and after a mailed poll, a quiet poll, a tool failure and a mail
failure, with the fields a monitoring check reads; never unreadable, neither
while it is replaced nor after a kill at any moment; and nothing of it in the
log or on the console."""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402
import status_checks  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
ZONE = "Asia/Kathmandu"  # +05:45 all year: the offset keeps its minutes


class ServiceStatusFile(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="norvex-service-status-")
        self.controller = service_runs.ControllerLog(os.path.join(self.tmp, "controller"))
        self.notifier = service_runs.LinuxNotifier(EXE, os.path.join(self.tmp, "home"),
                                                   self.controller)
        self.notifier.env["TZ"] = ZONE
        self.status_file = os.path.join(self.notifier.logs, "norvex_mail_notification.status.json")
        # The stand-in fails while the file "fail" exists.
        self.fail_flag = os.path.join(self.tmp, "fail")
        tool = os.path.join(self.notifier.home, "bin", "norvexctl")
        with open(tool) as f:
            script = f.read()
        with open(tool, "w") as f:
            f.write(script.replace(
                "#!/bin/sh\n",
                f"#!/bin/sh\nif [ -f '{self.fail_flag}' ]; then\n"
                f"  echo \"$*\" >> '{self.controller.runs_file}'\n"
                "  echo 'controller 0 not found' >&2; exit 3\nfi\n", 1))

    def tearDown(self):
        self.notifier.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def status(self):
        return status_checks.read_status(self.status_file)

    def next_poll(self, previous):
        """The status of the poll after the one `previous` describes."""
        return service_runs.wait_until(
            lambda: (s := self.status()) and s["poll_time"] != previous["poll_time"] and s,
            service_runs.POLL_LIMIT, "the next poll's status")

    def test_every_kind_of_poll(self):
        port = smtp_servers.free_port()
        mail_checks.write_config(self.notifier.conf, mails=["admin@example.com"],
                                 sender="raid@example.com", host="127.0.0.1", port=port,
                                 username="raid", password="pw-Secret-42")
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        reader = status_checks.Reader(self.status_file)
        reader.start()
        # A login goes in the clear only to a server on this machine.
        with smtp_servers.SmtpServer(os.path.join(self.tmp, "mail"), port=port,
                                     users={"raid": "pw-Secret-42"}) as server:
            self.notifier.start()
            starting = service_runs.wait_until(self.status, 30, "the starting status")
            status_checks.check_fields(self, starting)
            self.assertEqual(starting["state"], "starting")
            self.assertTrue(starting["poll_time"].endswith("+05:45"), starting)
            self.assertEqual([starting["last_mailed_event_id"], starting["last_mail_time"],
                              starting["events_waiting"]], [None, None, 0])

            mailed = self.next_poll(starting)
            status_checks.check_fields(self, mailed)
            self.assertEqual(len(server.messages()), 1)
            self.assertEqual([mailed["state"], mailed["last_mailed_event_id"],
                              mailed["events_waiting"]], ["events mailed", 2, 0])
            self.assertIsNotNone(mailed["last_mail_time"])

            quiet = self.next_poll(mailed)
            status_checks.check_fields(self, quiet)
            self.assertEqual([quiet["state"], quiet["last_mailed_event_id"],
                              quiet["last_mail_time"]],
                             ["nothing new", 2, mailed["last_mail_time"]])

            open(self.fail_flag, "w").close()
            tool_failed = self.next_poll(quiet)
            status_checks.check_fields(self, tool_failed)
            self.assertEqual(tool_failed["state"], "tool failed")
            self.assertEqual(tool_failed["error"], "Get info Events Failed: exit status 3")
            self.assertEqual(tool_failed["failing_since"], tool_failed["poll_time"])

        # The server is gone; a new event waits.
        os.remove(self.fail_flag)
        self.controller.add("Battery charge is low")
        mail_failed = self.next_poll(tool_failed)
        status_checks.check_fields(self, mail_failed)
        self.assertEqual(mail_failed["state"], "mail failed")
        self.assertTrue(mail_failed["error"].startswith("Send Mail Failed: "), mail_failed)
        self.assertEqual(mail_failed["events_waiting"], 1)
        self.assertEqual(mail_failed["last_mailed_event_id"], 2)
        self.assertEqual(mail_failed["failing_since"], tool_failed["poll_time"])

        self.assertEqual(self.notifier.stop(signal.SIGTERM), 0)
        reader.finish()
        self.assertEqual(reader.bad, [])
        self.assertGreater(reader.reads, 0)
        with open(self.status_file, "rb") as f:
            self.assertNotIn(b"pw-Secret-42", f.read())
        # Nothing of it in the log or on the console.
        log = self.notifier.log()
        self.assertFalse([m for m in log if status_checks.mentions_status(m)], log)
        self.assertEqual(self.notifier.stderr(), b"")
        self.assertEqual(self.notifier.stdout(), b"Received stop signal: terminated")

    def test_a_kill_at_any_moment_leaves_a_readable_file(self):
        mail_checks.write_config(self.notifier.conf, mails=["admin@example.com"],
                                 host="127.0.0.1", port=25)
        # How long a start takes to write the status here (longer under a
        # sanitizer); the kills land within twice that.
        self.notifier.start()
        begin = time.monotonic()
        service_runs.wait_until(lambda: self.status() is not None, 60, "the first status")
        window = 2 * (time.monotonic() - begin)
        self.notifier.proc.kill()
        self.notifier.proc.wait()
        os.remove(self.status_file)
        rng = random.Random(7)
        seen = 0
        for _ in range(60):
            self.notifier.start()
            time.sleep(rng.uniform(0, window))
            self.notifier.proc.kill()
            self.notifier.proc.wait()
            status = self.status()  # raises if it does not parse
            if status is not None:
                seen += 1
                status_checks.check_fields(self, status)
        self.assertGreater(seen, 0)


if __name__ == "__main__":
    unittest.main()
