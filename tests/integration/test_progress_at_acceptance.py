"""The real Linux executable records a report as mailed the moment the
server has taken it: a notifier killed while the server has not yet answered
QUIT mails nothing twice after its restart."""

import os
import shutil
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402

EXE = os.environ["NORVEX_EXE"]


class ProgressAtAcceptance(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="norvex-progress-quit-")
        self.controller = service_runs.ControllerLog(os.path.join(self.tmp, "controller"))
        self.notifier = service_runs.LinuxNotifier(EXE, os.path.join(self.tmp, "home"),
                                                   self.controller)

    def tearDown(self):
        self.notifier.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_a_kill_during_quit_repeats_no_report(self):
        with smtp_servers.SmtpServer(os.path.join(self.tmp, "mail"), hold="QUIT") as server:
            mail_checks.write_config(self.notifier.conf, mails=["admin@example.com"],
                                     sender="raid@example.com", host="127.0.0.1",
                                     port=server.port)
            self.controller.add("Physical disk 2 failed", "Virtual disk 1 is degraded")
            self.notifier.start()
            self.assertTrue(server.held.wait(service_runs.POLL_LIMIT), "no QUIT came")
            # The server has the report and the client's QUIT, which it leaves
            # unanswered: the progress is on disk already.
            self.assertEqual(len(server.messages()), 1)
            self.assertEqual(self.notifier.progress_id(), 2)
            self.notifier.proc.send_signal(signal.SIGKILL)
            self.notifier.wait()
            server.release()

            runs = len(self.controller.runs())
            self.notifier.start()
            self.controller.wait_runs(runs + 1)
            self.assertEqual(self.notifier.stop(signal.SIGINT), 0)
            self.assertEqual(len(server.messages()), 1)
            self.assertEqual(self.notifier.progress_id(), 2)
        # The tool runs in the logs folder, whatever folder started the notifier.
        self.assertEqual(self.controller.working_folder(), os.path.realpath(self.notifier.logs))


if __name__ == "__main__":
    unittest.main()
