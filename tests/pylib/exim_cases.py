"""The cases against a real exim, shared by the Linux and the Wine test: the
notifier as an administrator runs it (--test-mail, then service mode), one
exim daemon (exim_server.EximServer) for the whole script, every delivered
copy read back from exim's Maildir with Python's email package, and exim's
log read for complaints about the session.

A platform's TestCase mixes in EximCases and service_case.InstallationPerTest
(configure, send, serve_report, case_dir), and sets as class attributes:

    launcher                       how to run the program (launchers.py), its
                                   environment with TZ=UTC and the test CA
                                   trusted
    exim, pki                      the running server and the test CA
"""

import datetime
import email.utils
import os
import re
import sys
import unittest

import exim_server
import mail_checks
import service_runs
from exim_server import PASSWORD, USER
from mail_checks import ERROR, INFO

SENDER = "Trevalon Notifier <raid@example.com>"
MAILS = ["admin@example.com", "Storage Team <storage@example.com>"]
RECIPIENTS = ["admin@example.com", "storage@example.com"]
AUTH_FAILED = r"\w+ authenticator failed for .*: 535 Incorrect authentication data \(set_id=alice\)"

# Event details a real server is strict about once they are in a mail body:
# text outside ASCII, lines that start with "." (one alone is the end of
# the data if not doubled), "=" signs (the quoted-printable escape), blanks
# and tabs at a line's end (dropped by decoders unless encoded), and lines
# far past 998 characters.
_DETAILS = [
    "Température du contrôleur élevée: 71 °C",
    "Диск 3 деградирован",
    "磁盘 2 已离线 🚨",
    "first line\n.\nthe line above is a lone dot",
    ".starts with a dot\n..and two dots\n. a dot and a blank",
    "ratio = 3 =?UTF-8?q?not_a_word?= ==3D =",
    "trailing blanks   ",
    "trailing tab\t",
    "blanks and tabs \t \t\nnext line too \t",
    "tab\tinside\tand = signs = everywhere",
    "x" * 2000,
    ("." * 74 + " ") * 12,
    "é" * 700,
    "=" * 1000,
    "Zürich über Straße\n.é\n=\n \n\t",
]
REPORT_EVENTS = 300


class EximCases:
    # --- Console -------------------------------------------------------------

    def first_line(self, mails):
        return INFO + b"Send mail to: " + mail_checks.recipients_text(mails) + b"\n"

    def assert_sent(self, err, mails=MAILS):
        self.assertEqual(err, self.first_line(mails) + INFO + b"Send Test Mail Successfully.\n")

    def assert_failed(self, err, mails=MAILS):
        start = self.first_line(mails) + ERROR + b"Send Test Mail Failed: "
        self.assertTrue(err.startswith(start) and err.endswith(b"\n"), err)
        self.assertEqual(err.count(b"\n"), 2, err)
        self.assertNotIn(PASSWORD.encode(), err)
        return err[len(start):-1]

    # --- One test mail ---------------------------------------------------------

    def send_test_mail(self, port, host="127.0.0.1", mails=MAILS, sender=SENDER, login=False,
                       password=PASSWORD, helo=None):
        """Configures, runs --test-mail and waits until exim has closed the
        session and delivered what it took. Returns (console, log mark)."""
        self.exim.clear_mail()
        creds = {"username": USER, "password": password} if login else {}
        self.configure(mails=mails, sender=sender, host=host, port=self.exim.ports[port],
                       helo=helo, **creds)
        mark = self.exim.log_mark()
        err = self.send()
        self.exim.wait_session_end(mark)
        return err, mark

    def assert_clean_session(self, mark, also_clean=()):
        self.assertEqual(self.exim.unexpected_log_lines(mark, also_clean), [],
                         "\n".join(self.exim.log_since(mark)))

    def delivered(self, recipients=RECIPIENTS):
        """The delivered copies, one per recipient, parsed; checks the
        envelope exim saw."""
        copies = self.exim.messages()
        self.assertEqual(sorted(m["Envelope-to"] for _, m in copies), sorted(recipients))
        for _, m in copies:
            self.assertEqual(m["Return-path"], "<raid@example.com>")
        return copies

    def check_test_mail(self, msg, sender=SENDER):
        host = mail_checks.short_host_name()
        self.assertEqual(str(msg["Subject"]), f"Test Mail from Trevalon Server({host})")
        self.assertEqual(str(msg["From"]), sender)
        self.assertEqual(msg.get_content_type(), "text/plain")
        self.assertEqual(msg.get_content_charset(), "utf-8")
        self.assertEqual(msg["Content-Transfer-Encoding"], "quoted-printable")
        self.assertEqual(msg.get_content(), f"This is test mail from Trevalon server({host})\n")
        self.assertIsNotNone(email.utils.parsedate_to_datetime(msg["Date"]))
        self.check_auto_fields(msg, "test", email.utils.parseaddr(sender)[1].rpartition("@")[2])

    def check_auto_fields(self, msg, kind, domain):
        """One Message-ID of ours (a plain msg-id, `kind` on its left, `domain`
        on its right) and Auto-Submitted, as the mailbox sees them. Returns
        the Message-ID."""
        ids = msg.get_all("Message-ID")
        self.assertEqual(len(ids), 1, ids)
        mid = str(ids[0])
        self.assertRegex(mid.encode(), mail_checks.MSG_ID)
        self.assertTrue(mid.startswith(f"<{kind}.") and mid.endswith(f"@{domain}>"), mid)
        self.assertEqual(msg.get_all("Auto-Submitted"), ["auto-generated"])
        return mid

    # --- Cases -------------------------------------------------------------------

    def test_port_25_without_tls_and_login(self):
        err, mark = self.send_test_mail("plain")
        self.assert_sent(err)
        [arrival] = self.exim.arrivals(mark)
        # "utf8": exim offers SMTPUTF8 and the client asks for it; no TLS, no AUTH.
        self.assertEqual(arrival["P"], "utf8esmtp")
        self.assertNotIn("X", arrival)
        self.assertEqual(arrival["sender"], "raid@example.com")
        for _, msg in self.delivered():
            self.check_test_mail(msg)
            self.assertEqual([a.addr_spec for a in msg["To"].addresses],
                             ["admin@example.com", "storage@example.com"])
            self.assertEqual(msg["To"].addresses[1].display_name, "Storage Team")
        self.assert_clean_session(mark)

    def test_starttls_and_each_mechanism(self):
        # Offered after STARTTLS: PLAIN LOGIN -> PLAIN; LOGIN alone -> LOGIN;
        # PLAIN LOGIN CRAM-MD5 -> CRAM-MD5. Hosts by name and by address, as
        # the certificate holds both.
        for port, host, authenticator in (("plain_auth", "localhost", "plain"),
                                          ("login_only", "127.0.0.1", "login"),
                                          ("cram", "localhost", "cram_md5")):
            with self.subTest(port=port):
                err, mark = self.send_test_mail(port, host=host, login=True)
                self.assert_sent(err)
                [arrival] = self.exim.arrivals(mark)
                self.assertEqual(arrival["P"], "utf8esmtpsa")  # TLS and AUTH
                self.assertRegex(arrival["X"], r"^TLS1\.[23]:")
                self.assertEqual(arrival["A"], f"{authenticator}:{USER}")
                for _, msg in self.delivered():
                    self.check_test_mail(msg)
                    self.assertIn(" with utf8esmtpsa ", msg["Received"])
                self.assert_clean_session(mark)

    def test_implicit_tls_on_port_465(self):
        if "implicit_tls" not in self.exim.ports:
            self.skipTest("port 465 needs a network namespace of the test's own (root)")
        err, mark = self.send_test_mail("implicit_tls", host="localhost", login=True)
        self.assert_sent(err)
        [arrival] = self.exim.arrivals(mark)  # that port speaks nothing but TLS
        self.assertEqual(arrival["P"], "utf8esmtpsa")
        self.assertRegex(arrival["X"], r"^TLS1\.[23]:")
        self.assertEqual(arrival["A"], f"plain:{USER}")
        for _, msg in self.delivered():
            self.check_test_mail(msg)
        self.assert_clean_session(mark)

    def wrong_password(self):
        err, mark = self.send_test_mail("plain_auth", host="localhost", login=True,
                                        password="not " + PASSWORD)
        self.assertEqual(self.assert_failed(err), b"535 Incorrect authentication data")
        self.assertEqual(self.exim.arrivals(mark), [])
        self.assertEqual(self.exim.messages(), [])
        return mark

    def test_wrong_password(self):
        mark = self.wrong_password()
        log = self.exim.log_since(mark)
        self.assertTrue(any(re.fullmatch(AUTH_FAILED, line) for line in log), log)
        self.assertTrue(any(line.endswith(" closed by QUIT") for line in log), log)

    def test_wrong_password_leaves_no_protocol_error(self):
        mark = self.wrong_password()
        self.assert_clean_session(mark, also_clean=[AUTH_FAILED])

    def test_certificate_for_another_name(self):
        err, mark = self.send_test_mail("wrong_name", host="localhost", login=True)
        self.assertEqual(self.assert_failed(err), b"tls: certificate is not valid for localhost")
        log = self.exim.log_since(mark)
        self.assertTrue(any(line.startswith("TLS error on connection") for line in log), log)
        self.assertFalse(any("authenticator" in line for line in log), log)  # no AUTH tried
        self.assertEqual(self.exim.arrivals(mark), [])
        self.assertEqual(self.exim.messages(), [])

    def test_two_test_mails_have_two_message_ids_and_the_helo_name(self):
        ids = []
        for helo in (None, "notifier.example.com"):
            err, mark = self.send_test_mail("plain", helo=helo)
            self.assert_sent(err)
            copies = self.delivered()
            ids.append({self.check_auto_fields(msg, "test", "example.com") for _, msg in copies})
            for _, msg in copies:
                self.assertIn(f"helo={helo or 'localhost'})", str(msg["Received"]))
            self.assert_clean_session(mark)
        # One id for the copies of one mail, another for the next mail.
        self.assertEqual([len(i) for i in ids], [1, 1])
        self.assertNotEqual(ids[0], ids[1])

    def test_display_names_outside_ascii(self):
        sender = "Contrôleur RAID <raid@example.com>"
        mails = ["Zoë <zoe@example.com>", "admin@example.com"]
        err, mark = self.send_test_mail("plain", mails=mails, sender=sender)
        self.assert_sent(err, mails)
        for _, msg in self.delivered(["zoe@example.com", "admin@example.com"]):
            self.check_test_mail(msg, sender=sender)
            [frm] = msg["From"].addresses
            self.assertEqual((frm.display_name, frm.addr_spec),
                             ("Contrôleur RAID", "raid@example.com"))
            self.assertEqual([(a.display_name, a.addr_spec) for a in msg["To"].addresses],
                             [("Zoë", "zoe@example.com"), ("", "admin@example.com")])
        self.assert_clean_session(mark)

    def test_report_of_a_few_hundred_events_in_one_poll(self):
        controller = service_runs.ControllerLog(self.case_dir("controller"))
        severities = ("INFO", "WARN", "ERROR")
        components = ("VirtualDisk", "PhysicalDisk", "Contrôleur", "Battery")
        for i in range(REPORT_EVENTS):
            controller.add(f"#{i}: {_DETAILS[i % len(_DETAILS)]}",
                           severity=severities[i % 3], component=components[i % 4])
        last_id = controller.events[-1]["Id"]
        self.exim.clear_mail()
        self.configure(mails=MAILS, sender=SENDER, host="localhost",
                       port=self.exim.ports["plain_auth"], username=USER, password=PASSWORD)
        mark = self.exim.log_mark()
        log = self.serve_report(controller, last_id)
        self.exim.wait_session_end(mark)

        self.assertEqual(log.count("Send Mail Successfully."), 1, log)
        self.assertFalse([m for m in log if "Failed" in m], log)
        self.assertEqual(len(self.exim.arrivals(mark)), 1)  # the report arrived once
        ids = set()
        for raw, msg in self.delivered():
            self.assertEqual(str(msg["Subject"]),
                             f"Trevalon Server({mail_checks.short_host_name()}) Events")
            ids.add(self.check_auto_fields(msg, "report", "example.com"))
            self.assertEqual(len(ids), 1, ids)
            too_long = [line[:60] for line in raw.split(b"\n") if len(line.rstrip(b"\r")) > 998]
            self.assertEqual(too_long, [])
            self.assertIn(b"\n.\n", raw)  # a lone dot got through as text
            body = msg.get_content().replace("\r\n", "\n")
            self.assertEqual(body, self.expected_report(controller.events, body))
        self.assert_clean_session(mark)

    def test_reports_over_the_servers_size_limit_go_in_parts(self):
        # A server that states its limit, and one that only refuses: every
        # event arrives once, in order, and the one too big alone is cut.
        for port in ("size_limit", "refuse_big"):
            with self.subTest(port=port):
                controller = service_runs.ControllerLog(self.case_dir(f"controller-{port}"))
                for i in range(90):
                    controller.add(f"#{i:03}: " + _DETAILS[i % len(_DETAILS)][:300])
                    if i == 40:
                        controller.add(f"#big: {'y' * 40000}")
                last_id = controller.events[-1]["Id"]
                self.exim.clear_mail()
                self.configure(mails=["admin@example.com"], sender=SENDER, host="localhost",
                               port=self.exim.ports[port])
                mark = self.exim.log_mark()
                log = self.serve_report(controller, last_id)
                parts = self.exim.arrivals(mark)
                self.exim.wait_session_end(mark, sessions=len(parts))

                self.assertGreater(len(parts), 2)
                self.assertEqual(log.count("Send Mail Successfully."), len(parts), log)
                self.assertFalse([m for m in log if "Failed" in m], log)
                refused = [m for m in log if m.startswith("Report too big for the mail server")]
                self.assertTrue(refused if port == "refuse_big" else True, log)
                details, ids = [], set()
                for raw, msg in self.delivered(["admin@example.com"] * len(parts)):
                    ids.add(self.check_auto_fields(msg, "report", "example.com"))
                    body = msg.get_content().replace("\r\n", "\n")
                    heading = f"Trevalon({mail_checks.short_host_name()}) events:\n"
                    self.assertTrue(body.startswith(heading), body[:200])
                    details += re.findall(r"^\[[^\]]*\]\[INFO\]\[VirtualDisk\]\[\d\] (#\S+)",
                                          body, re.M)
                    if "#big:" in body:
                        self.assertRegex(body, r"#big: y+ \[cut to fit the mail server's size "
                                               r"limit: \d+ of \d+ bytes shown\]\n")
                self.assertEqual(len(ids), len(parts))
                expected = [e["Detail"].split(" ")[0] for e in controller.events]
                self.assertEqual(sorted(details), sorted(expected))
                self.assertEqual(len(details), len(expected))

    def expected_report(self, events, body):
        """The report's text as the events say, in UTC. The zone's
        abbreviation is the one the platform names UTC by."""
        zone = re.search(r"^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \+0000 ([A-Z]+)\]", body, re.M)
        self.assertIsNotNone(zone, body[:500])
        self.assertIn(zone.group(1), ("UTC", "GMT"))
        lines = [f"Trevalon({mail_checks.short_host_name()}) events:\n"]
        for e in events:
            when = datetime.datetime.fromtimestamp(e["Epoch"], datetime.timezone.utc)
            lines.append(f"[{when:%Y-%m-%d %H:%M:%S} +0000 {zone.group(1)}][{e['Severity']}]"
                         f"[{e['Component']}][{e['ComponentId']}] {e['Detail']}\n")
        return "\n".join(lines)


def start_exim(cls, pki):
    """Starts the script's exim for a TestCase class (stopped at class end)."""
    if os.geteuid() != 0:
        raise unittest.SkipTest("starting an exim daemon needs root")
    sys.stderr.write(f"exim {exim_server.exim_version()}\n")
    cls.exim = exim_server.EximServer(pki).start()
    cls.addClassCleanup(cls.exim.stop)
