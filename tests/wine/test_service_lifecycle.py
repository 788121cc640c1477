"""The real Windows .exe in service mode under Wine, around its life: a
second instance on one installation waits for the first and takes over
without mailing anything twice, and a notifier killed while the tool runs
takes the tool with it (its job is killed when its last handle closes):
the scenarios of lifecycle_cases.py."""

import os
import shutil
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import lifecycle_cases  # noqa: E402
import wine_service  # noqa: E402

HELPERS = os.environ["NORVEX_HELPERS"]
LOCK = "C:\\Program Files\\Trevalon\\conf\\norvex_mail_notification.lock"


def processes_named(name):
    """Linux process ids whose command line mentions `name` (Wine runs each
    Windows process as one)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                if name.encode() in f.read():
                    pids.append(int(entry))
        except OSError:
            pass
    return pids


class ServiceLifecycleUnderWine(lifecycle_cases.LifecycleScenarios,
                                wine_service.WineServiceCase):
    def test_a_second_instance_waits_then_takes_over_without_mailing_twice(self):
        def check_pollers(first, second, runs):
            # While it waited, the second instance ran no tool: only the
            # first's polls (at most one more, before its stop) came between.
            self.assertLessEqual(runs, 1)

        self.second_instance_waits_then_takes_over(LOCK, check_pollers)

    def test_a_killed_notifier_takes_the_running_tool_with_it(self):
        # A tool that hangs: cmd.exe running a uniquely named sleeper.
        sleeper = os.path.join(self.dir, "norvex_hung_tool.exe")
        shutil.copy(os.path.join(HELPERS, "fake_norvexctl.exe"), sleeper)
        with open(os.path.join(self.bin, "norvexctl.cmd"), "w", newline="\r\n") as f:
            f.write(f"@{self.launcher.path(sleeper)} sleep 600000\n")
        # Its job is killed when its last handle closes.
        self.killed_notifier_takes_the_tool_with_it(lambda: processes_named("norvex_hung_tool"))


if __name__ == "__main__":
    unittest.main()
