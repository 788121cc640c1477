"""The token-request client and RS256 signer of the Windows build (WinHTTP,
CNG) through oauth_probe.exe under Wine, the test CA in the prefix's ROOT
store: the cases of http_cases.py."""

import contextlib
import os
import struct
import subprocess
import sys
import unittest
import urllib.parse

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import http_cases  # noqa: E402
import launchers  # noqa: E402
import smtp_servers  # noqa: E402
import wine_prefix  # noqa: E402

PROBE = os.path.join(os.environ["NORVEX_HELPERS"], "oauth_probe.exe")
CONNECTIONS_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Internet Settings\Connections"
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
        cls.launcher = launchers.Wine(PROBE, cls.prefix, cls.env)
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        wine_prefix.add_root_ca(cls.env, cls.pki.ca_cert)
        cls.start_servers()

    @contextlib.contextmanager
    def system_proxy(self, proxy_url):
        # The machine's WinHTTP proxy setting (what `netsh winhttp set proxy`
        # sets), in the layout Wine reads: a header (0x18, 0, flags 3 for
        # "proxy"), the proxy's "host:port" and an empty bypass list, each
        # after its length.
        server = urllib.parse.urlsplit(proxy_url).netloc.encode()
        blob = (struct.pack("<III", 0x18, 0, 3) + struct.pack("<I", len(server)) + server
                + struct.pack("<I", 0))
        self.reg("add", "/v", "WinHttpSettings", "/t", "REG_BINARY", "/d", blob.hex(), "/f")
        try:
            yield self.env
        finally:
            self.reg("delete", "/v", "WinHttpSettings", "/f")

    def reg(self, verb, *args):
        subprocess.run(["wine", "reg", verb, CONNECTIONS_KEY, *args], env=self.env, check=True,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=120)


if __name__ == "__main__":
    unittest.main()
