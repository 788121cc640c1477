"""The token-request client and RS256 signer of the Linux build (libcurl,
OpenSSL) through the oauth_probe program: the cases of http_cases.py."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import http_cases  # noqa: E402
import smtp_servers  # noqa: E402

PROBE = os.environ["NORVEX_OAUTH_PROBE"]
PROXY_VARS = ("http_proxy", "https_proxy", "all_proxy", "no_proxy",
              "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY")


class OAuthHttpLinux(http_cases.HttpCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="norvex-oauth-http-")
        cls.addClassCleanup(cls._dir.cleanup)
        cls.tmp = cls._dir.name
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        cls.env = {k: v for k, v in os.environ.items() if k not in PROXY_VARS}
        cls.env["SSL_CERT_FILE"] = cls.pki.ca_cert
        cls.start_servers()

    def probe(self, *args, env=None):
        p = subprocess.run([PROBE, *args], env=env or self.env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=120)
        return p.returncode, p.stdout.decode(errors="replace")

    def windows_path(self, path):
        return path

    def system_proxy_env(self, proxy_url):
        return dict(self.env, https_proxy=proxy_url)

    def tls11_server_possible(self):
        return True

    def test_no_proxy_sends_the_request_directly(self):
        env = dict(self.env, https_proxy=self.proxy.url, no_proxy="127.0.0.1")
        seen = len(self.proxy.connects())
        status, body = self.post(self.idp.url("/oauth/token"), env=env)
        self.assertEqual(status, 200, body)
        self.assertEqual(self.proxy.connects()[seen:], [])


if __name__ == "__main__":
    unittest.main()
