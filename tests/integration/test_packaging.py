"""Linux packaging: the systemd unit verifies, and cmake --install lays out the tree."""
import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
BUILD = os.environ["NORVEX_BUILD_DIR"]
EXE = os.environ["NORVEX_EXE"]
UNIT = os.path.join(SOURCE, "packaging/linux/norvex-mail-notification.service")


class SystemdUnit(unittest.TestCase):
    @unittest.skipUnless(shutil.which("systemd-analyze"), "systemd-analyze not installed")
    def test_unit_verifies(self):
        with tempfile.TemporaryDirectory() as tmp:
            # Verification wants the ExecStart program to exist: point it at the build.
            with open(UNIT) as f:
                text = f.read().replace("/opt/trevalon/bin/norvex_mail_notification", EXE)
            unit = os.path.join(tmp, "norvex-mail-notification.service")
            with open(unit, "w") as f:
                f.write(text)
            run = subprocess.run(["systemd-analyze", "verify", unit], capture_output=True, text=True)
            # Complaints about other units of this machine are not ours.
            ours = [l for l in run.stderr.splitlines() if "norvex-mail-notification" in l]
            self.assertEqual(ours, [], run.stderr)

    def test_unit_runs_service_mode_with_install_root(self):
        with open(UNIT) as f:
            text = f.read()
        self.assertIn("Type=simple", text)
        self.assertIn("ExecStart=/opt/trevalon/bin/norvex_mail_notification --service", text)
        self.assertIn("Environment=TREVALON_HOME=/opt/trevalon", text)

    def test_unit_lets_a_poll_end_and_keeps_the_controller_reachable(self):
        settings = {}
        with open(UNIT) as f:
            for line in f.read().replace("\\\n", " ").splitlines():
                key, sep, value = line.partition("=")
                if sep and not line.startswith("#"):
                    settings.setdefault(key, []).append(value)
        # SIGTERM to the notifier alone; systemd waits past the 30 s a poll gets.
        self.assertEqual(settings["KillMode"], ["mixed"])
        self.assertGreater(int(settings["TimeoutStopSec"][0]), 30)
        # The tool needs the controller's device nodes and a writable folder.
        for closing in ["PrivateDevices", "DevicePolicy", "DeviceAllow", "ProtectClock"]:
            self.assertNotIn(closing, settings)
        self.assertEqual(settings["WorkingDirectory"], ["/opt/trevalon/logs"])
        self.assertEqual(settings["ReadWritePaths"], ["/opt/trevalon/conf /opt/trevalon/logs"])

    @unittest.skipUnless(shutil.which("systemd-analyze"), "systemd-analyze not installed")
    def test_unit_is_sandboxed(self):
        run = subprocess.run(["systemd-analyze", "security", "--offline=true", UNIT],
                             capture_output=True, text=True)
        exposure = float(run.stdout.rsplit("level for norvex-mail-notification.service: ", 1)[1]
                         .split()[0])
        self.assertLessEqual(exposure, 4.5, run.stdout)


class InstallTree(unittest.TestCase):
    def test_cmake_install_layout(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix],
                           check=True, capture_output=True)
            for path in ["bin/norvex_mail_notification", "conf/corvane.toml.sample",
                         "lib/systemd/system/norvex-mail-notification.service", "logs"]:
                self.assertTrue(os.path.exists(os.path.join(prefix, path)), path)
            self.assertTrue(os.access(os.path.join(prefix, "bin/norvex_mail_notification"), os.X_OK))


if __name__ == "__main__":
    unittest.main()
