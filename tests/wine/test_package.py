"""The Windows zip unpacks and the .exe inside runs under Wine."""
import os
import subprocess
import tempfile
import unittest
import zipfile

BUILD = os.environ["NORVEX_BUILD_DIR"]
ZIP = os.path.join(BUILD, "norvex_mail_notification-windows-x64.zip")


class WindowsZip(unittest.TestCase):
    def test_zip_holds_exe_config_and_guide_and_exe_prints_usage(self):
        with tempfile.TemporaryDirectory() as tmp:
            with zipfile.ZipFile(ZIP) as z:
                names = set(z.namelist())
                z.extractall(tmp)
            for name in ["norvex_mail_notification.exe", "corvane.toml", "INSTALL.txt"]:
                self.assertIn("norvex_mail_notification/" + name, names)
            exe = os.path.join(tmp, "norvex_mail_notification", "norvex_mail_notification.exe")
            run = subprocess.run(["wine", exe], capture_output=True, timeout=120)
            self.assertEqual(run.returncode, 0)
            self.assertTrue(run.stderr.startswith(b"Usage:\n"), run.stderr)


if __name__ == "__main__":
    unittest.main()
