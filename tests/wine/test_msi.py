"""The Windows installer under Wine: msiexec installs the files, registers the
service and the Event Log source, the manager starts the installed program
with --service, a later build upgrades it in place keeping the
administrator's files, and an uninstall removes the service, the source and
the program and keeps conf and logs. msiinfo reads the built package's
tables for what Wine's msiexec does not carry out (file rights, failure
actions, the upgrade's order and conditions).

Wine's services run outside session 0, so the product takes its console road
there and the manager gives up on the start (see test_service_scm.py, which
drives the dispatcher itself through the real manager); what the manager does
with the installed registration is checked here. test_msi_upgrade.py upgrades
a service that runs."""

import os
import re
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import installer  # noqa: E402
import service_runs  # noqa: E402
import wine_prefix  # noqa: E402
from installer import (EVENT_SOURCE_KEY, MSI, SAMPLE, SERVICE, SERVICE_KEY,  # noqa: E402
                       STAGED_EXE, STOPPED)

INSTALLED_EXE = r"C:\Program Files\Trevalon\bin\norvex_mail_notification.exe"


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


class InstallerUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-msi")
        wine_prefix.restart_service_manager(cls.env)
        cls.system = installer.WineSystem(cls.env)
        cls.root = wine_prefix.trevalon(cls.prefix)
        cls.exe = os.path.join(cls.root, "bin", "norvex_mail_notification.exe")
        cls.config = os.path.join(cls.root, "conf", "corvane.toml")
        cls.progress = os.path.join(cls.root, "conf", "latest_event_id")
        cls.logs = os.path.join(cls.root, "logs")
        cls.log = os.path.join(cls.logs, "norvex_mail_notification.log")

        # The next build: the same program with the next build number and a
        # few bytes appended, so that the test can tell which one is installed.
        build = int(installer.file_version(STAGED_EXE).split(".")[3])
        cls.next_exe = installer.rebuilt(STAGED_EXE, os.path.join(cls.tmp, "next.exe"),
                                         build + 1, b"next version")
        cls.next_msi = installer.make_msi(cls.next_exe, os.path.join(cls.tmp, "next.msi"))
        cls.next_version = installer.property_value(cls.next_msi, "ProductVersion")

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def msiexec(self, action, msi):
        run = self.system.msiexec(action, msi)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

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
        values = self.system.registry(SERVICE_KEY)
        self.assertIsNotNone(values)
        service = {name: data for name, (_, data) in values.items()}
        self.assertEqual(service["ImagePath"].replace('"', ""), INSTALLED_EXE + " --service")
        self.assertEqual(service["Start"], "0x2")  # automatic
        self.assertEqual(service["Type"], "0x10")  # a process of its own
        self.assertEqual(service["ObjectName"], "LocalSystem")
        self.assertEqual(service["DisplayName"], "Norvex Mail Notification")
        self.assertTrue(service["Description"].startswith("Mails new Norvex RAID controller events"))
        # Not started by the installation.
        self.assertEqual(self.system.service_state(), STOPPED)
        self.assertFalse(os.path.exists(self.log))

        # The Event Log source in the Application log, its messages in the .exe.
        self.assertEqual(self.system.registry(EVENT_SOURCE_KEY), {
            "EventMessageFile": ("REG_EXPAND_SZ", INSTALLED_EXE),
            "TypesSupported": ("REG_DWORD", "0x7")})

        # The manager starts the installed program in service mode; under
        # Wine it then gives up on it and ends it.
        self.system.wine("net", "start", SERVICE)
        service_runs.wait_until(lambda: self.system.service_state() == STOPPED, 60,
                                "the service to end")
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
        # administrator's files untouched, one product registered. The
        # service had stopped, so it stays stopped.
        self.msiexec("/i", self.next_msi)
        self.assertEqual(read(self.exe, "rb"), read(self.next_exe, "rb"))
        self.assertEqual(read(self.config), edited)
        self.assertEqual(read(self.progress), '{"MdEventId":-1,"EventId":4711}')
        self.assertEqual(read(self.log, "rb"), log_before)
        self.assertEqual(self.system.installed_versions(), [self.next_version])
        self.assertEqual(self.system.registry(SERVICE_KEY)["ImagePath"][1], service["ImagePath"])
        self.assertEqual(self.system.service_state(), STOPPED)
        self.assertEqual(self.system.registry(EVENT_SOURCE_KEY)["EventMessageFile"],
                         ("REG_EXPAND_SZ", INSTALLED_EXE))

        # Uninstall: the service, the source and the program go; conf and
        # logs stay.
        self.msiexec("/x", self.next_msi)
        self.assertIsNone(self.system.registry(SERVICE_KEY))
        self.assertIsNone(self.system.registry(EVENT_SOURCE_KEY))
        self.assertFalse(os.path.exists(self.exe))
        self.assertEqual(self.system.installed_versions(), [])
        self.assertEqual(read(self.config), edited)
        self.assertEqual(read(self.progress), '{"MdEventId":-1,"EventId":4711}')
        self.assertEqual(read(self.log, "rb"), log_before)

        # Installing again never overwrites a configuration already there.
        self.msiexec("/i", MSI)
        self.assertEqual(read(self.config), edited)
        self.assertEqual(read(self.exe, "rb"), read(STAGED_EXE, "rb"))


class PackageTables(unittest.TestCase):
    """The built package as Windows Installer reads it."""

    def rows(self, name, key):
        return {r[key]: r for r in installer.table(MSI, name)}

    def test_versions_come_from_the_exe(self):
        # The .exe's four fields in the File table; major.minor.build as the
        # product's version, the field Windows Installer compares last.
        file_version = installer.file_version(STAGED_EXE)
        self.assertEqual(file_version, os.environ["NORVEX_FILE_VERSION"])
        major, minor, _, build = file_version.split(".")
        self.assertEqual(self.rows("File", "File")["NotifierExe"]["Version"], file_version)
        self.assertEqual(installer.property_value(MSI, "ProductVersion"), f"{major}.{minor}.{build}")
        # Windows Installer goes by the version; a versioned file has no hash.
        self.assertNotIn("NotifierExe", self.rows("MsiFileHash", "File_"))

    def test_an_upgrade_replaces_every_build_up_to_the_same_version(self):
        version = installer.property_value(MSI, "ProductVersion")
        upgrade = self.rows("Upgrade", "ActionProperty")
        older = upgrade["WIX_UPGRADE_DETECTED"]
        self.assertEqual((older["VersionMin"], older["VersionMax"]), ("", version))
        self.assertTrue(int(older["Attributes"]) & 0x200)  # the maximum included
        self.assertFalse(int(older["Attributes"]) & 0x2)    # not detection only
        newer = upgrade["WIX_DOWNGRADE_DETECTED"]
        self.assertEqual(newer["VersionMin"], version)
        self.assertFalse(int(newer["Attributes"]) & 0x100)  # a newer one only

    def test_the_old_version_goes_after_the_new_one_is_in_place(self):
        order = {r["Action"]: int(r["Sequence"]) for r in installer.table(MSI, "InstallExecuteSequence")}
        for first, then in [("InstallFiles", "InstallExecute"),
                            ("StartServices", "InstallExecute"),
                            ("InstallExecute", "RemoveExistingProducts"),
                            ("RemoveExistingProducts", "InstallFinalize"),
                            ("CheckService", "CostFinalize"),
                            ("InstallServices", "SetServiceRecovery"),
                            ("SetServiceRecovery", "StartServices")]:
            with self.subTest(first=first, then=then):
                self.assertLess(order[first], order[then])

    def test_components_keep_their_guids(self):
        # Released versions hold these: a new Guid would let the old
        # product's removal take the service and the files with it.
        components = self.rows("Component", "Component")
        for name, guid in [("Notifier", "{0F8E4D52-6B1A-4C3E-A7D9-2E5B8C1F4A60}"),
                           ("Configuration", "{7C2B9E14-3F5D-4A86-B0E1-9D4C6A2F8E37}"),
                           ("Logs", "{B3A7E5D1-2C4F-4E98-8A6B-1F0D3C5E7A92}")]:
            with self.subTest(component=name):
                self.assertEqual(components[name]["ComponentId"], guid)

    def test_services_stop_and_start_around_the_upgrade(self):
        controls = self.rows("ServiceControl", "ServiceControl")
        components = self.rows("Component", "Component")
        # Stopped at install and uninstall, deleted at uninstall only.
        self.assertEqual((controls["Service"]["Event"], controls["Service"]["Component_"]),
                         (str(0x2 | 0x20 | 0x80), "Notifier"))
        # Started at install, only where it had been running, weighed again
        # at a repair (transitive).
        restart = controls["ServiceRestart"]
        self.assertEqual((restart["Name"], restart["Event"], restart["Wait"]),
                         (SERVICE, "1", "1"))
        component = components[restart["Component_"]]
        self.assertEqual(component["Condition"], "NorvexServiceWasRunning")
        self.assertTrue(int(component["Attributes"]) & 0x40)
        # Both from the DLL in the Binary table; CheckService immediate, its
        # result ignored; SetServiceRecovery deferred, as LocalSystem.
        check, recovery = (int(self.rows("CustomAction", "Action")[name]["Type"])
                           for name in ("CheckService", "SetServiceRecovery"))
        self.assertEqual((check & 0x3F, check & 0x40, check & 0x400), (0x1, 0x40, 0))
        self.assertEqual((recovery & 0x3F, recovery & 0x40, recovery & 0xC00), (0x1, 0, 0xC00))
        sequence = self.rows("InstallExecuteSequence", "Action")
        self.assertEqual(sequence["SetServiceRecovery"]["Condition"],
                         "($Notifier=3) AND NOT NorvexServiceHasRecovery")

    def test_the_configuration_is_for_administrators_and_system_only(self):
        locks = installer.table(MSI, "MsiLockPermissionsEx")
        self.assertEqual([(r["LockObject"], r["Table"], r["SDDLText"], r["Condition"]) for r in locks],
                         [("CorvaneToml", "File", "D:P(A;;FA;;;BA)(A;;FA;;;SY)", "")])
        # Windows Installer refuses a package holding both tables.
        self.assertEqual(installer.table(MSI, "LockPermissions"), [])
        # Kept across upgrades and uninstalls, never overwritten.
        attributes = int(self.rows("Component", "Component")["Configuration"]["Attributes"])
        self.assertEqual(attributes & (0x10 | 0x80), 0x10 | 0x80)

    def test_event_log_source(self):
        values = {r["Name"]: r for r in installer.table(MSI, "Registry")}
        key = r"SYSTEM\CurrentControlSet\Services\EventLog\Application\Norvex Mail Notification"
        for name, value in [("EventMessageFile", "#%[#NotifierExe]"), ("TypesSupported", "#7")]:
            with self.subTest(value=name):
                self.assertEqual((values[name]["Root"], values[name]["Key"], values[name]["Value"]),
                                 ("2", key, value))

    def test_folders_cannot_be_set_on_the_command_line(self):
        # Directory ids without lower-case letters are public properties.
        directories = self.rows("Directory", "Directory")
        ours = [d for d in directories if d not in ("TARGETDIR", "ProgramFiles64Folder")]
        self.assertEqual(len(ours), 4)
        for directory in ours:
            with self.subTest(directory=directory):
                self.assertTrue(re.search("[a-z]", directory))
        self.assertEqual(directories[self.rows("Component", "Component")["Notifier"]["Directory_"]]
                         ["Directory_Parent"], "TrevalonFolder")
        self.assertEqual(directories["TrevalonFolder"]["Directory_Parent"], "ProgramFiles64Folder")


if __name__ == "__main__":
    unittest.main()
