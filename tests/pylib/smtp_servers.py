"""Real SMTP servers on loopback for tests: aiosmtpd with plain, STARTTLS and
implicit TLS, optional AUTH (PLAIN, LOGIN and an added CRAM-MD5), and a test
CA made with the openssl command.

Use from Python:

    pki = make_test_pki(tmpdir)                 # CA + server certificates
    with SmtpServer(maildir, mode="starttls", pki=pki,
                    users={"alice": "s3cret"}) as server:
        ... deliver to 127.0.0.1:server.port, trusting pki.ca_cert ...
        msgs = server.wait_for_messages(1)
        msgs[0]["mail_from"], msgs[0]["rcpt_tos"], msgs[0]["data"] (bytes)

Or from a shell (prints "port N" on stdout once it listens, runs until
SIGTERM or SIGINT):

    /usr/bin/python3 tests/pylib/smtp_servers.py --port 0 --mode starttls \\
        --maildir D [--pki DIR] [--user alice:s3cret] [--mechanisms "PLAIN LOGIN"]

Each received message is stored in the maildir as NNNN.eml (the data exactly
as received, dot-stuffing removed) and NNNN.json (envelope and session facts:
mail_from, rcpt_tos, mail_options, tls, tls_version, auth_mechanism,
auth_login, data_file). The .json file appears last and atomically, so a
reader that sees it sees the whole message. Every command line the server
reads is appended to commands.log in the maildir, with AUTH credentials
masked by aiosmtpd (challenge answers are not logged at all).

Run it with /usr/bin/python3, where Debian's python3-aiosmtpd lives.
"""

import argparse
import asyncio
import base64
import dataclasses
import functools
import hashlib
import hmac
import http.server
import json
import logging
import os
import secrets
import signal
import socket
import ssl
import subprocess
import sys
import threading
import time
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword, syntax

MODES = ("plain", "starttls", "tls")
ALL_MECHANISMS = ("PLAIN", "LOGIN", "CRAM-MD5")


# --- Test PKI ---------------------------------------------------------------

@dataclasses.dataclass
class Pki:
    """Files of a test PKI. `ca_cert` is the root to trust; `server_*` is a
    certificate it signed for localhost, 127.0.0.1 and ::1; `wrong_name_*` is
    one it signed for another name only; `untrusted_*` is signed by a CA that
    nobody trusts, for the right names."""
    dir: str
    ca_cert: str
    ca_cert_der: str
    server_cert: str
    server_key: str
    wrong_name_cert: str
    wrong_name_key: str
    untrusted_cert: str
    untrusted_key: str

    def cert_pair(self, which):
        return {
            "good": (self.server_cert, self.server_key),
            "wrong-name": (self.wrong_name_cert, self.wrong_name_key),
            "untrusted": (self.untrusted_cert, self.untrusted_key),
        }[which]


def _openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def _make_ca(d, name, cn):
    _openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256",
             "-keyout", f"{name}.key", "-out", f"{name}.pem", "-days", "3",
             "-subj", f"/CN={cn}",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=d)


def _make_leaf(d, name, ca, san, extra=""):
    ext = os.path.join(d, f"{name}.ext")
    with open(ext, "w") as f:
        f.write("basicConstraints=CA:FALSE\n"
                "keyUsage=critical,digitalSignature,keyEncipherment\n"
                "extendedKeyUsage=serverAuth\n"
                f"subjectAltName={san}\n" + extra)
    _openssl("req", "-newkey", "rsa:2048", "-nodes", "-sha256",
             "-keyout", f"{name}.key", "-out", f"{name}.csr",
             "-subj", "/CN=" + san.split(",")[0].split(":", 1)[1], cwd=d)
    _openssl("x509", "-req", "-in", f"{name}.csr", "-CA", f"{ca}.pem",
             "-CAkey", f"{ca}.key", "-set_serial", str(secrets.randbits(63)),
             "-days", "3", "-sha256", "-extfile", ext, "-out", f"{name}.pem",
             cwd=d)


def make_test_pki(directory):
    """Creates (or reuses, when already complete) a test PKI in `directory`."""
    d = os.path.abspath(directory)
    os.makedirs(d, exist_ok=True)
    pki = Pki(d, *(os.path.join(d, n) for n in (
        "ca.pem", "ca.der", "server.pem", "server.key", "wrongname.pem",
        "wrongname.key", "untrusted.pem", "untrusted.key")))
    if all(os.path.exists(p) for p in dataclasses.astuple(pki)[1:]):
        return pki
    good_names = "DNS:localhost,IP:127.0.0.1,IP:::1"
    _make_ca(d, "ca", "Norvex Test CA")
    _openssl("x509", "-in", "ca.pem", "-outform", "DER", "-out", "ca.der", cwd=d)
    _make_leaf(d, "server", "ca", good_names)
    _make_leaf(d, "wrongname", "ca", "DNS:mail.wrong-name.invalid")
    _make_ca(d, "rogue", "Norvex Untrusted CA")
    _make_leaf(d, "untrusted", "rogue", good_names)
    return pki


@dataclasses.dataclass
class RevocationPki:
    """Server certificates of a test PKI's CA for localhost and 127.0.0.1
    whose revocation list is named in them (CRL distribution point): `revoked`
    and `not_revoked` name http://127.0.0.1:PORT/ca.crl, where `crl_dir`
    (served by CrlServer) holds a list with `revoked` on it; `unreachable`
    names a list on a port nothing listens on. Each is a (cert, key) pair for
    SmtpServer's `cert`."""
    crl_dir: str
    revoked: tuple
    not_revoked: tuple
    unreachable: tuple


def make_revocation_pki(pki, directory, crl_port, unreachable_port):
    """Makes a RevocationPki in `directory` signed by `pki`'s CA."""
    d = os.path.abspath(directory)
    os.makedirs(d, exist_ok=True)
    ca = os.path.join(pki.dir, "ca")
    names = "DNS:localhost,IP:127.0.0.1"
    for name, port in (("revoked", crl_port), ("notrevoked", crl_port),
                       ("unreachable", unreachable_port)):
        _make_leaf(d, name, ca, names,
                   f"crlDistributionPoints=URI:http://127.0.0.1:{port}/ca.crl\n")
    with open(os.path.join(d, "ca.cnf"), "w") as f:
        f.write("[ca]\ndefault_ca = test\n[test]\ndatabase = index.txt\n"
                f"certificate = {ca}.pem\nprivate_key = {ca}.key\ndefault_md = sha256\n"
                "default_crl_days = 3\ncrlnumber = crlnumber\n")
    open(os.path.join(d, "index.txt"), "w").close()
    with open(os.path.join(d, "crlnumber"), "w") as f:
        f.write("01\n")
    _openssl("ca", "-config", "ca.cnf", "-revoke", "revoked.pem", cwd=d)
    _openssl("ca", "-config", "ca.cnf", "-gencrl", "-out", "ca.crl.pem", cwd=d)
    _openssl("crl", "-in", "ca.crl.pem", "-outform", "DER", "-out", "ca.crl", cwd=d)

    def pair(name):
        return os.path.join(d, f"{name}.pem"), os.path.join(d, f"{name}.key")

    return RevocationPki(d, pair("revoked"), pair("notrevoked"), pair("unreachable"))


class CrlServer:
    """An HTTP server on 127.0.0.1:`port` for the files of `directory`;
    `requests` lists the paths asked for."""

    def __init__(self, directory, port):
        requests = self.requests = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                requests.append(self.path)

        self._server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", port), functools.partial(Handler, directory=directory))
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._server.shutdown()
        self._server.server_close()


# --- Server -------------------------------------------------------------------

def free_port():
    """A loopback port nothing listens on, for a server started later."""
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class _Handler:
    def __init__(self, server):
        self._server = server

    async def handle_DATA(self, smtp, session, envelope):
        ssl_object = smtp.transport.get_extra_info("ssl_object") if smtp.transport else None
        self._server._store(envelope, session, ssl_object)
        return "250 OK: queued"

    # aiosmtpd names the mechanism after the method: auth_CRAM__MD5 -> CRAM-MD5.
    async def auth_CRAM__MD5(self, smtp, args):
        if len(args) != 1:
            await smtp.push("501 5.5.4 CRAM-MD5 takes no initial response")
            return AuthResult(success=False, handled=True)
        challenge = f"<{secrets.randbelow(10**9)}.{int(time.time())}@localhost>"
        answer = await smtp.challenge_auth(challenge)
        if not isinstance(answer, bytes):
            return AuthResult(success=False, handled=True)
        user, _, digest = answer.partition(b" ")
        password = self._server.users.get(user.decode("utf-8", "replace"))
        if password is None:
            return AuthResult(success=False, handled=False)
        expected = hmac.new(password.encode(), challenge.encode(), hashlib.md5).hexdigest()
        if not hmac.compare_digest(expected.encode(), digest):
            return AuthResult(success=False, handled=False)
        smtp.session.auth_mechanism = "CRAM-MD5"
        return AuthResult(success=True, auth_data=LoginPassword(user, b""))


class _Smtp(SMTP):
    """aiosmtpd's session, which the server may hold once at a chosen point."""

    def __init__(self, server, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self._server = server

    @syntax("EHLO hostname")
    async def smtp_EHLO(self, hostname):
        await self._server._hold_at("EHLO", self)
        await super().smtp_EHLO(hostname)

    @syntax("QUIT")
    async def smtp_QUIT(self, arg):
        await self._server._hold_at("QUIT", self)
        await super().smtp_QUIT(arg)

    async def push(self, status):
        await super().push(status)
        if status[:3] in ("354", b"354"):  # a challenge comes as bytes
            await self._server._hold_at("DATA", self)


class _CommandLog(logging.Handler):
    """Appends every command line aiosmtpd reads to commands.log."""

    def __init__(self, path):
        super().__init__(logging.INFO)
        self._path = path
        self._lock_file = threading.Lock()

    def emit(self, record):
        if record.msg != "%r >> %r":
            return
        line = record.args[1]
        text = line.decode("utf-8", "backslashreplace") if isinstance(line, bytes) else str(line)
        with self._lock_file, open(self._path, "a", encoding="utf-8") as f:
            f.write(text + "\n")


class SmtpServer:
    """aiosmtpd on 127.0.0.1 in a thread of this process.

    mode: "plain", "starttls" (offers STARTTLS) or "tls" (TLS from the first byte).
    users: user name -> password; when given, AUTH is offered with
      `mechanisms` (default all of PLAIN, LOGIN, CRAM-MD5), also without TLS.
    cert: "good", "wrong-name" or "untrusted" (see Pki), or a (cert, key) pair.
    tls_max: None; "1.2" to hold the server to TLS 1.2; "1.1" for a server
      that speaks TLS 1.1 only.
    client_cert: None, or "optional" to ask clients for a certificate (signed
      by the test CA) without requiring one.
    hold: None; "EHLO" to hold the reply to the first EHLO, "DATA" to stop
      reading the first message text right after the 354, or "QUIT" to hold
      the reply to the first QUIT, until release() (so a test can break the
      network, or end the client, at that point). `held` is set then.
    """

    def __init__(self, maildir, mode="plain", pki=None, users=None, mechanisms=ALL_MECHANISMS,
                 cert="good", tls_max=None, port=0, smtputf8=True, client_cert=None, hold=None):
        if mode not in MODES:
            raise ValueError(f"unknown mode {mode!r}")
        if mode != "plain" and pki is None:
            raise ValueError("TLS modes need a pki")
        self.maildir = os.path.abspath(maildir)
        os.makedirs(self.maildir, exist_ok=True)
        self.mode = mode
        self.users = dict(users or {})
        self.mechanisms = tuple(m.upper() for m in mechanisms)
        self._pki, self._cert, self._tls_max = pki, cert, tls_max
        self._client_cert = client_cert
        self._requested_port = port
        self._smtputf8 = smtputf8
        self.port = None
        self._count = 0
        self._lock = threading.Lock()
        self._loop = None
        self._thread = None
        self._log_handler = None
        self._hold = hold
        self.held = threading.Event()
        self._released = None  # an asyncio.Event of the server's loop

    # Context management.
    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def _tls_context(self):
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.minimum_version = ssl.TLSVersion.TLSv1_2
        if self._tls_max == "1.2":
            ctx.maximum_version = ssl.TLSVersion.TLSv1_2
        elif self._tls_max == "1.1":
            # An outdated server; OpenSSL 3 allows TLS 1.1 only at level 0.
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", DeprecationWarning)
                ctx.minimum_version = ssl.TLSVersion.TLSv1_1
                ctx.maximum_version = ssl.TLSVersion.TLSv1_1
            ctx.set_ciphers("DEFAULT:@SECLEVEL=0")
        if self._client_cert == "optional":
            # Asks the client for a certificate, and takes the mail without one.
            ctx.verify_mode = ssl.CERT_OPTIONAL
            ctx.load_verify_locations(self._pki.ca_cert)
        ctx.load_cert_chain(*(self._cert if isinstance(self._cert, tuple)
                              else self._pki.cert_pair(self._cert)))
        return ctx

    def _authenticator(self, smtp, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and self.users.get(auth_data.login.decode("utf-8", "replace"))
              == auth_data.password.decode("utf-8", "replace"))
        if ok:
            session.auth_mechanism = mechanism
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    def _protocol(self):
        tls = self._tls_context() if self.mode != "plain" else None
        kwargs = dict(hostname="localhost", enable_SMTPUTF8=self._smtputf8,
                      decode_data=False, loop=self._loop)
        if self.mode == "starttls":
            kwargs["tls_context"] = tls
        if self.users:
            kwargs["authenticator"] = self._authenticator
            kwargs["auth_require_tls"] = False
            kwargs["auth_exclude_mechanism"] = [m for m in ALL_MECHANISMS
                                                if m not in self.mechanisms]
        else:
            # No mechanisms at all: aiosmtpd then offers no AUTH keyword.
            kwargs["auth_exclude_mechanism"] = list(ALL_MECHANISMS)
        smtp = _Smtp(self, _Handler(self), **kwargs)
        # aiosmtpd asks "User Name\0" and "Password\0" by default; real servers
        # (and clients that match the challenge) use these.
        smtp.AuthLoginUsernameChallenge = "Username:"
        smtp.AuthLoginPasswordChallenge = "Password:"
        return smtp

    def start(self):
        self._log_handler = _CommandLog(os.path.join(self.maildir, "commands.log"))
        logging.getLogger("mail.log").addHandler(self._log_handler)
        logging.getLogger("mail.log").setLevel(logging.INFO)
        logging.getLogger("mail.log").propagate = False

        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        sock.bind(("127.0.0.1", self._requested_port))
        sock.listen(16)
        self.port = sock.getsockname()[1]
        self._loop = asyncio.new_event_loop()
        implicit = self._tls_context() if self.mode == "tls" else None
        ready = threading.Event()

        def run():
            asyncio.set_event_loop(self._loop)
            self._srv = self._loop.run_until_complete(
                self._loop.create_server(self._protocol, sock=sock, ssl=implicit))
            ready.set()
            self._loop.run_forever()
            self._srv.close()
            self._loop.run_until_complete(self._srv.wait_closed())
            self._loop.close()

        self._thread = threading.Thread(target=run, name="smtp-server", daemon=True)
        self._thread.start()
        if not ready.wait(30):
            raise RuntimeError("SMTP server did not start")
        return self

    async def _hold_at(self, point, smtp):
        if point != self._hold or self.held.is_set():
            return
        # Whatever the client sends meanwhile stays in the network buffers.
        smtp.transport.pause_reading()
        self._released = asyncio.Event()
        self.held.set()
        await self._released.wait()
        smtp.transport.resume_reading()

    def release(self):
        """Lets the held session go on."""
        self._loop.call_soon_threadsafe(lambda: self._released and self._released.set())

    def stop(self):
        if self._thread is None:
            return
        self._loop.call_soon_threadsafe(self._loop.stop)
        self._thread.join(30)
        self._thread = None
        logging.getLogger("mail.log").removeHandler(self._log_handler)

    def _store(self, envelope, session, ssl_object):
        with self._lock:
            self._count += 1
            stem = os.path.join(self.maildir, f"{self._count:04d}")
        with open(stem + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content or b"")
        meta = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": list(envelope.rcpt_tos),
            "mail_options": list(envelope.mail_options),
            "tls": ssl_object is not None,
            "tls_version": ssl_object.version() if ssl_object else None,
            "auth_mechanism": getattr(session, "auth_mechanism", None),
            "auth_login": session.login_data.decode("utf-8", "replace")
            if isinstance(session.login_data, bytes) else None,
            "data_file": os.path.basename(stem + ".eml"),
        }
        with open(stem + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(meta, f)
        os.replace(stem + ".json.tmp", stem + ".json")

    # Reading what arrived.
    def messages(self):
        return read_messages(self.maildir)

    def wait_for_messages(self, count, timeout=30.0):
        """The stored messages once there are at least `count` (or what there
        is after `timeout` seconds)."""
        deadline = time.monotonic() + timeout
        while True:
            msgs = self.messages()
            if len(msgs) >= count or time.monotonic() > deadline:
                return msgs
            time.sleep(0.02)

    def commands(self):
        return read_commands(self.maildir)


class _Lines:
    """Lines (CR LF ended) read from a socket, plain or TLS, one at a time."""

    def __init__(self, sock):
        self.sock, self._buffer = sock, b""

    def line(self):
        while b"\r\n" not in self._buffer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise EOFError("the client closed the connection")
            self._buffer += chunk
        line, _, self._buffer = self._buffer.partition(b"\r\n")
        return line


class TlsEndingServer:
    """One SMTP session on 127.0.0.1 that offers STARTTLS with the test CA's
    certificate, takes the message and answers QUIT, and then tells how the
    client ended the TLS session. `ending` is "close_notify" when the client
    sent its close_notify alert before closing the connection, "no
    close_notify" when the connection just closed, or another text for
    anything else; `commands` are the lines the client sent, `messages` the
    message texts. Nothing is sent after the 221, so the client's close is
    clean."""

    def __init__(self, pki):
        self._ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self._ctx.minimum_version = ssl.TLSVersion.TLSv1_2
        self._ctx.load_cert_chain(pki.server_cert, pki.server_key)
        # Python's default would read a close without close_notify as a clean end.
        self._ctx.options &= ~ssl.OP_IGNORE_UNEXPECTED_EOF
        self._listener = socket.create_server(("127.0.0.1", 0))
        self.port = self._listener.getsockname()[1]
        self.commands, self.messages, self.ending = [], [], None
        self._thread = threading.Thread(target=self._serve, name="tls-ending", daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._listener.close()
        self._thread.join(30)

    def wait(self, timeout=30):
        """The ending, once the session is over."""
        self._thread.join(timeout)
        return self.ending

    def _serve(self):
        try:
            conn, _ = self._listener.accept()
        except OSError:
            return
        conn.settimeout(60)
        try:
            self.ending = self._session(conn)
        except (OSError, EOFError) as e:
            self.ending = f"session broke off: {e!r}"
        finally:
            conn.close()

    def _session(self, conn):
        conn.sendall(b"220 localhost ESMTP\r\n")
        plain = _Lines(conn)
        while True:
            line = plain.line()
            self.commands.append(line.decode(errors="replace"))
            if line.upper().startswith(b"EHLO"):
                conn.sendall(b"250-localhost\r\n250 STARTTLS\r\n")
            elif line.upper() == b"STARTTLS":
                conn.sendall(b"220 2.0.0 ready\r\n")
                break
            else:
                conn.sendall(b"503 5.5.1 STARTTLS first\r\n")
        # suppress_ragged_eofs=False: a read at a close without close_notify
        # raises instead of returning b"".
        with self._ctx.wrap_socket(conn, server_side=True, suppress_ragged_eofs=False) as tls:
            return self._tls_session(tls)

    def _tls_session(self, tls):
        lines = _Lines(tls)
        while True:
            line = lines.line()
            self.commands.append(line.decode(errors="replace"))
            verb = line.split(b" ", 1)[0].upper()
            if verb == b"EHLO":
                tls.sendall(b"250 localhost\r\n")
            elif verb in (b"MAIL", b"RCPT", b"RSET", b"NOOP"):
                tls.sendall(b"250 2.0.0 OK\r\n")
            elif verb == b"DATA":
                tls.sendall(b"354 go ahead\r\n")
                text = []
                while (part := lines.line()) != b".":
                    text.append(part)
                self.messages.append(b"\r\n".join(text) + b"\r\n")
                tls.sendall(b"250 2.0.0 queued\r\n")
            elif verb == b"QUIT":
                tls.sendall(b"221 2.0.0 bye\r\n")
                break
            else:
                tls.sendall(b"502 5.5.2 not here\r\n")
        try:
            rest = tls.recv(1)
        except ssl.SSLError as e:
            if isinstance(e, ssl.SSLEOFError) or e.reason == "UNEXPECTED_EOF_WHILE_READING":
                return "no close_notify"
            raise
        return "close_notify" if rest == b"" else f"data after QUIT: {rest!r}"


def read_messages(maildir):
    """The messages stored in `maildir`, oldest first; each the JSON facts plus
    "data" (the received bytes)."""
    out = []
    for name in sorted(os.listdir(maildir)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(maildir, name), encoding="utf-8") as f:
            meta = json.load(f)
        with open(os.path.join(maildir, meta["data_file"]), "rb") as f:
            meta["data"] = f.read()
        out.append(meta)
    return out


def read_commands(maildir):
    """Every command line the server read, in order."""
    try:
        with open(os.path.join(maildir, "commands.log"), encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


# --- Command line -------------------------------------------------------------

def main(argv=None):
    p = argparse.ArgumentParser(description="SMTP sink for tests (aiosmtpd on 127.0.0.1)")
    p.add_argument("--port", type=int, default=0, help="port; 0 picks a free one")
    p.add_argument("--mode", choices=MODES, default="plain")
    p.add_argument("--maildir", required=True)
    p.add_argument("--pki", help="folder for the test PKI (made when missing); "
                   "default: MAILDIR/pki")
    p.add_argument("--cert", choices=("good", "wrong-name", "untrusted"), default="good")
    p.add_argument("--tls-max", choices=("1.2", "1.1"))
    p.add_argument("--client-cert", choices=("optional",))
    p.add_argument("--user", action="append", default=[], metavar="NAME:PASSWORD")
    p.add_argument("--mechanisms", default=" ".join(ALL_MECHANISMS),
                   help="AUTH mechanisms offered when users are given")
    args = p.parse_args(argv)

    pki = None
    if args.mode != "plain":
        pki = make_test_pki(args.pki or os.path.join(args.maildir, "pki"))
    users = dict(u.split(":", 1) for u in args.user)
    server = SmtpServer(args.maildir, mode=args.mode, pki=pki, users=users,
                        mechanisms=args.mechanisms.split(), cert=args.cert,
                        tls_max=args.tls_max, port=args.port, client_cert=args.client_cert)
    stop = threading.Event()
    for sig in (signal.SIGTERM, signal.SIGINT):
        signal.signal(sig, lambda *_: stop.set())
    with server:
        print(f"port {server.port}", flush=True)
        while not stop.wait(3600):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
