"""A real start and stop through Wine's Service Control Manager.

Wine runs services outside session 0, so the product's service test answers
false there and the product never reaches the manager (checked below: the
manager gives up on it). The service dispatcher and WinService are driven
through the real manager by svc_harness.exe, which runs them directly: the
status sequence, a user-defined control code, interrogate, a refused pause,
and stop."""

import os
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import service_runs  # noqa: E402
import wine_prefix  # noqa: E402
from wine_prefix import windows_path  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
HARNESS = os.path.join(os.environ["NORVEX_HELPERS"], "svc_harness.exe")

STOPPED, RUNNING = "1", "4"


class ServiceControlManagerUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-scm")
        wine_prefix.restart_service_manager(cls.env)
        cls.log = os.path.join(wine_prefix.trevalon(cls.prefix), "logs", "norvex_mail_notification.log")
        os.makedirs(os.path.dirname(cls.log))  # as the installation makes it

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def wine(self, *args, timeout=120):
        return subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    def harness(self, *args):
        return self.wine(HARNESS, *args).stdout.decode().strip()

    def report(self, path):
        try:
            with open(path, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def test_1_the_dispatcher_and_handler_under_the_real_manager(self):
        name = "norvex-harness"
        report = os.path.join(self.tmp, "harness-report")
        created = self.wine("sc", "create", name, "binpath=",
                            f"{windows_path(HARNESS)} run {name} {windows_path(report)}")
        self.assertEqual(created.returncode, 0, created.stdout + created.stderr)

        started = self.wine("net", "start", name)
        self.assertEqual(started.returncode, 0, started.stdout + started.stderr)
        # Running, accepting stop, shutdown and preshutdown (0x105), no exit code.
        self.assertEqual(self.harness("query", name), f"{RUNNING} 261 0 0 0 0")
        self.assertEqual(self.report(report),
                         ["service test: false", "preshutdown time-out set"])
        self.assertEqual(self.harness("preshutdown", name), "45000")

        self.assertEqual(self.harness("control", name, "200"), "ok")  # user-defined
        self.assertEqual(self.harness("control", name, "4"), "ok")    # interrogate
        self.assertEqual(self.harness("control", name, "2"), "error 1052")  # pause: refused
        self.assertEqual(self.harness("query", name), f"{RUNNING} 261 0 0 0 0")
        self.assertEqual(service_runs.log_levels(self.log), [
            ("ERROR", "unexpected control request #{200 0 0 {4 261 0 0 0 0 0} 123456}")])

        # The stop: "stopped" only once the work has ended (3 s after the
        # cancel); meanwhile stop pending with a rising checkpoint.
        self.assertEqual(self.harness("control", name, "1"), "ok")
        pending = service_runs.wait_until(
            lambda: (lambda q: q if q[0] == "3" and q[4] != "0" else None)(
                self.harness("query", name).split()), 10, "stop pending")
        self.assertEqual(pending[5], "10000")
        service_runs.wait_until(lambda: self.harness("query", name).split()[0] == STOPPED, 30,
                                "the service to stop")
        self.assertIn("work ended", self.report(report))
        service_runs.wait_until(lambda: len(self.report(report)) == 5, 30,
                                "the harness to end")
        self.assertEqual(self.report(report),
                         ["service test: false", "preshutdown time-out set", "cancel",
                          "work ended", "dispatcher returned"])

    # The cases share the prefix's log file; the numbers keep their order.
    def test_3_outside_the_manager_the_dispatcher_cannot_connect(self):
        report = os.path.join(self.tmp, "console-report")
        self.assertEqual(self.harness("is-service"), "false")
        self.wine(HARNESS, "run", "norvex-harness", windows_path(report))
        lines = self.report(report)
        self.assertEqual(lines[0], "service test: false")
        self.assertTrue(lines[1].startswith("dispatcher failed: "), lines)
        self.assertEqual(len(lines), 2)  # nothing was cancelled

    def test_2_the_product_takes_the_console_road_under_wines_manager(self):
        name = "norvex-mail-notification"
        self.wine("sc", "create", name, "binpath=", f"{windows_path(EXE)} --service")
        # Never connected: Wine's manager gives up on the start and ends it.
        started = self.wine("net", "start", name)
        self.assertNotEqual(started.returncode, 0)
        log = [m for _, m in service_runs.log_levels(self.log)]
        self.assertEqual(log.count("Trevalon Mail Notification Start"), 1)
        self.assertFalse(any(m.startswith("starting ") or m.startswith("failed to determine")
                             for m in log), log)
        self.assertEqual(self.harness("query", name).split()[0], STOPPED)


if __name__ == "__main__":
    unittest.main()
