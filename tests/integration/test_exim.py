"""The real Linux executable against a real exim on loopback: test mails over
port 25, STARTTLS with each mechanism and implicit TLS, refusals, and one
service-mode report of a few hundred awkward events (exim_cases.py). The
script runs in a network namespace of its own, so exim can hold port 465."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_server  # noqa: E402
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402

exim_server.enter_private_network()

EXE = os.environ["NORVEX_EXE"]


class EximLinux(exim_cases.EximCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="norvex-exim-linux-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp, ignore_errors=True)
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        exim_cases.start_exim(cls, cls.pki)
        cls.count = 0

    def setUp(self):
        type(self).count += 1
        self.home = os.path.join(self.tmp, f"home{self.count}")
        os.makedirs(os.path.join(self.home, "logs"))  # as the installation makes it
        self.env = dict(os.environ, TREVALON_HOME=self.home, SSL_CERT_FILE=self.pki.ca_cert,
                        TZ="UTC")

    def case_dir(self, name):
        return os.path.join(self.home, name)

    def configure(self, **kwargs):
        mail_checks.write_config(os.path.join(self.home, "conf"), **kwargs)

    def send(self):
        p = subprocess.run([EXE, "--test-mail"], stdin=subprocess.DEVNULL, capture_output=True,
                           env=self.env, timeout=120)
        self.assertEqual(p.returncode, 0)
        self.assertEqual(p.stdout, b"")
        return p.stderr

    def serve_report(self, controller, last_id):
        notifier = service_runs.LinuxNotifier(EXE, self.home, controller)
        for path in (notifier.progress_file, notifier.log_file):  # a case may serve twice
            if os.path.exists(path):
                os.remove(path)
        notifier.env.update(SSL_CERT_FILE=self.pki.ca_cert, TZ="UTC")
        self.addCleanup(notifier.kill)
        notifier.start()
        service_runs.wait_until(lambda: notifier.progress_id() == last_id,
                                service_runs.POLL_LIMIT, "the report's progress")
        self.assertEqual(notifier.stop(signal.SIGTERM), 0)
        return notifier.log()


if __name__ == "__main__":
    unittest.main(verbosity=2)
