"""The command line of the real Linux executable: texts byte for byte, the
streams they go to, exit statuses, and the desktop-shell notice under a
parent whose executable is named explorer.exe (cli_cases.CliScenarios, and
the cases below that only Linux has)."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import cli_cases  # noqa: E402
import launchers  # noqa: E402


class CommandLineTest(cli_cases.CliScenarios, unittest.TestCase):
    timeout = 60

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="norvex-cli-")
        self.addCleanup(shutil.rmtree, self.home)
        self.env = dict(os.environ, TREVALON_HOME=self.home)
        self.launcher = launchers.Native(os.environ["NORVEX_EXE"])

    # The parent is a copy of the shell under the parent's name. "; exit $?"
    # keeps the shell from replacing itself with the program, so the shell
    # stays the program's parent.
    def launch_from(self, parent_name, args):
        folder = tempfile.mkdtemp(prefix="norvex-shell-")
        self.addCleanup(shutil.rmtree, folder)
        parent = os.path.join(folder, parent_name)
        shutil.copy("/bin/sh", parent)
        return self.run_exe("-c", '"$0" "$@"; exit $?', self.launcher.exe, *args, exe=parent)

    def from_desktop_shell(self, args):
        return self.launch_from("explorer.exe", args)

    def test_roads_without_a_mode_log_nothing(self):
        for args in [[], ["-h"], ["--bogus"], ["foo"]]:
            self.run_exe(*args)
        self.assertEqual(os.listdir(self.home), [], "files written under TREVALON_HOME")

    def test_shell_name_is_matched_exactly(self):
        for name in ["Explorer.exe", "explorer"]:
            with self.subTest(name):
                p, _ = self.launch_from(name, ["-h"])
                self.assertEqual(p.stdout, cli_cases.HELP)
                self.assertEqual(p.stderr, b"")
                self.assertEqual(p.returncode, 0)


if __name__ == "__main__":
    unittest.main()
