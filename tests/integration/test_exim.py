"""The real Linux executable against a real exim on loopback: test mails over
port 25, STARTTLS with each mechanism and implicit TLS, refusals, and one
service-mode report of a few hundred awkward events (exim_cases.py). The
script runs in a network namespace of its own, so exim can hold port 465."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_server  # noqa: E402
import launchers  # noqa: E402
import service_case  # noqa: E402
import smtp_servers  # noqa: E402

exim_server.enter_private_network()


class EximLinux(exim_cases.EximCases, service_case.InstallationPerTest, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="norvex-exim-linux-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp, ignore_errors=True)
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        cls.launcher = launchers.Native(
            os.environ["NORVEX_EXE"], dict(os.environ, SSL_CERT_FILE=cls.pki.ca_cert, TZ="UTC"))
        exim_cases.start_exim(cls, cls.pki)


if __name__ == "__main__":
    unittest.main(verbosity=2)
