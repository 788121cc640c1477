"""The Windows installer under Wine: msiexec installs the files and registers
the service, the manager starts the installed program with --service, a
higher version upgrades it in place keeping the administrator's files, and
an uninstall removes the service and the program and keeps conf and logs.

Wine's services run outside session 0, so the product takes its console road
there and the manager gives up on the start (see test_service_scm.py, which
drives the dispatcher itself through the real manager); what the manager does
with the installed registration is checked here."""

import os
import shutil
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import service_runs  # noqa: E402
import wine_prefix  # noqa: E402
from wine_prefix import windows_path  # noqa: E402

BUILD = os.environ["NORVEX_BUILD_DIR"]
MSI = os.path.join(BUILD, "norvex_mail_notification-x64.msi")
STAGED_EXE = os.path.join(BUILD, "package", "norvex_mail_notification",
                          "norvex_mail_notification.exe")
SAMPLE = os.path.join(SOURCE, "packaging", "corvane.toml")
MAKE_MSI = os.path.join(SOURCE, "packaging", "windows", "make-msi")
SERVICE = "norvex-mail-notification"
SERVICE_KEY = rf"HKLM\System\CurrentControlSet\Services\{SERVICE}"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
STOPPED = "1"


def msi_version(msi):
    rows = subprocess.run(["msiinfo", "export", msi, "Property"], check=True,
                          capture_output=True, text=True).stdout.splitlines()
    return dict(r.split("\t", 1) for r in rows if "\t" in r)["ProductVersion"]


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


class InstallerUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-msi")
        wine_prefix.restart_service_manager(cls.env)
        cls.root = wine_prefix.trevalon(cls.prefix)
        cls.exe = os.path.join(cls.root, "bin", "norvex_mail_notification.exe")
        cls.config = os.path.join(cls.root, "conf", "corvane.toml")
        cls.progress = os.path.join(cls.root, "conf", "latest_event_id")
        cls.logs = os.path.join(cls.root, "logs")
        cls.log = os.path.join(cls.logs, "norvex_mail_notification.log")

        # The next version: the same program with a few bytes appended, so that
        # the test can tell which one is installed.
        version = [int(p) for p in msi_version(MSI).split(".")]
        version[-1] += 1
        cls.next_version = ".".join(map(str, version))
        cls.next_exe = os.path.join(cls.tmp, "next.exe")
        shutil.copyfile(STAGED_EXE, cls.next_exe)
        with open(cls.next_exe, "ab") as f:
            f.write(b"next version")
        cls.next_msi = os.path.join(cls.tmp, "next.msi")
        subprocess.run([MAKE_MSI, cls.next_version, cls.next_exe, SAMPLE, cls.next_msi],
                       check=True, capture_output=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def wine(self, *args, timeout=120):
        return subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)

    def msiexec(self, action, msi):
        run = self.wine("msiexec", action, windows_path(msi), "/qn", timeout=300)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def registry(self, key):
        """The values of `key` by name, or None when it does not exist."""
        run = self.wine("reg", "query", key)
        if run.returncode != 0:
            return None
        values = {}
        for line in run.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def installed_versions(self):
        run = self.wine("reg", "query", UNINSTALL_KEY, "/s")
        versions, name = [], None
        for line in run.stdout.decode(errors="replace").splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[0] == "DisplayName":
                name = parts[2]
            if len(parts) == 3 and parts[0] == "DisplayVersion" and name == "Norvex Mail Notification":
                versions.append(parts[2])
        return versions

    def query_state(self):
        out = self.wine("sc", "query", SERVICE).stdout.decode(errors="replace")
        for line in out.splitlines():
            if line.strip().startswith("STATE"):
                return line.split(":", 1)[1].split()[0]
        return None

    def test_install_start_upgrade_uninstall(self):
        # Install: the program, the sample configuration, the logs folder.
        self.msiexec("/i", MSI)
        self.assertEqual(read(self.exe, "rb"), read(STAGED_EXE, "rb"))
        self.assertEqual(read(self.config, "rb"), read(SAMPLE, "rb"))
        self.assertTrue(os.path.isdir(self.logs))
        self.assertFalse(os.path.exists(self.progress))

        # The service: the installed path with --service, automatic start,
        # LocalSystem, named and described. (Windows quotes the path in
        # ImagePath; Wine's installer does not.)
        service = self.registry(SERVICE_KEY)
        self.assertIsNotNone(service)
        self.assertEqual(service["ImagePath"].replace('"', ""),
                         r"C:\Program Files\Trevalon\bin\norvex_mail_notification.exe --service")
        self.assertEqual(service["Start"], "0x2")  # automatic
        self.assertEqual(service["Type"], "0x10")  # a process of its own
        self.assertEqual(service["ObjectName"], "LocalSystem")
        self.assertEqual(service["DisplayName"], "Norvex Mail Notification")
        self.assertTrue(service["Description"].startswith("Mails new Norvex RAID controller events"))
        # Not started by the installation.
        self.assertEqual(self.query_state(), STOPPED)
        self.assertFalse(os.path.exists(self.log))

        # The manager starts the installed program in service mode; under
        # Wine it then gives up on it and ends it.
        self.wine("net", "start", SERVICE)
        service_runs.wait_until(lambda: self.query_state() == STOPPED, 60, "the service to end")
        messages = [m for _, m in service_runs.log_levels(self.log)]
        self.assertEqual(messages[0], "Trevalon Mail Notification Start")

        # The administrator edits the configuration; a mail has been sent.
        edited = read(self.config) + '\n# edited by the administrator\n'
        with open(self.config, "w") as f:
            f.write(edited)
        with open(self.progress, "w") as f:
            f.write('{"MdEventId":-1,"EventId":4711}')
        log_before = read(self.log, "rb")

        # Upgrade in place: the new program, the same service, the
        # administrator's files untouched, one product registered.
        self.msiexec("/i", self.next_msi)
        self.assertEqual(read(self.exe, "rb"), read(self.next_exe, "rb"))
        self.assertEqual(read(self.config), edited)
        self.assertEqual(read(self.progress), '{"MdEventId":-1,"EventId":4711}')
        self.assertEqual(read(self.log, "rb"), log_before)
        self.assertEqual(self.installed_versions(), [self.next_version])
        self.assertEqual(self.registry(SERVICE_KEY)["ImagePath"], service["ImagePath"])

        # Uninstall: the service and the program go; conf and logs stay.
        self.msiexec("/x", self.next_msi)
        self.assertIsNone(self.registry(SERVICE_KEY))
        self.assertFalse(os.path.exists(self.exe))
        self.assertEqual(self.installed_versions(), [])
        self.assertEqual(read(self.config), edited)
        self.assertEqual(read(self.progress), '{"MdEventId":-1,"EventId":4711}')
        self.assertEqual(read(self.log, "rb"), log_before)

        # Installing again never overwrites a configuration already there.
        self.msiexec("/i", MSI)
        self.assertEqual(read(self.config), edited)
        self.assertEqual(read(self.exe, "rb"), read(STAGED_EXE, "rb"))


if __name__ == "__main__":
    unittest.main()
