"""The real Windows .exe under Wine against a real exim on loopback, the test
CA in the prefix's ROOT store: the cases of exim_cases.py (test mails over
port 25, STARTTLS with each mechanism and implicit TLS, refusals, and one
service-mode report of a few hundred awkward events).

The script runs in a network namespace of its own, so exim can hold port
465, and in a Wine prefix of its own, as the configuration folder is fixed.
A .cmd file on WINEPATH stands in for norvexctl."""

import os
import signal
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import exim_cases  # noqa: E402
import exim_server  # noqa: E402
import mail_checks  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402
import wine_prefix  # noqa: E402

exim_server.enter_private_network()

EXE = os.environ["NORVEX_EXE"]


class EximWine(exim_cases.EximCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.prefix, cls.env = wine_prefix.new_prefix("exim-wine")
        cls.addClassCleanup(wine_prefix.remove_prefix, cls.tmp, cls.prefix)
        cls.bin = os.path.join(cls.tmp, "bin")
        os.makedirs(cls.bin)
        cls.env.update(WINEPATH=wine_prefix.windows_path(cls.bin), TZ="UTC")
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        wine_prefix.add_root_ca(cls.env, cls.pki.ca_cert)
        trevalon = wine_prefix.trevalon(cls.prefix)
        cls.conf = os.path.join(trevalon, "conf")
        cls.logs = os.path.join(trevalon, "logs")
        os.makedirs(cls.logs)  # as the installation makes it
        exim_cases.start_exim(cls, cls.pki)
        cls.count = 0

    def setUp(self):
        type(self).count += 1
        self.dir = os.path.join(self.tmp, f"case{self.count}")
        os.makedirs(self.dir)

    def case_dir(self, name):
        return os.path.join(self.dir, name)

    def configure(self, **kwargs):
        mail_checks.write_config(self.conf, **kwargs)

    def send(self):
        p = subprocess.run(["wine", EXE, "--test-mail"], env=self.env, stdin=subprocess.DEVNULL,
                           capture_output=True, timeout=120)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(p.stdout, b"")
        return p.stderr

    def serve_report(self, controller, last_id):
        wine_prefix.write_controller(self.bin, controller)
        progress_file = os.path.join(self.conf, "latest_event_id")
        log_file = os.path.join(self.logs, "norvex_mail_notification.log")
        for path in (progress_file, log_file):
            if os.path.exists(path):
                os.remove(path)

        def progress():
            try:
                with open(progress_file, "rb") as f:
                    return f.read()
            except FileNotFoundError:
                return None

        proc = subprocess.Popen(["wine", EXE, "--service"], env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: proc.poll() is None and (proc.kill(), proc.wait()))
        service_runs.wait_until(lambda: service_runs.progress_id(progress()) == last_id,
                                service_runs.POLL_LIMIT,
                                "the report's progress")
        proc.send_signal(signal.SIGINT)  # arrives as Ctrl+C
        self.assertEqual(proc.wait(60), 0)
        return service_runs.log_messages(log_file)


if __name__ == "__main__":
    unittest.main(verbosity=2)
