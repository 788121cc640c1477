"""The OAuth 2.0 (XOAUTH2) cases against a real exim, shared by the Linux and
the Wine test: the notifier signs in with a token from the loopback identity
provider (identity_provider.py), over the exim port that offers XOAUTH2
after STARTTLS and accepts only tokens that provider issued and has not
expired. Delivered copies are read back from exim's Maildir with Python's
email package.

A platform's TestCase mixes in OAuthCases (and OAuthServiceCases for the
service-mode cases) and what exim_cases.EximCases asks for, plus idp, the
running IdentityProvider (a class attribute).
"""

import os
import re

import exim_cases
import http_proxy
import identity_provider
import service_runs
import status_checks
from exim_cases import MAILS, SENDER

MAILBOX = "raid-alerts@example.com"
TENANT = "contoso.onmicrosoft.com"
MS_CLIENT, MS_SECRET = "3f1c2a9e-app-id", "Ms~Secr3t.value_with-odd~chars"
GENERIC_PATH, GENERIC_CLIENT, GENERIC_SECRET = "/oauth/token", "notifier", "generic-s3cret!&="
GENERIC_SCOPE = "smtp.send"
ACCOUNT = "notifier@norvex-test.iam.gserviceaccount.com"
PASSWORD = "password-that-is-never-sent"
# Exim's entry for a refused XOAUTH2 sign-in.
XOAUTH2_FAILED = r"xoauth2 authenticator failed for .*: 535 Incorrect authentication data.*"


def register_clients(cls):
    """The provider's clients for the cases; call once in setUpClass."""
    cls.account = identity_provider.make_service_account(os.path.join(cls.tmp, "google"), ACCOUNT)
    cls.idp.add_microsoft_client(TENANT, MS_CLIENT, MS_SECRET, mailbox=MAILBOX)
    cls.idp.add_generic_client(GENERIC_PATH, GENERIC_CLIENT, GENERIC_SECRET, mailbox=MAILBOX,
                               scope=GENERIC_SCOPE)
    cls.idp.add_service_account(cls.account, mailboxes=[MAILBOX])


class OAuthCases:
    # The console, the copies and exim's log are checked as for the other cases.
    first_line = exim_cases.EximCases.first_line
    assert_sent = exim_cases.EximCases.assert_sent
    assert_failed = exim_cases.EximCases.assert_failed
    assert_clean_session = exim_cases.EximCases.assert_clean_session
    delivered = exim_cases.EximCases.delivered
    check_test_mail = exim_cases.EximCases.check_test_mail
    check_auto_fields = exim_cases.EximCases.check_auto_fields

    # --- Settings ------------------------------------------------------------------

    def microsoft(self, **override):
        table = {"provider": "microsoft", "tenant": TENANT, "client_id": MS_CLIENT,
                 "client_secret": MS_SECRET, "token_url": self.idp.microsoft_url(TENANT)}
        return dict(table, **override)

    def generic(self, **override):
        table = {"client_id": GENERIC_CLIENT, "client_secret": GENERIC_SECRET,
                 "token_url": self.idp.url(GENERIC_PATH), "scope": GENERIC_SCOPE}
        return dict(table, **override)

    def google(self, **override):
        table = {"provider": "google", "key_file": self.launcher.path(self.account.path),
                 "token_url": self.idp.google_url()}
        return dict(table, **override)

    def configure_oauth(self, table, port="xoauth2", mailbox=MAILBOX):
        self.configure(mails=MAILS, sender=SENDER, host="localhost", port=self.exim.ports[port],
                       username=mailbox, password=PASSWORD, oauth2=table)

    def secrets(self):
        """What must never be written anywhere: the secrets of the
        configuration, the key, and every token the provider issued."""
        key_lines = [line for line in self.account.private_key_pem.splitlines()
                     if len(line) >= 16 and not line.startswith("-----")]
        tokens = [r["token"] for r in self.idp.requests if r["token"]]
        return [MS_SECRET, GENERIC_SECRET, PASSWORD, *key_lines, *tokens]

    def assert_no_secret(self, *texts):
        for text in texts:
            if isinstance(text, bytes):
                text = text.decode("utf-8", "replace")
            for secret in self.secrets():
                self.assertNotIn(secret, text)

    # --- One test mail --------------------------------------------------------------

    def send_oauth(self, table, port="xoauth2", mailbox=MAILBOX):
        """Configures, runs --test-mail and waits for exim to end the
        session. Returns (console, exim log mark, provider requests made)."""
        self.exim.clear_mail()
        self.configure_oauth(table, port, mailbox)
        mark = self.exim.log_mark()
        before = len(self.idp.requests)
        err = self.send()
        self.exim.wait_session_end(mark)
        return err, mark, self.idp.requests[before:]

    def assert_signed_in(self, err, mark):
        self.assert_sent(err)
        [arrival] = self.exim.arrivals(mark)
        self.assertEqual(arrival["P"], "utf8esmtpsa")
        self.assertRegex(arrival["X"], r"^TLS1\.[23]:")
        self.assertEqual(arrival["A"], f"xoauth2:{MAILBOX}")
        for _, msg in self.delivered():
            self.check_test_mail(msg)
        self.assert_clean_session(mark)
        self.assert_no_secret(err)

    # The flows test_oauth_each_flow_delivers goes through.
    flows = ("generic", "microsoft", "google")

    def test_oauth_each_flow_delivers(self):
        for flow, grant in (("generic", "client_credentials"),
                            ("microsoft", "client_credentials"),
                            ("google", identity_provider.JWT_BEARER)):
            if flow not in self.flows:
                continue
            with self.subTest(flow=flow):
                err, mark, requests = self.send_oauth(getattr(self, flow)())
                self.assert_signed_in(err, mark)
                [request] = requests
                self.assertEqual(request["grant_type"], grant)
                self.assertEqual(request["status"], 200)
                if flow == "google":
                    self.assertEqual(request["claims"]["sub"], MAILBOX)
                    self.assertEqual(request["claims"]["iss"], ACCOUNT)

    def test_oauth_token_request_through_the_proxy(self):
        with http_proxy.HttpProxy(self.proxy_dir()) as proxy:
            err, mark, requests = self.send_oauth(self.microsoft(proxy=proxy.url))
            self.assert_signed_in(err, mark)
            self.assertEqual(len(requests), 1)
            self.assertIn(f"127.0.0.1:{self.idp.port}", proxy.connects())

    def test_oauth_wrong_secret(self):
        err, mark, requests = self.send_oauth(self.microsoft(client_secret="not-" + MS_SECRET))
        text = self.assert_failed(err).decode()
        self.assertRegex(text, r"^oauth2: the token endpoint https://127\.0\.0\.1:\d+/"
                               + re.escape(TENANT) + r"/oauth2/v2\.0/token refused the request: "
                               r"invalid_client: AADSTS7000215: Invalid client secret provided\.")
        self.assertEqual([r["status"] for r in requests], [401])
        self.assertEqual(self.exim.arrivals(mark), [])
        self.assert_no_secret(err)
        self.assertNotIn("not-" + MS_SECRET, err.decode())

    def test_oauth_server_without_xoauth2(self):
        err, mark, requests = self.send_oauth(self.generic(), port="plain_auth")
        self.assertEqual(self.assert_failed(err),
                         b"smtp: the server offers no XOAUTH2 sign-in after TLS "
                         b"(it offers AUTH PLAIN LOGIN)")
        self.assertEqual(requests, [])  # no token asked for
        log = self.exim.log_since(mark)
        self.assertFalse(any("authenticator" in line for line in log), log)
        self.assertEqual(self.exim.arrivals(mark), [])

    def test_oauth_provider_unreachable(self):
        listener, port = identity_provider.silent_listener()
        listener.close()  # nothing listens there any more
        url = f"https://127.0.0.1:{port}/oauth/token"
        err, mark, requests = self.send_oauth(self.generic(token_url=url))
        text = self.assert_failed(err).decode()
        self.assertTrue(text.startswith(f"oauth2: cannot reach {url}: "), text)
        self.assertEqual(self.exim.arrivals(mark), [])
        self.assert_no_secret(err)


class OAuthServiceCases:
    def test_oauth_service_mode_keeps_renews_and_masks(self):
        """Service mode: two reports on one token, a token the server no
        longer accepts replaced once, then a wrong secret; nothing secret in
        the log, the console or the status file."""
        controller = service_runs.ControllerLog(self.case_dir("controller"))
        self.exim.clear_mail()
        self.configure_oauth(self.generic())
        before = len(self.idp.token_requests())
        mark = self.exim.log_mark()
        controller.add("first")
        notifier = self.start_service(controller)

        def progress(event_id):
            service_runs.wait_until(
                lambda: service_runs.progress_id(notifier.progress()) == event_id,
                service_runs.POLL_LIMIT, f"progress {event_id}")

        progress(1)
        controller.add("second")
        progress(2)
        self.assertEqual(len(self.idp.token_requests()) - before, 1, "one token for two mails")

        self.idp.expire_all()
        controller.add("third")
        progress(3)
        requests = self.idp.token_requests()[before:]
        self.assertEqual([r["status"] for r in requests], [200, 200], "replaced once")
        log = self.exim.wait_session_end(mark, sessions=3)  # the main log only
        self.assertEqual(len([e for e in log if re.fullmatch(XOAUTH2_FAILED, e)]), 1, log)
        self.assertEqual([a["A"] for a in self.exim.arrivals(mark)], [f"xoauth2:{MAILBOX}"] * 3)
        details = sorted(service_runs.reported_details(raw)[-1] for raw, _ in self.exim.messages())
        self.assertEqual(details, sorted(["first", "second", "third"] * 2))  # two recipients

        # A wrong secret: a new request (other settings, other token), refused.
        self.configure_oauth(self.generic(client_secret="wrong-" + GENERIC_SECRET))
        controller.add("fourth")
        service_runs.wait_until(
            lambda: (status_checks.read_status(notifier.status_file) or {}).get("state")
            == "mail failed", service_runs.POLL_LIMIT, "the failed mail in the status")
        status = status_checks.read_status(notifier.status_file)
        status_checks.check_fields(self, status)
        self.assertRegex(status["error"], r"Send Mail Failed: oauth2: the token endpoint "
                                          r"https://127\.0\.0\.1:\d+/oauth/token refused the "
                                          r"request: invalid_client")
        self.assertEqual(notifier.stop(), 0)
        messages = notifier.log()
        self.assertEqual(messages.count("Send Mail Successfully."), 3, messages)
        with open(notifier.status_file, "rb") as f:
            status_text = f.read()
        self.assert_no_secret("\n".join(messages), notifier.stdout() + notifier.stderr(),
                              status_text)
        self.assertNotIn("wrong-" + GENERIC_SECRET, "\n".join(messages))
        self.assertNotIn(b"wrong-" + GENERIC_SECRET.encode(), status_text)


def start_identity_provider(cls):
    """Starts the provider beside the script's exim (stopped at class end)."""
    cls.idp = identity_provider.IdentityProvider(cls.pki, cls.exim.oauth_dir).__enter__()
    cls.addClassCleanup(cls.idp.stop)
    register_clients(cls)

