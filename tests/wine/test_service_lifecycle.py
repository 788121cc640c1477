"""The real Windows .exe in service mode under Wine, around its life: a
second instance on one installation waits for the first and takes over
without mailing anything twice, and a notifier killed while the tool runs
takes the tool with it (its job is killed when its last handle closes)."""

import os
import shutil
import signal
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402
import wine_service  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
HELPERS = os.environ["NORVEX_HELPERS"]
LOCK = "C:\\Program Files\\Trevalon\\conf\\norvex_mail_notification.lock"
WAITING = f"Another instance holds {LOCK}: waiting for it to end"


def processes_named(name):
    """Linux process ids whose command line mentions `name` (Wine runs each
    Windows process as one)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                if name.encode() in f.read():
                    pids.append(int(entry))
        except OSError:
            pass
    return pids


class ServiceLifecycleUnderWine(wine_service.WineServiceCase):
    def spawn(self):
        proc = subprocess.Popen(["wine", EXE, "--service"], env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: proc.poll() is None and (proc.kill(), proc.wait()))
        return proc

    def test_a_second_instance_waits_then_takes_over_without_mailing_twice(self):
        self.controller.add("Patrol read started", "Virtual disk 1 is degraded")
        with smtp_servers.SmtpServer(os.path.join(self.dir, "mail")) as server:
            mail_checks.write_config(self.conf, mails=["admin@example.com"],
                                     sender="raid@example.com", host="127.0.0.1",
                                     port=server.port)
            first = self.spawn()
            self.assertEqual(len(server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)), 1)
            second = self.spawn()
            service_runs.wait_until(lambda: WAITING in self.log_messages(), 60,
                                    "the second instance to wait")
            runs_before = len(self.controller.runs())
            self.controller.add("Physical disk 2 failed")
            first.send_signal(signal.SIGINT)  # Ctrl+C
            self.assertEqual(first.wait(60), 0)
            runs_of_first = len(self.controller.runs())
            msgs = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            second.send_signal(signal.SIGINT)
            self.assertEqual(second.wait(60), 0)
        self.assertEqual([service_runs.reported_details(m["data"]) for m in msgs],
                         [["Patrol read started", "Virtual disk 1 is degraded"],
                          ["Physical disk 2 failed"]])
        # While it waited, the second instance ran no tool: only the first's
        # polls (at most one more, before its stop) came between.
        self.assertLessEqual(runs_of_first - runs_before, 1)
        log = self.log_messages()
        self.assertEqual(log.count(WAITING), 1)
        self.assertEqual(log.count("Trevalon Mail Notification End"), 2)
        self.assertEqual(self.progress_id(), 3)

    def test_a_killed_notifier_takes_the_running_tool_with_it(self):
        # A tool that hangs: cmd.exe running a uniquely named sleeper.
        sleeper = os.path.join(self.dir, "norvex_hung_tool.exe")
        shutil.copy(os.path.join(HELPERS, "fake_norvexctl.exe"), sleeper)
        with open(os.path.join(self.bin, "norvexctl.cmd"), "w", newline="\r\n") as f:
            f.write(f"@{wine_service.windows_path(sleeper)} sleep 600000\n")
        mail_checks.write_config(self.conf, mails=["admin@example.com"], host="127.0.0.1",
                                 port=25)
        proc = self.spawn()
        service_runs.wait_until(lambda: processes_named("norvex_hung_tool"),
                                service_runs.POLL_LIMIT, "the tool to run")
        proc.kill()  # as TerminateProcess or a crash: no stop in order
        proc.wait()
        service_runs.wait_until(lambda: not processes_named("norvex_hung_tool"), 60,
                                "the tool to end")


if __name__ == "__main__":
    unittest.main()
