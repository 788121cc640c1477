"""The Wine side of service_case.py: the set-up and tear-down of the Wine
tests of a running notifier, written once for them all."""

import os
import subprocess
import unittest

import launchers
import service_case
import service_runs
import wine_prefix

windows_path = wine_prefix.windows_path


class WineServiceCase(service_case.NotifierTest, unittest.TestCase):
    """A prefix of its own for the test class (the configuration folder is
    fixed on Windows), and for each test a folder (self.dir), a controller
    stand-in (a .cmd file on WINEPATH) and self.notifier
    (service_runs.Notifier under launchers.Wine, not started), with the
    previous test's configuration, progress and log removed."""

    @classmethod
    def setUpClass(cls):
        launchers.wine_class(cls, "wine-service")
        trevalon = wine_prefix.trevalon(cls.prefix)
        cls.conf = os.path.join(trevalon, "conf")
        cls.logs = os.path.join(trevalon, "logs")
        cls.log = os.path.join(cls.logs, "norvex_mail_notification.log")
        cls.progress_file = os.path.join(cls.conf, "latest_event_id")
        os.makedirs(cls.logs)  # as the installation makes it
        cls.count = 0

    def setUp(self):
        type(self).count += 1
        self.dir = self.work = os.path.join(self.tmp, f"case{self.count}")
        for name in ("latest_event_id", "corvane.toml"):
            try:
                os.remove(os.path.join(self.conf, name))
            except FileNotFoundError:
                pass
        try:
            os.remove(self.log)
        except FileNotFoundError:
            pass
        self.controller = service_runs.ControllerLog(os.path.join(self.dir, "controller"))
        self.notifier = service_runs.Notifier(self.launcher, self.dir, self.controller)
        self.addCleanup(self.notifier.kill)
        self.bin = self.notifier.bin_dir
        self.env = self.notifier.env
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
        return service_runs.read_if_present(self.progress_file)

    def progress_id(self):
        return service_runs.progress_id(self.progress())

    def log_messages(self):
        return service_runs.log_messages(self.log)
