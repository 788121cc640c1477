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
