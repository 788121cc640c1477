"""Cases of the platform's token-request client (platform::HttpPost) and RS256
signer (platform::SignRs256), run through the oauth_probe program against
the loopback identity provider, tinyproxy and odd servers. Shared by
tests/integration/test_oauth_http.py (Linux) and tests/wine/test_oauth_http.py
(the .exe under Wine).

A subclass sets in setUpClass: cls.tmp (a folder), cls.pki (trusted by the
probe's system), cls.launcher (launchers.py: how to run the probe, its
environment that of every run unless a case gives one), and provides
system_proxy(url): a context in which the system's proxy setting names
`url`, giving the probe's environment."""

import base64
import contextlib
import json
import os
import socket
import ssl
import subprocess
import threading
import time
import urllib.parse

import http_proxy
import identity_provider
import smtp_servers

SECRET = "s3cret-Value~with+chars/="
FORM = urllib.parse.urlencode({"grant_type": "client_credentials", "client_id": "notifier",
                               "client_secret": SECRET, "scope": "smtp.send"})


def _b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


class _TlsRecorder:
    """A TLS server on loopback with one of the test PKI's certificates that
    answers nothing and keeps what its clients send."""

    def __init__(self, pki, cert):
        self._ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self._ctx.load_cert_chain(*pki.cert_pair(cert))
        self._sock = socket.socket()
        self._sock.bind(("127.0.0.1", 0))
        self._sock.listen(4)
        self._sock.settimeout(0.2)
        self.port = self._sock.getsockname()[1]
        self._data = bytearray()
        self._lock = threading.Lock()
        self._done = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._done.set()
        self._thread.join()
        self._sock.close()

    def received(self):
        with self._lock:
            return bytes(self._data)

    def _run(self):
        while not self._done.is_set():
            try:
                conn, _ = self._sock.accept()
            except OSError:
                continue
            threading.Thread(target=self._serve, args=(conn,), daemon=True).start()

    def _serve(self, conn):
        try:
            conn.settimeout(30)
            with self._ctx.wrap_socket(conn, server_side=True) as tls:
                while chunk := tls.recv(65536):
                    with self._lock:
                        self._data += chunk
        except OSError:
            pass  # the client refused the certificate: what these cases want


class HttpCases:
    @classmethod
    def start_servers(cls):
        cls.idp = identity_provider.IdentityProvider(cls.pki, os.path.join(cls.tmp, "idp"))
        cls.idp.start()
        cls.addClassCleanup(cls.idp.stop)
        cls.idp.add_generic_client("/oauth/token", "notifier", SECRET, "alerts@example.com",
                                   scope="smtp.send")
        cls.idp.add_microsoft_client("contoso.example", "app-1", SECRET, "alerts@contoso.example")
        cls.proxy = http_proxy.HttpProxy(os.path.join(cls.tmp, "proxy"))
        cls.proxy.start()
        cls.addClassCleanup(cls.proxy.stop)

    def probe(self, *args, env=None):
        """(exit status, output text)."""
        p = self.launcher.run(*args, env=env)
        return p.returncode, self.launcher.text(p.stdout)

    def post(self, url, form=FORM, *options, env=None):
        """(status, body) or ("error", text)."""
        code, out = self.probe("post", url, "--form", form, *options, env=env)
        first, _, rest = out.partition("\n")
        if code == 0:
            self.assertTrue(first.startswith("status "), out)
            return int(first.split()[1]), rest
        self.assertEqual(code, 1, out)
        self.assertTrue(first.startswith("error: "), out)
        self.assertNotIn(SECRET, out)
        return "error", first[len("error: "):]

    def test_token_fetched_directly_through_the_proxy_and_through_the_environment(self):
        # By name: Wine's WinHTTP skips the CONNECT when the proxy's host and
        # the server's are the same text, whatever their ports.
        url = self.idp.url("/oauth/token", host="localhost")
        for how, options, setting in (
                ("direct", (), contextlib.nullcontext()),
                ("proxy key", ("--proxy", self.proxy.url), contextlib.nullcontext()),
                ("system proxy", (), self.system_proxy(self.proxy.url))):
            with self.subTest(how), setting as env:
                seen = len(self.proxy.connects())
                status, body = self.post(url, FORM, *options, env=env)
                self.assertEqual(status, 200, body)
                answer = json.loads(body)
                self.assertEqual(answer["token_type"], "Bearer")
                self.assertIn(answer["access_token"], self.idp.valid_tokens())
                req = self.idp.requests[-1]
                self.assertEqual(req["content_type"], "application/x-www-form-urlencoded")
                self.assertEqual(req["form"], {"grant_type": "client_credentials",
                                               "client_id": "notifier", "client_secret": SECRET,
                                               "scope": "smtp.send"})
                connects = self.proxy.connects()[seen:]
                if how == "direct":
                    self.assertEqual(connects, [])
                else:
                    self.assertEqual(connects, [f"localhost:{self.idp.port}"])

    def test_refusals_come_back_as_the_providers_answer(self):
        url = self.idp.microsoft_url("contoso.example")
        ms = {"grant_type": "client_credentials", "client_id": "app-1", "client_secret": SECRET,
              "scope": identity_provider.MICROSOFT_SCOPE}
        for name, form, status, code in (
                ("accepted", ms, 200, None),
                ("wrong secret", dict(ms, client_secret="wrong"), 401, 7000215),
                ("unknown client", dict(ms, client_id="app-2"), 400, 700016),
                ("wrong scope", dict(ms, scope="https://mail.example/.default"), 400, 70011),
                ("missing grant", {k: v for k, v in ms.items() if k != "grant_type"}, 400, 900144)):
            with self.subTest(name):
                got, body = self.post(url, urllib.parse.urlencode(form))
                self.assertEqual(got, status, body)
                if code:
                    self.assertEqual(json.loads(body)["error_codes"], [code])

    def test_bad_certificates_and_old_tls_are_refused(self):
        # Each server keeps every byte it decrypts: the secret must not be among them.
        for name in ("untrusted", "wrong-name"):
            with self.subTest(name), _TlsRecorder(self.pki, name) as server:
                url = f"https://127.0.0.1:{server.port}/t"
                status, text = self.post(url)
                self.assertEqual(status, "error", text)
                self.assertIn(f"oauth2: cannot reach {url}: ", text)
                self.assertIn("certificate", text)
                self.assertNotIn(SECRET.encode(), server.received())
                self.assertNotIn(b"client_secret", server.received())

        old = (ssl.TLSVersion.TLSv1_1, ssl.TLSVersion.TLSv1_1)
        with identity_provider.IdentityProvider(self.pki, os.path.join(self.tmp, "idp-tls11"),
                                                tls_versions=old) as idp:
            idp.add_generic_client("/t", "notifier", SECRET, "a@example.com")
            status, text = self.post(idp.url("/t"))
            self.assertEqual(status, "error", text)
            self.assertIn(f"oauth2: cannot reach {idp.url('/t')}: TLS handshake failed", text)
            self.assertEqual(idp.requests, [])

    def test_redirect_and_oversized_bodies(self):
        target = self.idp.url("/oauth/token")
        self.idp.canned("/moved", 302, b"", [("Location", target)])
        self.idp.canned("/cap", 200, b"x" * (1 << 20))
        self.idp.canned("/over", 200, b"x" * ((1 << 20) + 1))
        before = len(self.idp.token_requests("client_credentials"))

        status, body = self.post(self.idp.url("/moved"))
        self.assertEqual((status, body), (302, ""))
        self.assertEqual(len(self.idp.token_requests("client_credentials")), before)

        status, body = self.post(self.idp.url("/cap"))
        self.assertEqual(status, 200)
        self.assertEqual(len(body), 1 << 20)

        status, text = self.post(self.idp.url("/over"))
        self.assertEqual((status, text),
                         ("error", f"oauth2: {self.idp.url('/over')}: the response is larger than 1 MiB"))

    def test_unreachable_and_silent_servers_and_a_stop(self):
        port = smtp_servers.free_port()
        url = f"https://127.0.0.1:{port}/token"
        status, text = self.post(url)
        self.assertEqual(status, "error")
        self.assertTrue(text.startswith(f"oauth2: cannot reach {url}: "), text)

        status, text = self.post(url, FORM, "--proxy", f"http://127.0.0.1:{port}")
        self.assertEqual(status, "error")
        self.assertIn(f"through the proxy http://127.0.0.1:{port}: ", text)

        listener, silent = identity_provider.silent_listener()
        try:
            silent_url = f"https://127.0.0.1:{silent}/token"
            for name, options, why in (
                    ("time limit", ("--timeout-ms", "1500"), "timed out"),
                    ("stop", ("--timeout-ms", "600000", "--stop-after-ms", "300",
                              "--grace-ms", "700"), "timed out (stopping)")):
                with self.subTest(name):
                    status, text = self.post(silent_url, FORM, *options)
                    self.assertEqual(status, "error")
                    self.assertTrue(text.startswith(f"oauth2: cannot reach {silent_url}: {why}"),
                                    text)
                    self.assertEqual("stopping" in text, name == "stop", text)
        finally:
            listener.close()

    def test_signature_matches_openssl_and_the_provider_accepts_it(self):
        account = identity_provider.make_service_account(
            os.path.join(self.tmp, "sa"), "notifier@norvex-test.iam.gserviceaccount.com")
        self.idp.add_service_account(account, ["alerts@example.com"])
        now = int(time.time())
        signing_input = ".".join(_b64url(json.dumps(part).encode()) for part in (
            {"alg": "RS256", "typ": "JWT", "kid": account.private_key_id},
            {"iss": account.client_email, "sub": "alerts@example.com",
             "aud": self.idp.google_url(), "scope": identity_provider.GOOGLE_SCOPE,
             "iat": now, "exp": now + 3600}))
        data_file = os.path.join(self.tmp, "sa", "signing-input")
        with open(data_file, "w") as f:
            f.write(signing_input)
        code, out = self.probe("sign", self.launcher.path(account.key_pem_file),
                               self.launcher.path(data_file))
        self.assertEqual(code, 0, out)
        expected = subprocess.run(["openssl", "dgst", "-sha256", "-sign", account.key_pem_file,
                                   data_file], check=True, capture_output=True).stdout
        self.assertEqual(out.strip(), expected.hex())

        assertion = signing_input + "." + _b64url(bytes.fromhex(out.strip()))
        status, body = self.post(self.idp.google_url(), urllib.parse.urlencode(
            {"grant_type": identity_provider.JWT_BEARER, "assertion": assertion}))
        self.assertEqual(status, 200, body)
        self.assertEqual(self.idp.valid_tokens()[json.loads(body)["access_token"]],
                         "alerts@example.com")
