"""The real Linux executable signing in with OAuth 2.0 (XOAUTH2) at a real
exim on loopback, with tokens from the loopback identity provider and, in
one case, the token request through tinyproxy (exim_oauth_cases.py). The
script runs in a network namespace of its own."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_oauth_cases  # noqa: E402
import exim_server  # noqa: E402
import launchers  # noqa: E402
import service_case  # noqa: E402
import smtp_servers  # noqa: E402

exim_server.enter_private_network()


class OAuthLinux(exim_oauth_cases.OAuthCases, exim_oauth_cases.OAuthServiceCases,
                 service_case.InstallationPerTest, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="norvex-oauth-linux-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp, ignore_errors=True)
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        # No proxy from the environment: the requests go to loopback directly.
        env = {k: v for k, v in os.environ.items()
               if k.lower() not in ("https_proxy", "http_proxy", "all_proxy", "no_proxy")}
        env.update(SSL_CERT_FILE=cls.pki.ca_cert, TZ="UTC")
        cls.launcher = launchers.Native(os.environ["NORVEX_EXE"], env)
        exim_cases.start_exim(cls, cls.pki)
        exim_oauth_cases.start_identity_provider(cls)


if __name__ == "__main__":
    unittest.main(verbosity=2)
