"""The command line of the real Linux executable: texts byte for byte, the
streams they go to, exit statuses, and the desktop-shell notice under a
parent whose executable is named explorer.exe."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import cli_cases  # noqa: E402

EXE = os.environ["NORVEX_EXE"]
TIMEOUT = 60


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="norvex-cli-")
        self.addCleanup(shutil.rmtree, self.home)
        self.env = dict(os.environ, TREVALON_HOME=self.home)

    def run_exe(self, argv):
        start = time.monotonic()
        p = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, env=self.env,
                           timeout=TIMEOUT)
        return p, time.monotonic() - start

    def test_no_arguments_prints_the_usage_without_help(self):
        p, _ = self.run_exe([EXE])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, cli_cases.USAGE_WITHOUT_HELP)
        self.assertEqual(p.returncode, 0)

    def test_argument_table(self):
        def popen(args):
            return subprocess.Popen([EXE] + args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, env=self.env)
        for args, kind in cli_cases.CASES:
            with self.subTest(cli_cases.show(args)):
                cli_cases.check_case(self, popen, args, kind, settle=1.0, timeout=TIMEOUT)

    def test_roads_without_a_mode_log_nothing(self):
        for args in [[], ["-h"], ["--bogus"], ["foo"]]:
            self.run_exe([EXE] + args)
        self.assertEqual(os.listdir(self.home), [], "files written under TREVALON_HOME")

    def test_program_file_name_does_not_change_the_texts(self):
        renamed = os.path.join(self.home, "renamed")
        shutil.copy(EXE, renamed)
        p, _ = self.run_exe([renamed])
        self.assertEqual(p.stderr, cli_cases.USAGE_WITHOUT_HELP)
        p, _ = self.run_exe([renamed, "--help"])
        self.assertEqual(p.stdout, cli_cases.HELP)

    # The launcher is a copy of the shell under the parent's name. "; exit $?"
    # keeps the shell from replacing itself with the program, so the shell
    # stays the program's parent.
    def launch_from(self, parent_name, args):
        folder = tempfile.mkdtemp(prefix="norvex-shell-")
        self.addCleanup(shutil.rmtree, folder)
        launcher = os.path.join(folder, parent_name)
        shutil.copy("/bin/sh", launcher)
        return self.run_exe([launcher, "-c", '"$0" "$@"; exit $?', EXE] + args)

    def test_started_from_the_desktop_shell_with_arguments(self):
        p, elapsed = self.launch_from("explorer.exe", ["--service"])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, cli_cases.DESKTOP_SHELL_NOTICE)
        self.assertEqual(p.returncode, 1)
        self.assertGreaterEqual(elapsed, 4.5, "the notice is left up for 5 seconds")

    def test_desktop_shell_without_arguments_prints_the_usage(self):
        p, _ = self.launch_from("explorer.exe", [])
        self.assertEqual(p.stderr, cli_cases.USAGE_WITHOUT_HELP)
        self.assertEqual(p.returncode, 0)

    def test_shell_name_is_matched_exactly(self):
        for name in ["Explorer.exe", "explorer"]:
            with self.subTest(name):
                p, _ = self.launch_from(name, ["-h"])
                self.assertEqual(p.stdout, cli_cases.HELP)
                self.assertEqual(p.stderr, b"")
                self.assertEqual(p.returncode, 0)


if __name__ == "__main__":
    unittest.main()
