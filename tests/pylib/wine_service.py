"""Shared parts of the Wine service-mode tests: a prefix of its own for each
test class, the controller stand-in, and the product's files in the prefix."""

import os
import subprocess
import unittest

import service_runs
import wine_prefix
from wine_prefix import windows_path


class WineServiceCase(unittest.TestCase):
    """A prefix of its own for the test class (the configuration folder is
    fixed on Windows), a controller stand-in (a .cmd file on WINEPATH) for
    each test, and the product's files in the prefix."""

    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-service")
        trevalon = wine_prefix.trevalon(cls.prefix)
        cls.conf = os.path.join(trevalon, "conf")
        cls.logs = os.path.join(trevalon, "logs")
        cls.log = os.path.join(cls.logs, "norvex_mail_notification.log")
        cls.progress_file = os.path.join(cls.conf, "latest_event_id")
        os.makedirs(cls.logs)  # as the installation makes it
        cls.bin = os.path.join(cls.tmp, "bin")
        os.makedirs(cls.bin)
        cls.env["WINEPATH"] = windows_path(cls.bin)
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def setUp(self):
        type(self).count += 1
        self.dir = os.path.join(self.tmp, f"case{self.count}")
        self.controller = service_runs.ControllerLog(os.path.join(self.dir, "controller"))
        wine_prefix.write_controller(self.bin, self.controller)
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
        return service_runs.read_if_present(self.progress_file)

    def progress_id(self):
        return service_runs.progress_id(self.progress())

    def log_messages(self):
        return service_runs.log_messages(self.log)
