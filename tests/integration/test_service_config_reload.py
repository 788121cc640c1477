"""Service mode of the real Linux executable when its configuration file is
edited while it runs: the next poll reads it again and mails with the new
settings."""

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


class ServiceConfigReload(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="norvex-service-config-")
        self.controller = service_runs.ControllerLog(os.path.join(self.tmp, "controller"))
        self.notifier = service_runs.LinuxNotifier(EXE, os.path.join(self.tmp, "home"),
                                                   self.controller)

    def tearDown(self):
        self.notifier.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_an_edited_configuration_is_read_again(self):
        config = os.path.join(self.notifier.conf, "corvane.toml")
        self.controller.add("Patrol read started")
        with smtp_servers.SmtpServer(os.path.join(self.tmp, "mail")) as server:
            mail_checks.write_config(self.notifier.conf, mails=["first@example.com"],
                                     sender="raid@example.com", host="127.0.0.1",
                                     port=server.port)
            os.utime(config, (1700000000, 1700000000))
            self.notifier.start()
            msgs = server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(msgs[0]["rcpt_tos"], ["first@example.com"])

            mail_checks.write_config(self.notifier.conf, mails=["second@example.com"],
                                     sender="raid@example.com", host="127.0.0.1",
                                     port=server.port)
            os.utime(config, (1700000100, 1700000100))
            self.controller.add("Virtual disk 1 is degraded")
            msgs = server.wait_for_messages(2, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(len(msgs), 2)
            self.assertEqual(msgs[1]["rcpt_tos"], ["second@example.com"])
            self.assertEqual(service_runs.reported_details(msgs[1]["data"]),
                             ["Virtual disk 1 is degraded"])
            self.assertEqual(self.notifier.stop(signal.SIGINT), 0)
        recorded = [m for m in self.notifier.log() if m.startswith("Update last modified time")]
        self.assertEqual(recorded, [f"Update last modified time of {config}: 1700000000",
                                    f"Update last modified time of {config}: 1700000100"])


if __name__ == "__main__":
    unittest.main()
