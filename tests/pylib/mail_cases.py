"""What the Linux and the Wine tests of --test-mail against aiosmtpd share:
an installation of each test's own (service_case.InstallationPerTest), a
server a case, the test mail's console lines checked, and whether port 465
can be had here."""

import os
import socket

import mail_checks
import service_case
import smtp_servers
from mail_checks import ERROR, INFO

SENDER = "Trevalon Notifier <raid@example.com>"
PASSWORD = "pa55 w0rd!"


def port_465_free():
    s = socket.socket()
    try:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", 465))
        return True
    except OSError:
        return False
    finally:
        s.close()


class TestMailCase(service_case.InstallationPerTest):
    """The TestCase's class sets cls.tmp, cls.pki and cls.launcher (its
    environment trusting the test CA) and cls.mails, the recipients the
    checks assume unless told others."""

    servers = 0

    def server(self, **kwargs):
        """A mail server with the test CA's certificate, its mails in a folder
        of their own."""
        type(self).servers += 1
        return smtp_servers.SmtpServer(os.path.join(self.dir, f"mail{self.servers}"),
                                       pki=self.pki, **kwargs)

    def log_text(self):
        path = os.path.join(self.home, "logs", "norvex_mail_notification.log")
        try:
            with open(path, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def first_line(self, mails):
        return INFO + b"Send mail to: " + mail_checks.recipients_text(mails) + b"\n"

    def assert_sent(self, err, mails=None):
        mails = self.mails if mails is None else mails
        self.assertEqual(err, self.first_line(mails) + INFO + b"Send Test Mail Successfully.\n")

    def assert_failed(self, err, mails=None):
        """Checks the two lines of a failed test mail; returns the reason."""
        mails = self.mails if mails is None else mails
        start = self.first_line(mails) + ERROR + b"Send Test Mail Failed: "
        self.assertTrue(err.startswith(start) and err.endswith(b"\n"), err)
        self.assertEqual(err.count(b"\n"), 2, err)
        return err[len(start):-1]

    # --- Scenarios of both systems -------------------------------------------

    def plain_server(self):
        """No TLS, no login: the console, the envelope (each address once) and
        the message as received, its Date in the zone of the run."""
        with self.server(mode="plain") as s:
            self.configure(mails=self.mails, sender=SENDER, host="127.0.0.1", port=s.port)
            self.assert_sent(self.send(tz="Asia/Kolkata"))
            msgs = s.wait_for_messages(1)
        self.assertEqual(len(msgs), 1)
        m = msgs[0]
        self.assertEqual(m["mail_from"], "raid@example.com")
        self.assertEqual(m["rcpt_tos"], ["admin@example.com", "storage@example.com"])
        self.assertFalse(m["tls"])
        self.assertIsNone(m["auth_mechanism"])
        mail_checks.check_test_message(self, m["data"], SENDER, ", ".join(self.mails).encode(),
                                       mail_checks.short_host_name(), utc_offset="+0530")

    def tls_session_ends_with_close_notify(self, mails):
        with smtp_servers.TlsEndingServer(self.pki) as s:
            self.configure(mails=mails, sender=SENDER, host="localhost", port=s.port)
            self.assert_sent(self.send(), mails)
            self.assertEqual(s.wait(), "close_notify")
        self.assertEqual(s.commands[:3], ["EHLO localhost", "STARTTLS", "EHLO localhost"])
        self.assertEqual(s.commands[-1], "QUIT")
        self.assertEqual(len(s.messages), 1)

    def refused_login(self):
        """A wrong password: the server's refusal on the console, the
        password nowhere, nothing sent."""
        with self.server(mode="starttls", users={"alice": "right"}, mechanisms=["PLAIN"]) as s:
            self.configure(mails=self.mails, sender=SENDER, host="localhost", port=s.port,
                           username="alice", password=PASSWORD)
            err = self.send()
            self.assertEqual(self.assert_failed(err),
                             b"535 5.7.8 Authentication credentials invalid")
            self.assertNotIn(PASSWORD.encode(), err + self.log_text())
            self.assertEqual(s.messages(), [])
