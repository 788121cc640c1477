"""The real Linux executable on a disk that is really full: the folders of
its progress file and log are small tmpfs mounts, filled to the last block,
in a mount namespace of the test's own. A full log disk costs log lines,
told on standard error; a full disk under the progress file costs the
record of a mail, which is logged and leaves the old record whole with no
temporary file. Never a mail."""

import os
import shutil
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402

_MARK = "NORVEX_TEST_PRIVATE_MOUNTS"


def rerun_with_private_mounts():
    """Runs this script again in a mount namespace of its own (root only),
    so its mounts vanish with it whatever way it ends."""
    if _MARK in os.environ:
        return
    usable = os.geteuid() == 0 and shutil.which("unshare") and subprocess.run(
        ["unshare", "--mount", "true"], capture_output=True).returncode == 0
    os.environ[_MARK] = "1" if usable else "0"
    if usable:
        sys.stdout.flush()
        sys.stderr.flush()
        os.execvp("unshare", ["unshare", "--mount", "--propagation", "private", "--",
                              sys.executable, *sys.argv])


rerun_with_private_mounts()


def fill(folder):
    """Fills the file system of `folder` to its last block; returns the filler."""
    filler = os.path.join(folder, "filler")
    with open(filler, "wb", buffering=0) as f:
        for size in (1 << 16, 512, 1):
            try:
                while True:
                    f.write(b"\0" * size)
            except OSError:
                pass
    return filler


def body(message):
    return message["data"].split(b"\r\n\r\n", 1)[1]


@unittest.skipUnless(os.environ[_MARK] == "1", "needs root and unshare --mount")
class FullDisk(service_case.ServiceTestCase):
    tmp_name = "full-disk"

    def setUp(self):
        super().setUp()
        self.mounts = []
        self.addCleanup(self.unmount)
        for path in (self.notifier.conf, self.notifier.logs):
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", path], check=True)
            self.mounts.append(path)
        self.server = self.started_mail_server()

    def unmount(self):
        self.notifier.kill()  # it holds its log open
        for path in self.mounts:
            subprocess.run(["umount", path])

    def test_a_full_disk_costs_a_record_or_log_lines_never_a_mail(self):
        n = self.notifier
        self.configure(mails=["admin@example.com"], sender="raid@example.com", host="127.0.0.1",
                       port=self.server.port)
        with open(n.progress_file, "wb") as f:
            f.write(b'{"MdEventId":-1,"EventId":1}')
        self.controller.add("Patrol read started", "Disk 1 failed")

        # The log's disk is full from the start: lines are lost and told on
        # standard error; the mail and its record go through.
        filler = fill(n.logs)
        n.start()
        first = self.server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
        self.assertEqual(len(first), 1)
        self.assertIn(b"Disk 1 failed", body(first[0]))
        service_runs.wait_until(lambda: n.progress_id() == 2, 30,
                                "the progress file")
        self.assertIn(b"write error: write " + n.log_file.encode() + b": No space left on device",
                      n.stderr())

        # Space for the log, none for the record: the next poll mails only
        # the new event, its record fails and says so, the old one stays.
        os.remove(filler)
        filler = fill(n.conf)
        self.controller.add("Battery charge is low")
        msgs = self.server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
        self.assertEqual(len(msgs), 2)
        self.assertIn(b"Battery charge is low", body(msgs[1]))
        self.assertNotIn(b"Disk 1 failed", body(msgs[1]))
        service_runs.wait_until(
            lambda: [m for m in n.log() if m.startswith("Write Latest Event ID Failed: ")], 30,
            "the logged failure")
        failure = [m for m in n.log() if m.startswith("Write Latest Event ID Failed: ")][0]
        self.assertIn("No space left on device", failure)
        self.assertEqual(n.progress_id(), 2)
        self.assertEqual([f for f in os.listdir(n.conf) if ".tmp-" in f], [])

        os.remove(filler)
        self.assertEqual(n.stop(signal.SIGTERM), 0)
        self.assertEqual(n.log()[-1], "Trevalon Mail Notification End")


if __name__ == "__main__":
    unittest.main()
