"""The .exe describes itself: its version resource and application manifest
as Windows programs read them (GetFileVersionInfo, the manifest resource),
and the Event Log's message table as Event Viewer uses it (LoadLibraryEx as
a data file, FormatMessage from the module with the entry's text as the one
insertion string). resource_probe.exe reads them under Wine."""

import os
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import wine_prefix  # noqa: E402
from wine_prefix import windows_path  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
PROBE = os.path.join(os.environ["NORVEX_HELPERS"], "resource_probe.exe")
VERSION = os.environ["NORVEX_FILE_VERSION"]

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"


class ResourcesUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("wine-resources")

    @classmethod
    def tearDownClass(cls):
        wine_prefix.remove_prefix(cls.tmp, cls.prefix)

    def probe(self, *args):
        run = subprocess.run(["wine", PROBE, *args], env=self.env, stdin=subprocess.DEVNULL,
                             capture_output=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        return run.stdout.decode("utf-8")

    def test_version_resource(self):
        lines = self.probe("version", windows_path(EXE)).splitlines()
        self.assertEqual(dict(line.split("=", 1) for line in lines), {
            "fixed file": VERSION,
            "fixed product": VERSION,
            "translation": "\\StringFileInfo\\040904b0\\",  # U.S. English, UTF-16
            "CompanyName": "Trevalon",
            "FileDescription": "Norvex Mail Notification",
            "FileVersion": VERSION,
            "InternalName": "norvex_mail_notification",
            "OriginalFilename": "norvex_mail_notification.exe",
            "ProductName": "Norvex Mail Notification",
            "ProductVersion": VERSION,
        })

    def test_manifest(self):
        root = ElementTree.fromstring(self.probe("manifest", windows_path(EXE)))
        identity = root.find(ASM_V1 + "assemblyIdentity")
        self.assertEqual((identity.get("type"), identity.get("version")), ("win32", VERSION))
        levels = [e.get("level") for e in root.iter(ASM_V3 + "requestedExecutionLevel")]
        self.assertEqual(levels, ["asInvoker"])
        supported = {e.get("Id") for e in root.iter(COMPATIBILITY + "supportedOS")}
        self.assertEqual(supported, {
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
        })
        self.assertEqual([e.text for e in root.iter(SETTINGS_2019 + "activeCodePage")], ["UTF-8"])

    def test_message_table(self):
        # Each entry's whole text is the insertion string; the event id is the
        # message's number, severity and facility both 0.
        text = "Polls failing since 2026-12-15 09:14:02: Send Mail Failed: dial tcp 10.0.0.5:587"
        for event_id in (1000, 1001, 1002, 1003, 1004):
            with self.subTest(event_id=event_id):
                self.assertEqual(self.probe("message", windows_path(EXE), str(event_id), text),
                                 text + "\r\n")
        # Text outside ASCII comes through as it was written.
        self.assertEqual(self.probe("message", windows_path(EXE), "1003", "Contrôleur: échec"),
                         "Contrôleur: échec\r\n")
        # No message beyond them, nor with a facility's bits on the number.
        for missing in (999, 1005, 0x0FFF03EB):
            with self.subTest(missing=missing):
                run = subprocess.run(["wine", PROBE, "message", windows_path(EXE), str(missing), "x"],
                                     env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                                     timeout=120)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertEqual(run.stdout, b"error FormatMessageW 317\n")  # ERROR_MR_MID_NOT_FOUND


if __name__ == "__main__":
    unittest.main()
