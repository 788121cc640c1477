"""The token-request client and RS256 signer of the Linux build (libcurl,
OpenSSL) through the oauth_probe program: the cases of http_cases.py."""

import base64
import contextlib
import json
import os
import sys
import tempfile
import time
import unittest
import urllib.parse

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding

SOURCE = os.environ["NORVEX_SOURCE_DIR"]
sys.path.insert(0, os.path.join(SOURCE, "tests", "pylib"))
import http_cases  # noqa: E402
import launchers  # noqa: E402
import identity_provider  # noqa: E402
import smtp_servers  # noqa: E402

PROXY_VARS = ("http_proxy", "https_proxy", "all_proxy", "no_proxy",
              "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY")


class OAuthHttpLinux(http_cases.HttpCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._dir = tempfile.TemporaryDirectory(prefix="norvex-oauth-http-")
        cls.addClassCleanup(cls._dir.cleanup)
        cls.tmp = cls._dir.name
        cls.pki = smtp_servers.make_test_pki(os.path.join(cls.tmp, "pki"))
        cls.env = {k: v for k, v in os.environ.items() if k not in PROXY_VARS}
        cls.env["SSL_CERT_FILE"] = cls.pki.ca_cert
        cls.launcher = launchers.Native(os.environ["NORVEX_OAUTH_PROBE"], cls.env)
        cls.start_servers()

    @contextlib.contextmanager
    def system_proxy(self, proxy_url):
        yield dict(self.env, https_proxy=proxy_url)

    def test_no_proxy_sends_the_request_directly(self):
        env = dict(self.env, https_proxy=self.proxy.url, no_proxy="localhost")
        seen = len(self.proxy.connects())
        status, body = self.post(self.idp.url("/oauth/token", host="localhost"), env=env)
        self.assertEqual(status, 200, body)
        self.assertEqual(self.proxy.connects()[seen:], [])


    def test_the_provider_checks_the_assertion_as_google_does(self):
        # The identity provider is what the sign-in's tests trust: each of its
        # JWT checks refuses, through the real client, what it must.
        account = identity_provider.make_service_account(
            os.path.join(self.tmp, "sa-checks"), "checks@norvex-test.iam.gserviceaccount.com")
        stranger = identity_provider.make_service_account(
            os.path.join(self.tmp, "sa-stranger"), "checks@norvex-test.iam.gserviceaccount.com")
        self.idp.add_service_account(account, ["alerts@example.com"])
        url = self.idp.google_url()
        now = int(time.time())
        good = {"iss": account.client_email, "sub": "alerts@example.com", "aud": url,
                "scope": identity_provider.GOOGLE_SCOPE, "iat": now, "exp": now + 3600}

        def jwt(claims, key=account, alg="RS256"):
            head = {"alg": alg, "typ": "JWT"}
            text = ".".join(base64.urlsafe_b64encode(json.dumps(p).encode()).rstrip(b"=").decode()
                            for p in (head, claims))
            private = serialization.load_pem_private_key(key.private_key_pem.encode(), None)
            sig = private.sign(text.encode(), padding.PKCS1v15(), hashes.SHA256())
            return text + "." + base64.urlsafe_b64encode(sig).rstrip(b"=").decode()

        def form(assertion):
            return urllib.parse.urlencode({"grant_type": identity_provider.JWT_BEARER,
                                           "assertion": assertion})
        timeframe = identity_provider.GOOGLE_TIMEFRAME
        unauthorized = identity_provider.GOOGLE_UNAUTHORIZED
        for name, body, status, error, text in (
                ("accepted", form(jwt(good)), 200, None, None),
                ("another key", form(jwt(good, key=stranger)), 400, "invalid_grant",
                 "Invalid JWT Signature."),
                ("alg none", form(jwt(good, alg="none")), 400, "invalid_grant",
                 "Invalid JWT Signature."),
                ("unknown account", form(jwt(dict(good, iss="x@y.iam.gserviceaccount.com"))),
                 400, "invalid_grant", "Invalid grant: account not found"),
                ("wrong audience", form(jwt(dict(good, aud="https://oauth2.googleapis.com/token"))),
                 400, "invalid_grant", "Invalid JWT: Failed audience check. The right audience is " + url),
                ("expired", form(jwt(dict(good, iat=now - 7200, exp=now - 3600))), 400,
                 "invalid_grant", timeframe),
                ("iat ahead", form(jwt(dict(good, iat=now + 600, exp=now + 1200))), 400,
                 "invalid_grant", timeframe),
                ("over an hour", form(jwt(dict(good, exp=now + 3601))), 400, "invalid_grant",
                 timeframe),
                ("other mailbox", form(jwt(dict(good, sub="boss@example.com"))), 401,
                 "unauthorized_client", unauthorized),
                ("other scope", form(jwt(dict(good, scope="https://www.googleapis.com/auth/drive"))),
                 401, "unauthorized_client", unauthorized),
                ("no assertion", f"grant_type={urllib.parse.quote(identity_provider.JWT_BEARER)}",
                 400, "invalid_request", "Missing required parameter: assertion"),
                ("other grant", "grant_type=client_credentials", 400, "unsupported_grant_type",
                 "Invalid grant_type: client_credentials")):
            with self.subTest(name):
                got, answer = self.post(url, body)
                self.assertEqual(got, status, answer)
                if error:
                    self.assertEqual(json.loads(answer),
                                     {"error": error, "error_description": text})

    def test_the_provider_keeps_its_token_file_and_switches(self):
        status, body = self.post(self.idp.url("/oauth/token"))
        self.assertEqual(status, 200, body)
        token = json.loads(body)["access_token"]
        with open(self.idp.tokens_file) as f:
            line = [ln.split() for ln in f if ln.startswith(token + " ")]
        self.assertEqual(len(line), 1)
        self.assertEqual(line[0][2], "alerts@example.com")
        self.assertGreater(int(line[0][1]), time.time())

        self.idp.expire_all()
        with open(self.idp.tokens_file) as f:
            self.assertTrue(all(int(ln.split()[1]) < time.time() for ln in f))
        self.assertEqual(self.idp.valid_tokens(), {})

        self.idp.refuse_all(503, {"error": "temporarily_unavailable"})
        try:
            self.assertEqual(self.post(self.idp.url("/oauth/token")),
                             (503, '{"error": "temporarily_unavailable"}'))
        finally:
            self.idp.refuse_all(None)


if __name__ == "__main__":
    unittest.main()
