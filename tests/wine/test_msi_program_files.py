"""A system whose Program Files folder is not C:\\Program Files: the installer
puts the product under the folder the system reports, and the installed
program finds its configuration and writes its log there (a test mail to a
real SMTP server on loopback), with nothing under C:\\Program Files.

Wine takes the folder from the registry value that Windows keeps it in
(HKLM\\Software\\Microsoft\\Windows\\CurrentVersion, ProgramFilesDir), for
its installer and for the known folder the program asks for alike."""

import os
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import installer  # noqa: E402
import mail_checks  # noqa: E402
import smtp_servers  # noqa: E402
import wine_prefix  # noqa: E402
from installer import EVENT_SOURCE_KEY, MSI, SERVICE_KEY  # noqa: E402
from mail_checks import INFO  # noqa: E402

CURRENT_VERSION = r"HKLM\Software\Microsoft\Windows\CurrentVersion"
EXE = r"C:\Apps\Trevalon\bin\norvex_mail_notification.exe"


class ProgramFilesElsewhere(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-msi-apps")
        cls.system = installer.WineSystem(cls.env)
        os.makedirs(os.path.join(cls.prefix, "drive_c", "Apps"))
        moved = cls.system.wine("reg", "add", CURRENT_VERSION, "/v", "ProgramFilesDir",
                                "/d", r"C:\Apps", "/f")
        assert moved.returncode == 0, moved.stderr
        # Processes started from now on see the folder moved.
        wine_prefix.restart_service_manager(cls.env)
        cls.root = os.path.join(cls.prefix, "drive_c", "Apps", "Trevalon")

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def test_installed_program_and_installer_agree(self):
        run = self.system.msiexec("/i", MSI)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        for name in ("bin/norvex_mail_notification.exe", "conf/corvane.toml", "logs"):
            with self.subTest(installed=name):
                self.assertTrue(os.path.exists(os.path.join(self.root, name)))
        self.assertEqual(self.system.registry(SERVICE_KEY)["ImagePath"][1].replace('"', ""),
                         EXE + " --service")
        self.assertEqual(self.system.registry(EVENT_SOURCE_KEY)["EventMessageFile"],
                         ("REG_EXPAND_SZ", EXE))

        with smtp_servers.SmtpServer(os.path.join(self.tmp, "mail")) as server:
            mail_checks.write_config(os.path.join(self.root, "conf"), mails=["admin@example.com"],
                                     sender="raid@example.com", host="127.0.0.1", port=server.port)
            sent = subprocess.run(["wine", EXE, "--test-mail"], env=self.env,
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
            self.assertTrue(sent.stderr.endswith(INFO + b"Send Test Mail Successfully.\n"),
                            sent.stderr)
            self.assertEqual(len(server.wait_for_messages(1)), 1)
        with open(os.path.join(self.root, "logs", "norvex_mail_notification.log"), "rb") as f:
            self.assertIn(b"[INFO ] Load Mail Config\n", f.read())
        self.assertFalse(os.path.exists(wine_prefix.trevalon(self.prefix)))


if __name__ == "__main__":
    unittest.main()
