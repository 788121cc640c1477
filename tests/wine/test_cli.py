"""The command line of the real Windows executable under Wine: texts byte for
byte (line feeds only, no carriage returns), the streams they go to, exit
statuses, and the desktop-shell notice when explorer.exe is the parent."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import cli_cases  # noqa: E402
from wine_prefix import windows_path  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
EXPLORER = os.path.join(os.environ["NORVEX_HELPERS"], "explorer.exe")
TIMEOUT = 120


class CommandLineTest(unittest.TestCase):
    def run_wine(self, argv):
        start = time.monotonic()
        p = subprocess.run(["wine"] + argv, stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=TIMEOUT)
        return p, time.monotonic() - start

    def test_no_arguments_prints_the_usage_without_help(self):
        p, _ = self.run_wine([EXE])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, cli_cases.USAGE_WITHOUT_HELP)
        self.assertEqual(p.returncode, 0)

    def test_argument_table(self):
        def popen(args):
            return subprocess.Popen(["wine", EXE] + args, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        for args, kind in cli_cases.CASES:
            with self.subTest(cli_cases.show(args)):
                cli_cases.check_case(self, popen, args, kind, settle=4.0, timeout=TIMEOUT)

    def test_program_file_name_does_not_change_the_texts(self):
        folder = tempfile.mkdtemp(prefix="norvex-cli-")
        self.addCleanup(shutil.rmtree, folder)
        renamed = os.path.join(folder, "renamed.exe")
        shutil.copy(EXE, renamed)
        p, _ = self.run_wine([renamed, "--help"])
        self.assertEqual(p.stdout, cli_cases.HELP)
        self.assertEqual(p.returncode, 0)

    def test_started_from_the_desktop_shell_with_arguments(self):
        p, elapsed = self.run_wine([EXPLORER, windows_path(EXE), "--service"])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, cli_cases.DESKTOP_SHELL_NOTICE)
        self.assertEqual(p.returncode, 1)
        self.assertGreaterEqual(elapsed, 4.5, "the notice is left up for 5 seconds")

    def test_desktop_shell_without_arguments_prints_the_usage(self):
        p, _ = self.run_wine([EXPLORER, windows_path(EXE)])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, cli_cases.USAGE_WITHOUT_HELP)
        self.assertEqual(p.returncode, 0)


if __name__ == "__main__":
    unittest.main()
