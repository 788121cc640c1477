"""The real Windows .exe under Wine against a real exim on loopback, the test
CA in the prefix's ROOT store: the cases of exim_cases.py (test mails over
port 25, STARTTLS with each mechanism and implicit TLS, refusals, and one
service-mode report of a few hundred awkward events).

The script runs in a network namespace of its own, so exim can hold port
465, and in a Wine prefix of its own, as the configuration folder is fixed.
A .cmd file on WINEPATH stands in for norvexctl."""

import os
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_server  # noqa: E402
import launchers  # noqa: E402
import service_case  # noqa: E402

exim_server.enter_private_network()


class EximWine(exim_cases.EximCases, service_case.InstallationPerTest, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        launchers.wine_class(cls, "exim-wine", pki_folder="pki", TZ="UTC")
        exim_cases.start_exim(cls, cls.pki)


if __name__ == "__main__":
    unittest.main(verbosity=2)
