"""Service mode of the real Linux executable when its configuration file is
edited while it runs: the next poll reads it again and mails with the new
settings."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import service_case  # noqa: E402
import service_runs  # noqa: E402


class ServiceConfigReload(service_case.ServiceTestCase):
    tmp_name = "service-config"

    def test_an_edited_configuration_is_read_again(self):
        config = os.path.join(self.notifier.conf, "corvane.toml")
        self.controller.add("Patrol read started")
        with self.mail_server() as server:
            self.configure(mails=["first@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
            os.utime(config, (1700000000, 1700000000))
            self.notifier.start()
            msgs = server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
            self.assertEqual(msgs[0]["rcpt_tos"], ["first@example.com"])

            self.configure(mails=["second@example.com"], sender="raid@example.com",
                           host="127.0.0.1", port=server.port)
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
