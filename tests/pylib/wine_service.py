"""The Wine side of service_case.py: the set-up and tear-down of the Wine
tests of a running notifier, written once for them all."""

import os
import unittest

import launchers
import service_case
import service_runs


class WineServiceCase(service_case.NotifierTest, unittest.TestCase):
    """A prefix of its own for the test class (the configuration folder is
    fixed on Windows), and for each test a folder (self.dir), a controller
    stand-in (a .cmd file on WINEPATH) and self.notifier
    (service_runs.Notifier under launchers.Wine, not started), with the
    previous test's configuration, progress and log removed."""

    @classmethod
    def setUpClass(cls):
        launchers.wine_class(cls, "wine-service")
        cls.count = 0

    def setUp(self):
        type(self).count += 1
        self.dir = self.work = os.path.join(self.tmp, f"case{self.count}")
        home = self.launcher.home(self.dir)
        for name in ("conf/latest_event_id", "conf/corvane.toml",
                     "logs/norvex_mail_notification.log"):
            try:
                os.remove(os.path.join(home, name))
            except FileNotFoundError:
                pass
        self.controller = service_runs.ControllerLog(os.path.join(self.dir, "controller"))
        self.notifier = service_runs.Notifier(self.launcher, self.dir, self.controller)
        self.addCleanup(self.notifier.kill)
        self.bin = self.notifier.bin_dir
