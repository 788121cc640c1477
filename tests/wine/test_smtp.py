"""SMTP delivery of the Windows build (Winsock + Schannel) under Wine, against
a real aiosmtpd server on loopback: plain delivery, STARTTLS and implicit TLS
handshakes with a test CA in the prefix's ROOT store, each AUTH mechanism, and
the refusals that must hold even where Wine's TLS layers are looser than
Windows' (a chain to an unknown root, a server stuck at TLS 1.1), and a
certificate its CA has revoked.
"""

import os
import socket
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import smtp_servers  # noqa: E402
from wine_prefix import windows_path  # noqa: E402

HELPERS = os.environ["NORVEX_HELPERS"]
MESSAGE = (b"Subject: events\r\n\r\nline one\r\n.line with a dot\r\n"
           b"8-bit: J\xc3\xb6rg\r\n")


def wine(exe, *args, env=None):
    full_env = dict(os.environ, WINEDEBUG="-all", **(env or {}))
    return subprocess.run(["wine", os.path.join(HELPERS, exe), *args], env=full_env,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)


class SmtpUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp.name, "pki"))
        added = wine("add_root_ca.exe", windows_path(cls.pki.ca_cert))
        if added.returncode != 0:
            raise RuntimeError("add_root_ca failed: " + added.stderr.decode(errors="replace"))
        cls.text_file = os.path.join(cls.tmp.name, "message.eml")
        with open(cls.text_file, "wb") as f:
            f.write(MESSAGE)
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def server(self, **kwargs):
        type(self).count += 1
        maildir = os.path.join(self.tmp.name, f"mail{self.count}")
        return smtp_servers.SmtpServer(maildir, pki=self.pki, **kwargs)

    def deliver(self, port, host="127.0.0.1", user=None, password="", implicit_tls=False):
        args = ["--host", host, "--port", str(port), "--from", "Notifier <notifier@example.com>",
                "--to", "ops@example.com", "--to", "night@example.com",
                "--text-file", windows_path(self.text_file)]
        if user:
            args += ["--user", user]
        if implicit_tls:
            args.append("--implicit-tls")
        run = wine("smtp_deliver.exe", *args, env={"NORVEX_SMTP_PASSWORD": password})
        return run.stdout.decode(errors="replace").strip()

    def assert_delivered(self, server, tls, mechanism=None):
        msgs = server.wait_for_messages(1, timeout=10)
        self.assertEqual(len(msgs), 1)
        m = msgs[0]
        self.assertEqual(m["mail_from"], "notifier@example.com")
        self.assertEqual(m["rcpt_tos"], ["ops@example.com", "night@example.com"])
        self.assertEqual(m["data"], MESSAGE)
        self.assertEqual(m["tls"], tls)
        self.assertEqual(m["auth_mechanism"], mechanism)

    def test_plain_delivery(self):
        with self.server(mode="plain") as s:
            self.assertEqual(self.deliver(s.port), "ok")
            self.assert_delivered(s, tls=False)
            self.assertEqual(s.commands()[-1], "QUIT")

    def test_starttls_with_each_mechanism(self):
        for mechanism in ("PLAIN", "LOGIN", "CRAM-MD5"):
            for host in ("localhost", "127.0.0.1"):
                with self.subTest(mechanism=mechanism, host=host), \
                        self.server(mode="starttls", users={"alice": "s3cret pw"},
                                    mechanisms=[mechanism]) as s:
                    self.assertEqual(self.deliver(s.port, host=host, user="alice",
                                                  password="s3cret pw"), "ok")
                    self.assert_delivered(s, tls=True, mechanism=mechanism)
                    self.assertEqual(s.commands()[:3], ["EHLO localhost", "STARTTLS",
                                                        "EHLO localhost"])

    def test_implicit_tls(self):
        for tls_max in (None, "1.2"):
            with self.subTest(tls_max=tls_max), \
                    self.server(mode="tls", users={"alice": "pw"}, tls_max=tls_max) as s:
                self.assertEqual(self.deliver(s.port, host="localhost", user="alice",
                                              password="pw", implicit_tls=True), "ok")
                self.assert_delivered(s, tls=True, mechanism="CRAM-MD5")
                if tls_max:
                    self.assertEqual(s.messages()[0]["tls_version"], "TLSv1.2")

    def test_certificate_for_another_name_is_refused(self):
        with self.server(mode="starttls", cert="wrong-name", users={"alice": "pw"}) as s:
            out = self.deliver(s.port, host="localhost", user="alice", password="pw")
            self.assertEqual(out, "tls: certificate is not valid for localhost")
            self.assertEqual(s.commands(), ["EHLO localhost", "STARTTLS"])
            self.assertEqual(s.messages(), [])

    def test_certificate_from_an_unknown_authority_is_refused(self):
        for mode in ("starttls", "tls"):
            with self.subTest(mode=mode), \
                    self.server(mode=mode, cert="untrusted", users={"alice": "pw"}) as s:
                out = self.deliver(s.port, host="localhost", user="alice", password="pw",
                                   implicit_tls=mode == "tls")
                self.assertEqual(out, "tls: certificate verification failed: "
                                      "certificate signed by unknown authority")
                self.assertEqual(s.commands(), ["EHLO localhost", "STARTTLS"]
                                 if mode == "starttls" else [])
                self.assertEqual(s.messages(), [])

    def test_root_in_the_current_users_store_only_is_not_trusted(self):
        # The service (LocalSystem) does not see an administrator's own
        # roots, so a console run must not trust them either.
        own = smtp_servers.make_test_pki(os.path.join(self.tmp.name, "own-pki"))
        added = wine("add_root_ca.exe", "--current-user", windows_path(own.ca_cert))
        self.assertEqual(added.returncode, 0, added.stderr)
        with smtp_servers.SmtpServer(os.path.join(self.tmp.name, "own-mail"), mode="starttls",
                                     pki=own, users={"alice": "pw"}) as s:
            out = self.deliver(s.port, host="localhost", user="alice", password="pw")
            self.assertEqual(out, "tls: certificate verification failed: "
                                  "certificate signed by unknown authority")
            self.assertEqual(s.commands(), ["EHLO localhost", "STARTTLS"])

    def test_revoked_certificate_is_refused(self):
        # The test CA's revocation list is served on loopback. A certificate on
        # it fails before the login; one it does not list passes; so does one
        # whose list cannot be fetched (a server without access to its CA).
        crl_port = smtp_servers.free_port()
        unreachable_port = smtp_servers.free_port()
        while unreachable_port == crl_port:
            unreachable_port = smtp_servers.free_port()
        rev = smtp_servers.make_revocation_pki(self.pki, os.path.join(self.tmp.name, "revocation"),
                                               crl_port, unreachable_port)
        cases = (("revoked", rev.revoked,
                  "tls: certificate verification failed: certificate has been revoked"),
                 ("not revoked", rev.not_revoked, "ok"),
                 ("revocation list unreachable", rev.unreachable, "ok"))
        with smtp_servers.CrlServer(rev.crl_dir, crl_port) as crl:
            for what, cert, expected in cases:
                with self.subTest(what), \
                        self.server(mode="starttls", cert=cert, users={"alice": "pw"}) as s:
                    out = self.deliver(s.port, host="localhost", user="alice", password="pw")
                    self.assertEqual(out, expected)
                    if expected == "ok":
                        self.assert_delivered(s, tls=True, mechanism="CRAM-MD5")
                    else:
                        self.assertEqual(s.commands(), ["EHLO localhost", "STARTTLS"])
                        self.assertEqual(s.messages(), [])
        self.assertIn("/ca.crl", crl.requests)

    def test_server_limited_to_tls_1_1_is_refused(self):
        with self.server(mode="starttls", tls_max="1.1", users={"alice": "pw"}) as s:
            out = self.deliver(s.port, host="localhost", user="alice", password="pw")
            self.assertTrue(out.startswith("tls: "), out)
            # Nothing after the handshake: no AUTH, no QUIT.
            self.assertEqual(s.commands(), ["EHLO localhost", "STARTTLS"])
            self.assertEqual(s.messages(), [])

    def test_server_asking_for_a_client_certificate(self):
        # The server asks for a certificate but does not require one: the
        # handshake goes on without one, at once.
        with self.server(mode="starttls", client_cert="optional", users={"alice": "pw"}) as s:
            self.assertEqual(self.deliver(s.port, host="localhost", user="alice", password="pw"),
                             "ok")
            self.assert_delivered(s, tls=True, mechanism="CRAM-MD5")

    def test_data_after_the_starttls_reply_is_refused(self):
        # A server (or someone on the path) that sends more after the 220.
        with socket.create_server(("127.0.0.1", 0)) as listener:
            port = listener.getsockname()[1]
            seen = []

            def serve():
                conn, _ = listener.accept()
                with conn, conn.makefile("rb") as lines:
                    conn.sendall(b"220 fake.test ESMTP\r\n")
                    for line in lines:
                        seen.append(line.rstrip(b"\r\n"))
                        if line.startswith(b"EHLO"):
                            conn.sendall(b"250-fake.test\r\n250 STARTTLS\r\n")
                        elif line.startswith(b"STARTTLS"):
                            conn.sendall(b"220 go ahead\r\n250 x\r\n")
                            # Empty once the client hangs up; a handshake otherwise.
                            seen.append(conn.recv(4096))
                            return

            server = threading.Thread(target=serve)
            server.start()
            out = self.deliver(port, host="localhost", user="alice", password="pw")
            server.join(30)
        self.assertEqual(out, "smtp: unexpected data after the STARTTLS reply")
        self.assertEqual(seen, [b"EHLO localhost", b"STARTTLS", b""])

    def test_refused_password_is_reported(self):
        with self.server(mode="starttls", users={"alice": "right"}, mechanisms=["PLAIN"]) as s:
            out = self.deliver(s.port, host="localhost", user="alice", password="wrong")
            self.assertEqual(out, "535 5.7.8 Authentication credentials invalid")
            self.assertNotIn("wrong", out)
            self.assertEqual(s.messages(), [])

    def test_connection_refused(self):
        with self.server(mode="plain") as s:
            port = s.port  # closed again when the server stops
        out = self.deliver(port)
        self.assertTrue(out.startswith(f"dial tcp 127.0.0.1:{port}: connect: "), out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
