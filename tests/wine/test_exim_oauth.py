"""The real Windows .exe under Wine signing in with OAuth 2.0 (XOAUTH2) at a
real exim on loopback, the token from the loopback identity provider over
WinHTTP, the test CA in the prefix's ROOT store: a smaller set of the cases
of exim_oauth_cases.py (the Microsoft and Google flows delivered, the
refusals, nothing secret on the console). The script runs in a network
namespace of its own."""

import os
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_oauth_cases  # noqa: E402
import exim_server  # noqa: E402
import launchers  # noqa: E402
import service_case  # noqa: E402

exim_server.enter_private_network()


class OAuthWine(exim_oauth_cases.OAuthCases, service_case.InstallationPerTest,
                unittest.TestCase):
    flows = ("microsoft", "google")
    # Linux runs the proxy case; WinHTTP's proxy is set per request the same way.
    test_oauth_token_request_through_the_proxy = None

    @classmethod
    def setUpClass(cls):
        launchers.wine_class(cls, "exim-oauth-wine", pki_folder="pki", TZ="UTC")
        exim_cases.start_exim(cls, cls.pki)
        exim_oauth_cases.start_identity_provider(cls)


if __name__ == "__main__":
    unittest.main(verbosity=2)
