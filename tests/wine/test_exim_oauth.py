"""The real Windows .exe under Wine signing in with OAuth 2.0 (XOAUTH2) at a
real exim on loopback, the token from the loopback identity provider over
WinHTTP, the test CA in the prefix's ROOT store: a smaller set of the cases
of exim_oauth_cases.py (the Microsoft and Google flows delivered, the
refusals, nothing secret on the console). The script runs in a network
namespace of its own."""

import os
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_oauth_cases  # noqa: E402
import exim_server  # noqa: E402
import mail_checks  # noqa: E402
import smtp_servers  # noqa: E402
import wine_prefix  # noqa: E402

exim_server.enter_private_network()

EXE = os.environ["NORVEX_EXE"]


class OAuthWine(exim_oauth_cases.OAuthCases, unittest.TestCase):
    flows = ("microsoft", "google")
    # Linux runs the proxy case; WinHTTP's proxy is set per request the same way.
    test_oauth_token_request_through_the_proxy = None

    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("exim-oauth-wine")
        cls.addClassCleanup(wine_prefix.remove_prefix, cls.tmp, cls.prefix)
        cls.env.update(TZ="UTC")
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        wine_prefix.add_root_ca(cls.env, cls.pki.ca_cert)
        cls.conf = os.path.join(wine_prefix.trevalon(cls.prefix), "conf")
        os.makedirs(os.path.join(wine_prefix.trevalon(cls.prefix), "logs"))
        exim_cases.start_exim(cls, cls.pki)
        exim_oauth_cases.start_identity_provider(cls)
        cls.count = 0

    def setUp(self):
        type(self).count += 1
        self.dir = os.path.join(self.tmp, f"case{self.count}")
        os.makedirs(self.dir)

    def case_dir(self, name):
        return os.path.join(self.dir, name)

    def proxy_dir(self):
        return self.case_dir("proxy")

    def native_path(self, path):
        return wine_prefix.windows_path(path)

    def configure(self, **kwargs):
        mail_checks.write_config(self.conf, **kwargs)

    def send(self):
        p = subprocess.run(["wine", EXE, "--test-mail"], env=self.env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=120)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(p.stdout, b"")
        return p.stderr


if __name__ == "__main__":
    unittest.main(verbosity=2)
