"""Upgrades of an installed service under Wine's msiexec and service manager:
the service entry stays (an administrator's change to it survives), a service
that was running runs the new build afterwards, a stopped one stays stopped,
also coming from the installers built before builds had versions of their
own (every one 1.0.0; tests/wine/installer-1.0.0 holds their make-msi and
.wxs as they were), a rebuild of the same version replaces the installed one
instead of installing beside it, and an older build refuses to install.

The packages hold standin_service.exe in place of the product: under Wine the
product never stays running as a service (Wine runs services outside session
0, where the product takes its console road), the stand-in does, through the
product's own dispatcher and handler, and it carries the product's version
resource. Each case runs in a prefix of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import installer  # noqa: E402
import service_runs  # noqa: E402
import wine_prefix  # noqa: E402
from installer import RUNNING, SERVICE, SERVICE_KEY, STOPPED  # noqa: E402

STANDIN = os.path.join(os.environ["NORVEX_HELPERS"], "standin_service.exe")
MAKE_MSI_1_0_0 = os.path.join(SOURCE, "tests", "wine", "installer-1.0.0", "make-msi")
# A value of the service's key that the installer never writes, as an
# administrator's `sc.exe config ... start= delayed-auto` leaves it.
ADMIN_VALUE = "DelayedAutostart"


class UpgradeUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.staging = staging = tempfile.mkdtemp(prefix="norvex-msi-builds-")
        cls.builds = {}
        build = int(installer.file_version(STANDIN).split(".")[3])
        for name, number in [("old", build), ("new", build + 1)]:
            exe = installer.rebuilt(STANDIN, os.path.join(staging, f"{name}.exe"), number,
                                    name.encode())
            cls.builds[name] = (exe, installer.make_msi(exe, os.path.join(staging, f"{name}.msi")))
        # The new build again, built a second time: a new product code.
        cls.builds["rebuilt"] = (cls.builds["new"][0], installer.make_msi(
            cls.builds["new"][0], os.path.join(staging, "rebuilt.msi")))
        # The old build in an installer of 1.0.0.
        first = os.path.join(staging, "1.0.0.msi")
        subprocess.run([MAKE_MSI_1_0_0, "1.0.0", cls.builds["old"][0], installer.SAMPLE, first],
                       check=True, capture_output=True, timeout=120)
        cls.builds["1.0.0"] = (cls.builds["old"][0], first)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.staging, ignore_errors=True)

    def setUp(self):
        self.tmp, self.prefix, env = wine_prefix.new_prefix("wine-msi-upgrade")
        self.addCleanup(wine_prefix.remove_prefix, self.tmp, self.prefix)
        wine_prefix.restart_service_manager(env)
        self.system = installer.WineSystem(env)
        root = wine_prefix.trevalon(self.prefix)
        self.exe = os.path.join(root, "bin", "norvex_mail_notification.exe")
        self.runs = os.path.join(root, "logs", "stand-in.log")

    def install(self, build):
        run = self.system.msiexec("/i", self.builds[build][1])
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def starts(self):
        """The sizes of the builds the manager started, in order."""
        try:
            with open(self.runs) as f:
                return [int(line.split()[1]) for line in f if line.startswith("started ")]
        except FileNotFoundError:
            return []

    def size(self, build):
        return os.path.getsize(self.builds[build][0])

    def test_a_running_service_runs_the_new_build(self):
        self.upgrade("old", running=True)

    def test_a_stopped_service_stays_stopped(self):
        self.upgrade("old", running=False)

    def test_from_an_installer_of_1_0_0(self):
        self.upgrade("1.0.0", running=True)
        # The upgrade adds what 1.0.0 lacked.
        self.assertIsNotNone(self.system.registry(installer.EVENT_SOURCE_KEY))

    def upgrade(self, installed, running):
        self.install(installed)
        self.assertEqual(self.system.service_state(), STOPPED)  # never started by a first install
        added = self.system.wine("reg", "add", SERVICE_KEY, "/v", ADMIN_VALUE,
                                 "/t", "REG_DWORD", "/d", "1", "/f")
        self.assertEqual(added.returncode, 0, added.stderr)
        if running:
            started = self.system.wine("net", "start", SERVICE)
            self.assertEqual(started.returncode, 0, started.stdout + started.stderr)
            self.assertEqual(self.system.service_state(), RUNNING)
        image_path = self.system.registry(SERVICE_KEY)["ImagePath"]

        self.install("new")
        with open(self.exe, "rb") as f, open(self.builds["new"][0], "rb") as new:
            self.assertEqual(f.read(), new.read())
        self.assertEqual(self.system.installed_versions(),
                         [installer.property_value(self.builds["new"][1], "ProductVersion")])
        # The same entry: the administrator's value is still there.
        service = self.system.registry(SERVICE_KEY)
        self.assertEqual(service[ADMIN_VALUE], ("REG_DWORD", "0x1"))
        self.assertEqual(service["ImagePath"], image_path)
        if running:
            # Stopped to replace the program, then started again: the new build.
            service_runs.wait_until(lambda: self.system.service_state() == RUNNING, 60,
                                    "the service to run again")
            self.assertEqual(self.starts(), [self.size("old"), self.size("new")])
        else:
            self.assertEqual(self.system.service_state(), STOPPED)
            self.assertEqual(self.starts(), [])

    def test_one_version_installed_at_a_time(self):
        version = installer.property_value(self.builds["new"][1], "ProductVersion")
        self.install("new")
        # An older build refuses to install.
        run = self.system.msiexec("/i", self.builds["old"][1])
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(self.system.installed_versions(), [version])
        # A rebuild of the same version replaces it. (Not after an upgrade:
        # Wine's removal of the old product then takes the upgrade code's
        # whole registration along, the new product's entry included, and
        # the next package finds nothing to upgrade.)
        self.install("rebuilt")
        self.assertEqual(self.system.installed_versions(), [version])
        self.assertIsNotNone(self.system.registry(SERVICE_KEY))


if __name__ == "__main__":
    unittest.main()
