"""The command line's texts, a table of argument mixes and the scenarios
that the Linux and the Wine tests of the real executable share (CliScenarios,
given a launcher)."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

USAGE_WITHOUT_HELP = (
    b"Usage:\n"
    b"  norvex_mail_notification [flags]\n"
    b"\n"
    b"Flags:\n"
    b"  -s, --service     run routine service\n"
    b"  -t, --test-mail   send test mail\n"
)

USAGE = (
    b"Usage:\n"
    b"  norvex_mail_notification [flags]\n"
    b"\n"
    b"Flags:\n"
    b"  -h, --help        help for norvex_mail_notification\n"
    b"  -s, --service     run routine service\n"
    b"  -t, --test-mail   send test mail\n"
)

HELP = b"Welcome to Trevalon Mail Notification Tool\n\n" + USAGE

DESKTOP_SHELL_NOTICE = (
    b"This is a command line tool.\n\nYou need to open cmd.exe and run it from there.\n"
)

# What a row of the table must show.
HELP_TEXT = "help"          # text 3 on standard output
USAGE_TEXT = "usage"        # text 2 on standard error
NOTHING = "nothing"         # no output at all
SERVICE = "service"         # service mode: runs until interrupted
TEST_MAIL = "test-mail"     # test-mail mode

# The test mail without a configuration file: no recipients, then a failure.
TEST_MAIL_START = b"\x1b[32m[INFO ]\x1b[0m Send mail to: []\n\x1b[31m[ERROR]\x1b[0m Send Test Mail Failed: "

# (arguments, what they must show); the exit status is 0 for all of them.
CASES = [
    # Help, whatever else is set.
    (["-h"], HELP_TEXT),
    (["--help"], HELP_TEXT),
    (["-s", "-h"], HELP_TEXT),
    (["-hs"], HELP_TEXT),
    (["foo", "--help", "-t"], HELP_TEXT),
    # Parse failures: the usage with the help line, and no error message.
    (["--bogus"], USAGE_TEXT),
    (["-x"], USAGE_TEXT),
    (["-sx"], USAGE_TEXT),
    (["--service=maybe"], USAGE_TEXT),
    (["--service="], USAGE_TEXT),
    (["--service=yes"], USAGE_TEXT),
    (["-s="], USAGE_TEXT),
    (["-S"], USAGE_TEXT),
    (["-h", "--bogus"], USAGE_TEXT),
    (["-s -t"], USAGE_TEXT),  # one argument holding a blank
    (["--s\u00e9rvice"], USAGE_TEXT),
    # Modes: service mode wins when both switches are set.
    (["-s"], SERVICE),
    (["--service"], SERVICE),
    (["-st"], SERVICE),
    (["-s", "-t"], SERVICE),
    (["-s", "false"], SERVICE),
    (["-t"], TEST_MAIL),
    (["--test-mail"], TEST_MAIL),
    (["--service=false", "-t"], TEST_MAIL),
    # Nothing at all.
    (["-s=0"], NOTHING),
    (["foo"], NOTHING),
    (["foo bar", "\u00fc"], NOTHING),
    # Fullwidth "-x": a positional word. Windows' ANSI argv would carry it
    # best-fitted to "-x", an unknown switch.
    (["\uff0d\uff58"], NOTHING),
    (["-"], NOTHING),
    (["--"], NOTHING),
    (["--", "--bogus", "-h"], NOTHING),
]


def check_case(test, popen, args, kind, settle, timeout):
    """Runs one row: `popen(args)` starts the program with piped output.
    Service mode is interrupted (SIGINT, Ctrl+C under Wine) after `settle`
    seconds and must then end in order."""
    p = popen(args)
    try:
        if kind == SERVICE:
            time.sleep(settle)
            test.assertIsNone(p.poll(), "service mode keeps running until stopped")
            p.send_signal(signal.SIGINT)
        out, err = p.communicate(timeout=timeout)
    finally:
        if p.poll() is None:
            p.kill()
            p.communicate()
    test.assertEqual(p.returncode, 0)
    if kind == HELP_TEXT:
        test.assertEqual((out, err), (HELP, b""))
    elif kind == USAGE_TEXT:
        test.assertEqual((out, err), (b"", USAGE))
    elif kind == NOTHING:
        test.assertEqual((out, err), (b"", b""))
    elif kind == TEST_MAIL:
        test.assertEqual(out, b"")
        test.assertTrue(err.startswith(TEST_MAIL_START), err)
    elif kind == SERVICE:
        test.assertIn(b"interrupt", out)
        test.assertNotIn(b"Send mail to", err)


def show(args):
    return " ".join(repr(a) for a in args) or "(no arguments)"


class CliScenarios:
    """The command-line scenarios of both systems. The TestCase sets
    self.launcher (launchers.Native or launchers.Wine) and self.env (the
    environment of a run), and provides from_desktop_shell(args) -> (the
    completed run, seconds it took): the program started with `args` by a
    parent whose executable is named explorer.exe."""

    timeout = 120

    def run_exe(self, *args, exe=None):
        """The completed run and the seconds it took."""
        start = time.monotonic()
        p = self.launcher.run(*args, exe=exe, env=self.env, timeout=self.timeout)
        return p, time.monotonic() - start

    def test_no_arguments_prints_the_usage_without_help(self):
        p, _ = self.run_exe()
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, USAGE_WITHOUT_HELP)
        self.assertEqual(p.returncode, 0)

    def test_argument_table(self):
        def popen(args):
            return self.launcher.popen(*args, env=self.env, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE)
        for args, kind in CASES:
            with self.subTest(show(args)):
                check_case(self, popen, args, kind, settle=self.launcher.settle,
                           timeout=self.timeout)

    def test_program_file_name_does_not_change_the_texts(self):
        folder = tempfile.mkdtemp(prefix="norvex-cli-")
        self.addCleanup(shutil.rmtree, folder)
        # The same suffix: Windows starts only a file named .exe.
        renamed = os.path.join(folder, "renamed" + os.path.splitext(self.launcher.exe)[1])
        shutil.copy(self.launcher.exe, renamed)
        p, _ = self.run_exe(exe=renamed)
        self.assertEqual(p.stderr, USAGE_WITHOUT_HELP)
        p, _ = self.run_exe("--help", exe=renamed)
        self.assertEqual(p.stdout, HELP)
        self.assertEqual(p.returncode, 0)

    def test_started_from_the_desktop_shell_with_arguments(self):
        p, elapsed = self.from_desktop_shell(["--service"])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, DESKTOP_SHELL_NOTICE)
        self.assertEqual(p.returncode, 1)
        self.assertGreaterEqual(elapsed, 4.5, "the notice is left up for 5 seconds")

    def test_desktop_shell_without_arguments_prints_the_usage(self):
        p, _ = self.from_desktop_shell([])
        self.assertEqual(p.stdout, b"")
        self.assertEqual(p.stderr, USAGE_WITHOUT_HELP)
        self.assertEqual(p.returncode, 0)
