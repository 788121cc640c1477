"""--test-mail of the real Windows .exe under Wine against a real aiosmtpd
server on loopback: the console lines, the message as received, STARTTLS and
implicit TLS with the test CA in the prefix's ROOT store, AUTH, the
failure texts, a configuration file as PowerShell writes it, and the
close_notify that ends a TLS session. Certificate rejection is proven in
test_smtp.py.

The configuration folder is fixed on Windows, so this test runs in a prefix
of its own rather than sharing C:\\Program Files\\Trevalon with other tests.
"""

import os
import pty
import subprocess
import sys
import unittest

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import launchers  # noqa: E402
import mail_cases  # noqa: E402
import mail_checks  # noqa: E402
from mail_cases import PASSWORD, SENDER  # noqa: E402
from mail_checks import ERROR, INFO  # noqa: E402

MAILS = ["admin@example.com", "Storage Team <storage@example.com>"]


class TestMailUnderWine(mail_cases.TestMailCase, unittest.TestCase):
    mails = MAILS

    @classmethod
    def setUpClass(cls):
        launchers.wine_class(cls, "wine-test-mail", pki_folder="pki")

    def test_plain_server(self):
        self.plain_server()

    def test_starttls_and_login(self):
        with self.server(mode="starttls", users={"alice": PASSWORD}) as s:
            self.configure(mails=MAILS, sender=SENDER, host="localhost", port=s.port,
                           username="alice", password=PASSWORD)
            err = self.send()
            self.assert_sent(err)
            m = s.wait_for_messages(1)[0]
            self.assertTrue(m["tls"])
            self.assertEqual(m["auth_mechanism"], "CRAM-MD5")
            self.assertNotIn(PASSWORD.encode(), err + self.log_text())

    def test_tls_session_ends_with_close_notify(self):
        self.tls_session_ends_with_close_notify(MAILS)

    def test_configuration_saved_by_powershell(self):
        # Out-File's default: UTF-16LE with its byte-order mark, CR LF; a name
        # beyond the Basic Multilingual Plane is a surrogate pair there.
        sender = "Contr\u00f4leur \U0001F4BE <raid@example.com>"
        with self.server(mode="starttls", users={"alice": PASSWORD}) as s:
            self.configure(mails=MAILS, sender=sender, host="localhost", port=s.port,
                           username="alice", password=PASSWORD, powershell=True)
            self.assert_sent(self.send())
            m = s.wait_for_messages(1)[0]
        self.assertTrue(m["tls"])
        self.assertEqual(m["auth_mechanism"], "CRAM-MD5")
        self.assertEqual(m["mail_from"], "raid@example.com")
        self.assertEqual(m["rcpt_tos"], ["admin@example.com", "storage@example.com"])
        fields, _ = mail_checks.split_message(self, m["data"])
        self.assertEqual(dict(fields)["From"],
                         b"=?UTF-8?q?Contr=C3=B4leur_=F0=9F=92=BE?= <raid@example.com>")
        self.assertNotIn(b"Load Mail Config Failed", self.log_text())

    def test_implicit_tls_on_port_465(self):
        if not mail_cases.port_465_free():
            self.skipTest("127.0.0.1:465 cannot be bound here")
        with self.server(mode="tls", port=465, users={"alice": PASSWORD},
                         mechanisms=["LOGIN"]) as s:
            self.configure(mails=MAILS, sender=SENDER, host="localhost", port=465,
                           username="alice", password=PASSWORD)
            self.assert_sent(self.send())
            m = s.wait_for_messages(1)[0]
            self.assertTrue(m["tls"])
            self.assertEqual(m["auth_mechanism"], "LOGIN")

    def test_non_ascii_display_names(self):
        sender = "Contr\u00f4leur RAID <raid@example.com>"
        mails = ["J\u00f6rg <jorg@example.com>"]
        with self.server(mode="plain") as s:
            self.configure(mails=mails, sender=sender, host="127.0.0.1", port=s.port)
            self.assert_sent(self.send(), mails)
            m = s.wait_for_messages(1)[0]
        self.assertEqual(m["mail_from"], "raid@example.com")
        self.assertEqual(m["rcpt_tos"], ["jorg@example.com"])
        self.assertIn(b"\r\nFrom: =?UTF-8?q?Contr=C3=B4leur_RAID?= <raid@example.com>\r\n", m["data"])
        self.assertIn(b"\r\nTo: =?UTF-8?q?J=C3=B6rg?= <jorg@example.com>\r\n", m["data"])

    def test_failures_on_the_console(self):
        with self.server(mode="plain") as s:
            port = s.port  # closed once the server has stopped
        self.configure(mails=MAILS, sender=SENDER, host="127.0.0.1", port=port)
        reason = self.assert_failed(self.send())
        self.assertTrue(reason.startswith(f"dial tcp 127.0.0.1:{port}: connect".encode()), reason)

        self.refused_login()

    def test_a_console_shows_the_colours_and_any_text(self):
        mails = ["J\u00fcrgen Wei\u00df <juergen@example.com>"]
        with self.server(mode="plain") as s:
            port = s.port  # closed once the server has stopped
        self.configure(mails=mails, sender=SENDER, host="127.0.0.1", port=port)
        # Standard error a pipe: the bytes exactly as written.
        self.assert_failed(self.send(), mails)
        # Standard error a terminal, shown through Wine's console.
        main, sub = pty.openpty()
        p = subprocess.Popen(self.launcher.command("--test-mail"), env=self.env, stdin=sub,
                             stdout=sub, stderr=sub)
        os.close(sub)
        shown = b""
        while True:
            try:
                chunk = os.read(main, 4096)
            except OSError:  # the terminal's last user has gone
                break
            if not chunk:
                break
            shown += chunk
        os.close(main)
        self.assertEqual(p.wait(120), 0)
        self.assertIn(INFO + b"Send mail to: [" + "J\u00fcrgen Wei\u00df".encode(), shown)
        self.assertIn(ERROR + b"Send Test Mail Failed: ", shown)
        self.assertNotIn("\u2190[".encode(), shown)

if __name__ == "__main__":
    unittest.main(verbosity=2)
