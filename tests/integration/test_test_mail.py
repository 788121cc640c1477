"""--test-mail of the real Linux executable against a real aiosmtpd server on
loopback: the console lines, the message as received, TLS and AUTH as the
configuration asks, and the failure texts on the console."""

import email
import email.policy
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import launchers  # noqa: E402
import mail_cases  # noqa: E402
import smtp_servers  # noqa: E402
from mail_cases import PASSWORD, SENDER  # noqa: E402

MAILS = ["admin@example.com", "Storage Team <storage@example.com>", "admin@example.com"]


class TestMail(mail_cases.TestMailCase, unittest.TestCase):
    mails = MAILS

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="norvex-test-mail-")
        cls.addClassCleanup(shutil.rmtree, cls.tmp)
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        cls.launcher = launchers.Native(os.environ["NORVEX_EXE"],
                                        dict(os.environ, SSL_CERT_FILE=cls.pki.ca_cert))

    def test_plain_server_without_login(self):
        # The same address twice: both in To, one RCPT.
        self.plain_server()

    def test_starttls_and_login(self):
        for mechanisms, chosen in ((["PLAIN", "LOGIN", "CRAM-MD5"], "CRAM-MD5"),
                                   (["LOGIN"], "LOGIN"), (["PLAIN", "LOGIN"], "PLAIN")):
            with self.subTest(mechanisms=mechanisms), \
                    self.server(mode="starttls", users={"alice": PASSWORD},
                                mechanisms=mechanisms) as s:
                self.configure(mails=MAILS[:1], sender=SENDER, host="localhost", port=s.port,
                               username="alice", password=PASSWORD)
                err = self.send()
                self.assert_sent(err, MAILS[:1])
                m = s.wait_for_messages(1)[0]
                self.assertTrue(m["tls"])
                self.assertEqual(m["auth_mechanism"], chosen)
                self.assertEqual(s.commands()[:3], ["EHLO localhost", "STARTTLS", "EHLO localhost"])
                self.assertNotIn(PASSWORD.encode(), err + self.log_text())

    def test_tls_session_ends_with_close_notify(self):
        self.tls_session_ends_with_close_notify(MAILS[:1])

    def test_port_465(self):
        if not mail_cases.port_465_free():
            self.skipTest("127.0.0.1:465 cannot be bound here")
        # Credentials and port 465: TLS from the first byte, even with a
        # password alone (then without AUTH).
        for username in ("alice", ""):
            with self.subTest(username=username), \
                    self.server(mode="tls", port=465, users={"alice": PASSWORD}) as s:
                self.configure(mails=MAILS[:1], sender=SENDER, host="localhost", port=465,
                               username=username, password=PASSWORD)
                self.assert_sent(self.send(), MAILS[:1])
                m = s.wait_for_messages(1)[0]
                self.assertTrue(m["tls"])
                self.assertEqual(m["auth_mechanism"], "CRAM-MD5" if username else None)
        # No credentials: port 465 is spoken to in plain text.
        with self.server(mode="plain", port=465) as s:
            self.configure(mails=MAILS[:1], sender=SENDER, host="127.0.0.1", port=465)
            self.assert_sent(self.send(), MAILS[:1])
            self.assertFalse(s.wait_for_messages(1)[0]["tls"])

    def test_non_ascii_names_and_empty_recipients(self):
        # Names outside ASCII: the header carries them encoded with the
        # addresses in clear, and the envelope has the addresses alone.
        with self.server(mode="plain") as s:
            sender = "Contr\u00f4leur RAID <raid@example.com>"
            mails = ["J\u00f6rg <jorg@example.com>", '"M\u00fcller, J\u00f6rg" <mueller@example.com>']
            self.configure(mails=mails, sender=sender, host="127.0.0.1", port=s.port)
            self.assert_sent(self.send(), mails)
            m = s.wait_for_messages(1)[0]
            self.assertEqual(m["mail_from"], "raid@example.com")
            self.assertEqual(m["rcpt_tos"], ["jorg@example.com", "mueller@example.com"])
            self.assertIn(b"\r\nFrom: =?UTF-8?q?Contr=C3=B4leur_RAID?= <raid@example.com>\r\n", m["data"])
            # The second name's word would end past the 76th character next
            # to the first's, so it starts a line of its own.
            self.assertIn(b"\r\nTo: =?UTF-8?q?J=C3=B6rg?= <jorg@example.com>,\r\n"
                          b" =?UTF-8?q?M=C3=BCller=2C_J=C3=B6rg?= <mueller@example.com>\r\n", m["data"])
            parsed = email.message_from_bytes(m["data"], policy=email.policy.default)
            self.assertEqual(str(parsed["From"]), sender)
            self.assertEqual([str(a) for a in parsed["To"].addresses], mails)
        # Outside ASCII in the address itself: refused, nothing sent.
        with self.server(mode="plain") as s:
            mails = ["J\u00f6rg <j\u00f6rg@example.com>"]
            self.configure(mails=mails, sender=SENDER, host="127.0.0.1", port=s.port)
            reason = self.assert_failed(self.send(), mails)
            self.assertTrue(reason.endswith('invalid address "J\u00f6rg <j\u00f6rg@example.com>": '
                                            'non-ASCII character in address'.encode()), reason)
            self.assertEqual(s.messages(), [])
            self.assertNotIn("MAIL", " ".join(s.commands()))
        # No recipients: "To:" and no RCPT; the server refuses DATA.
        with self.server(mode="plain") as s:
            self.configure(mails=[], sender=SENDER, host="127.0.0.1", port=s.port)
            reason = self.assert_failed(self.send(), [])
            self.assertTrue(reason.endswith(b"503 Error: need RCPT command"), reason)
            self.assertNotIn("RCPT", " ".join(s.commands()))

    def test_helo_name(self):
        # The configured name goes out in EHLO; an empty one gives localhost.
        for helo, expected in (("notifier.example.com", "notifier.example.com"),
                               ("[127.0.0.1]", "[127.0.0.1]"), ("", "localhost")):
            with self.subTest(helo=helo), self.server(mode="plain") as s:
                self.configure(mails=MAILS, sender=SENDER, host="127.0.0.1", port=s.port, helo=helo)
                self.assert_sent(self.send())
                self.assertEqual(len(s.wait_for_messages(1)), 1)
                self.assertEqual(s.commands()[0], f"EHLO {expected}")
        # A name that would carry a second command: refused before connecting.
        with self.server(mode="plain") as s:
            helo = "notifier.example.com\r\nRSET"
            self.configure(mails=MAILS, sender=SENDER, host="127.0.0.1", port=s.port, helo=helo)
            reason = self.assert_failed(self.send())
            self.assertEqual(reason, b'smtp: invalid HELO name "notifier.example.com\\r\\nRSET": '
                                     b'control character in the name')
            self.assertEqual(s.commands(), [])
            self.assertEqual(s.messages(), [])

    def test_failures_on_the_console(self):
        with self.server(mode="plain") as s:
            port = s.port  # closed once the server has stopped
        self.configure(mails=MAILS, sender=SENDER, host="127.0.0.1", port=port)
        reason = self.assert_failed(self.send())
        self.assertEqual(reason, f"dial tcp 127.0.0.1:{port}: connect: connection refused".encode())

        self.refused_login()

    def test_without_a_configuration_file(self):
        reason = self.assert_failed(self.send(), [])
        self.assertTrue(reason, reason)
        self.assertIn(b"Load Mail Config Failed: ", self.log_text())


if __name__ == "__main__":
    unittest.main(verbosity=2)
