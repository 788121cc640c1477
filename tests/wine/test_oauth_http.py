"""The token-request client and RS256 signer of the Windows build (WinHTTP,
CNG) through oauth_probe.exe under Wine, the test CA in the prefix's ROOT
store: the cases of http_cases.py."""

import os
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import http_cases  # noqa: E402
import smtp_servers  # noqa: E402
import wine_prefix  # noqa: E402

PROBE = os.path.join(os.environ["NORVEX_HELPERS"], "oauth_probe.exe")
PROXY_VARS = ("http_proxy", "https_proxy", "all_proxy", "no_proxy",
              "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY")


class OAuthHttpWine(http_cases.HttpCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, env = wine_prefix.new_prefix("oauth-http")
        cls.addClassCleanup(wine_prefix.remove_prefix, cls.tmp, cls.prefix)
        # Wine's WinHTTP falls back to http_proxy when no machine setting
        # exists; these cases choose their proxy themselves.
        cls.env = {k: v for k, v in env.items() if k not in PROXY_VARS}
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        wine_prefix.add_root_ca(cls.env, cls.pki.ca_cert)
        cls.start_servers()

    def probe(self, *args, env=None):
        p = subprocess.run(["wine", PROBE, *args], env=env or self.env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=120)
        return p.returncode, p.stdout.decode(errors="replace").replace("\r\n", "\n")

    def windows_path(self, path):
        return wine_prefix.windows_path(path)

    def system_proxy_env(self, proxy_url):
        return False  # the machine's WinHTTP setting is not something Wine shows

    def tls11_server_possible(self):
        return True


if __name__ == "__main__":
    unittest.main()
