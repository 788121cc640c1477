"""The real Linux executable signing in with OAuth 2.0 (XOAUTH2) at a real
exim on loopback, with tokens from the loopback identity provider and, in
one case, the token request through tinyproxy (exim_oauth_cases.py). The
script runs in a network namespace of its own."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_oauth_cases  # noqa: E402
import exim_server  # noqa: E402
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402

exim_server.enter_private_network()

EXE = os.environ["NORVEX_EXE"]


class OAuthLinux(exim_oauth_cases.OAuthCases, exim_oauth_cases.OAuthServiceCases,
                 unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="norvex-oauth-linux-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp, ignore_errors=True)
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        exim_cases.start_exim(cls, cls.pki)
        exim_oauth_cases.start_identity_provider(cls)
        cls.count = 0

    def setUp(self):
        type(self).count += 1
        self.home = os.path.join(self.tmp, f"home{self.count}")
        os.makedirs(os.path.join(self.home, "logs"))  # as the installation makes it
        # No proxy from the environment: the requests go to loopback directly.
        self.env = {k: v for k, v in os.environ.items()
                    if k.lower() not in ("https_proxy", "http_proxy", "all_proxy", "no_proxy")}
        self.env.update(TREVALON_HOME=self.home, SSL_CERT_FILE=self.pki.ca_cert, TZ="UTC")

    def case_dir(self, name):
        return os.path.join(self.home, name)

    def proxy_dir(self):
        return self.case_dir("proxy")

    def configure(self, **kwargs):
        mail_checks.write_config(os.path.join(self.home, "conf"), **kwargs)

    def send(self):
        p = subprocess.run([EXE, "--test-mail"], stdin=subprocess.DEVNULL, capture_output=True,
                           env=self.env, timeout=120)
        self.assertEqual(p.returncode, 0)
        self.assertEqual(p.stdout, b"")
        return p.stderr

    def start_service(self, controller):
        notifier = service_runs.LinuxNotifier(EXE, self.home, controller)
        notifier.env = dict(self.env, PATH=notifier.env["PATH"])
        self.addCleanup(notifier.kill)
        notifier.start()

        class Run:
            status_file = os.path.join(notifier.logs, "norvex_mail_notification.status.json")
            progress = staticmethod(notifier.progress)
            log = staticmethod(notifier.log)

            @staticmethod
            def console():
                return notifier.stdout() + notifier.stderr()

            @staticmethod
            def stop():
                self.assertEqual(notifier.stop(signal.SIGTERM), 0)

        return Run


if __name__ == "__main__":
    unittest.main(verbosity=2)
