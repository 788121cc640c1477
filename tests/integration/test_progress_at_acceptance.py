"""The real Linux executable records a report as mailed the moment the
server has taken it: a notifier killed while the server has not yet answered
QUIT mails nothing twice after its restart."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402


class ProgressAtAcceptance(service_case.ServiceTestCase):
    tmp_name = "progress-quit"

    def test_a_kill_during_quit_repeats_no_report(self):
        with self.mail_server(hold="QUIT") as server:
            self.configure(mails=["admin@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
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
