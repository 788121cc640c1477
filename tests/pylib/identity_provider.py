"""A stand-in for the OAuth 2.0 token endpoints of Microsoft's and Google's
identity platforms and of a generic provider, over HTTPS on 127.0.0.1 with
the test PKI of smtp_servers.py. It runs in a thread of the test process and
checks what the real endpoints check:

- client credentials (`grant_type=client_credentials`, `client_id`,
  `client_secret`, `scope`): Microsoft at /<tenant>/oauth2/v2.0/token, a
  generic provider at any path a test registers;
- the JWT-bearer grant (`grant_type=urn:ietf:params:oauth:grant-type:jwt-bearer`,
  `assertion`), Google at /token: the RS256 signature against the service
  account's public key, and the iss, sub, aud, scope, iat and exp claims.

Refusals carry the providers' own error shapes. Issued tokens are random
and opaque; each is written to `tokens_file`, one line per token:
"<token> <expiry in Unix seconds> <mailbox>", which the XOAUTH2
authenticator of exim_server.py reads.

    pki = make_test_pki(tmp)
    account = make_service_account(tmp, "notifier@proj.iam.gserviceaccount.com")
    with IdentityProvider(pki, tmp) as idp:
        idp.add_microsoft_client("contoso.onmicrosoft.com", "app-id", "secret",
                                 mailbox="alerts@contoso.example")
        idp.add_service_account(account, mailboxes=["alerts@example.com"])
        idp.add_generic_client("/oauth/token", "cid", "secret", scope="smtp",
                               mailbox="alerts@example.com")
        url = idp.microsoft_url("contoso.onmicrosoft.com")   # https://127.0.0.1:N/...
        ... idp.requests (every request: path, form, status, answer) ...
        idp.expire_all()                   # issued tokens no longer accepted
        idp.refuse_all(503, {"error": "temporarily_unavailable"})
"""

import base64
import dataclasses
import http.server
import json
import os
import secrets
import socket
import ssl
import subprocess
import threading
import time
import urllib.parse
import uuid
import warnings

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding

JWT_BEARER = "urn:ietf:params:oauth:grant-type:jwt-bearer"
MICROSOFT_SCOPE = "https://outlook.office365.com/.default"
GOOGLE_SCOPE = "https://mail.google.com/"
GOOGLE_PATH = "/token"
# How far a JWT's iat may lie in the future (clocks differ a little).
CLOCK_SKEW = 60


# --- Service account key files -----------------------------------------------

@dataclasses.dataclass
class ServiceAccount:
    path: str            # the JSON key file
    client_email: str
    client_id: str
    private_key_id: str
    private_key_pem: str  # PKCS #8
    key_pem_file: str     # the same key as a PEM file, for openssl

    def public_key(self):
        return serialization.load_pem_private_key(
            self.private_key_pem.encode(), password=None).public_key()


def make_service_account(directory, client_email, project_id="norvex-test",
                         token_uri="https://oauth2.googleapis.com/token"):
    """Writes a service account's JSON key file (with a new RSA key from
    `openssl genpkey`) into `directory`, named after the account."""
    os.makedirs(directory, exist_ok=True)
    name = client_email.split("@")[0]
    pem_file = os.path.join(directory, f"{name}.key.pem")
    subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt",
                    "rsa_keygen_bits:2048", "-out", pem_file],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    with open(pem_file) as f:
        pem = f.read()
    assert pem.startswith("-----BEGIN PRIVATE KEY-----"), pem[:40]
    account = ServiceAccount(
        path=os.path.join(directory, f"{name}.json"), client_email=client_email,
        client_id=str(secrets.randbelow(10**21)), private_key_id=secrets.token_hex(20),
        private_key_pem=pem, key_pem_file=pem_file)
    with open(account.path, "w") as f:
        json.dump({
            "type": "service_account",
            "project_id": project_id,
            "private_key_id": account.private_key_id,
            "private_key": pem,
            "client_email": client_email,
            "client_id": account.client_id,
            "auth_uri": "https://accounts.google.com/o/oauth2/auth",
            "token_uri": token_uri,
        }, f, indent=2)
    return account


def _b64url_decode(text):
    return base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))


# --- Error shapes ------------------------------------------------------------

class _Refusal(Exception):
    def __init__(self, status, body):
        super().__init__(status)
        self.status = status
        self.body = body


def _microsoft_error(status, error, code, text, client_id=""):
    trace, correlation = str(uuid.uuid4()), str(uuid.uuid4())
    stamp = time.strftime("%Y-%m-%d %H:%M:%SZ", time.gmtime())
    return _Refusal(status, {
        "error": error,
        "error_description": f"AADSTS{code}: {text}\r\nTrace ID: {trace}\r\n"
                             f"Correlation ID: {correlation}\r\nTimestamp: {stamp}",
        "error_codes": [code],
        "timestamp": stamp,
        "trace_id": trace,
        "correlation_id": correlation,
        "error_uri": f"https://login.microsoftonline.com/error?code={code}",
    })


def _google_error(status, error, text):
    return _Refusal(status, {"error": error, "error_description": text})


GOOGLE_UNAUTHORIZED = (
    "Client is unauthorized to retrieve access tokens using this method, or client not "
    "authorized for any of the scopes requested.")
GOOGLE_TIMEFRAME = (
    "Invalid JWT: Token must be a short-lived token (60 minutes) and in a reasonable "
    "timeframe. Check your iat and exp values in the JWT claim.")


# --- Registered clients --------------------------------------------------------

@dataclasses.dataclass
class _Client:
    client_id: str
    secret: str
    scope: str
    mailbox: str


@dataclasses.dataclass
class _Account:
    account: ServiceAccount
    mailboxes: set
    scopes: set


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "TestIdentityProvider/1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        self._send(405, {"error": "invalid_request", "error_description": "POST only"})

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length else b""
        if len(raw) < length:
            self.close_connection = True  # the client gave up before its body
            return
        self.server.idp._handle(self, raw)

    def _send(self, status, body, headers=()):
        data = body if isinstance(body, bytes) else (
            body.encode() if isinstance(body, str) else json.dumps(body).encode())
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if not any(n.lower() == "content-type" for n, _ in headers):
            self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(data)


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, idp, context):
        self.idp = idp
        self._context = context
        super().__init__(("127.0.0.1", 0), _Handler)

    def get_request(self):
        sock, addr = self.socket.accept()
        # The handshake runs in the connection's own thread, so a client that
        # never completes it holds up no one else.
        return self._context.wrap_socket(sock, server_side=True,
                                         do_handshake_on_connect=False), addr

    def handle_error(self, request, client_address):
        pass  # refused handshakes are what several tests are about


class IdentityProvider:
    """See the module's text. `token_lifetime` (seconds) may be changed at
    any time; `tls_versions` = (min, max) of ssl.TLSVersion limits the
    server (e.g. TLS 1.1 only, for a client that must refuse it);
    `cert` = "good", "wrong-name" or "untrusted" picks the certificate."""

    def __init__(self, pki, workdir, token_lifetime=3600, cert="good", tls_versions=None):
        self.workdir = os.path.abspath(workdir)
        os.makedirs(self.workdir, exist_ok=True)
        self.tokens_file = os.path.join(self.workdir, "idp-tokens.txt")
        self.token_lifetime = token_lifetime
        self._lock = threading.Lock()
        self._requests = []
        self._tokens = {}  # token -> (expiry, mailbox)
        self._tenants = {}  # tenant -> {client_id: _Client}
        self._generic = {}  # path -> {client_id: _Client}
        self._accounts = {}  # client_email -> _Account
        self._canned = {}  # path -> (status, body, headers)
        self._refuse = None
        self._write_tokens()
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(*pki.cert_pair(cert))
        if tls_versions:
            ctx.set_ciphers("DEFAULT:@SECLEVEL=0")
            with warnings.catch_warnings():  # an old TLS version, on purpose
                warnings.simplefilter("ignore", DeprecationWarning)
                ctx.minimum_version, ctx.maximum_version = tls_versions
        self._server = _Server(self, ctx)
        self.port = self._server.server_address[1]
        self._thread = None

    # --- lifetime

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        self._thread = threading.Thread(target=self._server.serve_forever,
                                        kwargs={"poll_interval": 0.1}, daemon=True)
        self._thread.start()

    def stop(self):
        if self._thread:
            self._server.shutdown()
            self._thread.join()
            self._thread = None
        self._server.server_close()

    # --- registration

    def url(self, path, host="127.0.0.1"):
        return f"https://{host}:{self.port}{path}"

    def microsoft_url(self, tenant, host="127.0.0.1"):
        return self.url(f"/{tenant}/oauth2/v2.0/token", host)

    def google_url(self, host="127.0.0.1"):
        return self.url(GOOGLE_PATH, host)

    def add_microsoft_client(self, tenant, client_id, secret, mailbox,
                             scope=MICROSOFT_SCOPE):
        """An app registration in `tenant` with a client secret, allowed to
        send as `mailbox` (Exchange's mailbox permission for the app)."""
        with self._lock:
            self._tenants.setdefault(tenant.lower(), {})[client_id] = _Client(
                client_id, secret, scope, mailbox)

    def add_generic_client(self, path, client_id, secret, mailbox, scope=None):
        """A client of a generic provider whose token endpoint is `path`;
        `scope` None accepts any scope or none."""
        with self._lock:
            self._generic.setdefault(path, {})[client_id] = _Client(
                client_id, secret, scope, mailbox)

    def add_service_account(self, account, mailboxes, scopes=(GOOGLE_SCOPE,)):
        """A Google service account with domain-wide delegation: it may act as
        each of `mailboxes` for each of `scopes`."""
        with self._lock:
            self._accounts[account.client_email] = _Account(account, set(mailboxes), set(scopes))

    def canned(self, path, status, body=b"", headers=()):
        """Answers every request to `path` with this status, body and headers
        (a redirect, an oversized body...), without looking at it."""
        with self._lock:
            self._canned[path] = (status, body, tuple(headers))

    # --- switches

    def expire_all(self):
        """Every token issued so far is no longer valid (its expiry moves into
        the past); the clients' caches do not know it."""
        with self._lock:
            past = int(time.time()) - 1
            self._tokens = {t: (min(e, past), m) for t, (e, m) in self._tokens.items()}
            self._write_tokens()

    def refuse_all(self, status, body=None):
        """Answers every token request with `status` and `body` from now on;
        refuse_all(None) ends that."""
        with self._lock:
            self._refuse = None if status is None else (status, body if body is not None else b"")

    # --- what happened

    @property
    def requests(self):
        """Every request so far: dicts with path, host, content_type, form
        (field -> value), fields (field -> list of values), grant_type,
        claims (a JWT's, when one was readable), status, answer (the JSON
        sent back, when it was JSON) and token (the one issued, or None)."""
        with self._lock:
            return [dict(r) for r in self._requests]

    def token_requests(self, grant_type=None):
        return [r for r in self.requests if grant_type in (None, r["grant_type"])]

    def valid_tokens(self):
        now = time.time()
        with self._lock:
            return {t: m for t, (e, m) in self._tokens.items() if e > now}

    def wait_for_requests(self, count, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if len(self.requests) >= count:
                return self.requests
            time.sleep(0.05)
        raise AssertionError(f"identity provider: {len(self.requests)} requests, wanted {count}")

    # --- the endpoint

    def _write_tokens(self):
        tmp = self.tokens_file + ".tmp"
        with open(tmp, "w") as f:
            for token, (expiry, mailbox) in self._tokens.items():
                f.write(f"{token} {int(expiry)} {mailbox}\n")
        os.replace(tmp, self.tokens_file)

    def _handle(self, handler, raw):
        path = urllib.parse.urlsplit(handler.path).path
        content_type = handler.headers.get("Content-Type", "")
        record = {"path": handler.path, "host": handler.headers.get("Host", ""),
                  "content_type": content_type, "form": {}, "fields": {},
                  "grant_type": None, "claims": None, "status": None,
                  "answer": None, "token": None, "time": time.time()}
        with self._lock:
            canned, refuse = self._canned.get(path), self._refuse
        if canned:
            status, body, headers = canned
            self._finish(record, handler, status, body, headers)
            return
        if refuse:
            self._finish(record, handler, *refuse)
            return
        is_form = content_type.split(";")[0].strip().lower() == "application/x-www-form-urlencoded"
        fields = urllib.parse.parse_qs(raw.decode("utf-8", "replace"), keep_blank_values=True) \
            if is_form else {}
        record["fields"] = fields
        record["form"] = {k: v[0] for k, v in fields.items()}
        record["grant_type"] = record["form"].get("grant_type")
        # The audience of an assertion: the URL this request was sent to.
        url = f"https://{record['host']}{path}"
        try:
            if path == GOOGLE_PATH:
                token, lifetime, answer = self._google(record, is_form, url)
            elif self._microsoft_tenant(path) is not None:
                token, lifetime, answer = self._microsoft(record, is_form,
                                                          self._microsoft_tenant(path))
            elif path in self._generic:
                token, lifetime, answer = self._generic_grant(record, is_form, path)
            else:
                raise _Refusal(404, {"error": "not_found"})
        except _Refusal as refusal:
            self._finish(record, handler, refusal.status, refusal.body)
            return
        record["token"] = token
        self._finish(record, handler, 200, answer)

    def _finish(self, record, handler, status, body, headers=()):
        record["status"] = status
        record["answer"] = body if isinstance(body, dict) else None
        with self._lock:
            self._requests.append(record)
        handler._send(status, body, headers)

    @staticmethod
    def _microsoft_tenant(path):
        parts = path.split("/")
        if len(parts) == 5 and parts[0] == "" and parts[2:] == ["oauth2", "v2.0", "token"]:
            return parts[1]
        return None

    def _issue(self, mailbox, extra=None):
        token = "tok-" + secrets.token_urlsafe(32)
        lifetime = int(self.token_lifetime)
        with self._lock:
            self._tokens[token] = (int(time.time()) + lifetime, mailbox)
            self._write_tokens()
        answer = {"token_type": "Bearer", "expires_in": lifetime}
        answer.update(extra or {})
        answer["access_token"] = token
        return token, lifetime, answer

    @staticmethod
    def _single_fields(record, names, missing):
        for name in names:
            values = record["fields"].get(name)
            if not values or values[0] == "":
                raise missing(name)
            if len(values) > 1:
                raise missing(name, twice=True)
        return [record["form"][n] for n in names]

    # Microsoft's identity platform, client credentials with a secret.
    def _microsoft(self, record, is_form, tenant):
        def missing(name, twice=False):
            if twice:
                return _microsoft_error(400, "invalid_request", 90015,
                                        f"Requested query string is too long or a parameter "
                                        f"'{name}' is duplicated.")
            if name == "client_secret":
                return _microsoft_error(401, "invalid_client", 7000218,
                                        "The request body must contain the following "
                                        "parameter: 'client_assertion' or 'client_secret'.")
            return _microsoft_error(400, "invalid_request", 900144,
                                    "The request body must contain the following parameter: "
                                    f"'{name}'.")
        if not is_form:
            raise missing("grant_type")
        (grant,) = self._single_fields(record, ["grant_type"], missing)
        if grant != "client_credentials":
            raise _microsoft_error(400, "unsupported_grant_type", 70003,
                                   "The app requested an unsupported grant type "
                                   f"'{grant}'.")
        client_id, = self._single_fields(record, ["client_id"], missing)
        with self._lock:
            clients = self._tenants.get(tenant.lower())
            client = clients.get(client_id) if clients else None
        if clients is None:
            raise _microsoft_error(400, "invalid_request", 90002,
                                   f"Tenant '{tenant}' not found. Check to make sure you have "
                                   "the correct tenant ID and are signing into the correct "
                                   "cloud.")
        if client is None:
            raise _microsoft_error(400, "unauthorized_client", 700016,
                                   f"Application with identifier '{client_id}' was not found "
                                   f"in the directory '{tenant}'. This can happen if the "
                                   "application has not been installed by the administrator "
                                   "of the tenant or consented to by any user in the tenant. "
                                   "You may have sent your authentication request to the "
                                   "wrong tenant.", client_id)
        secret, = self._single_fields(record, ["client_secret"], missing)
        if not secrets.compare_digest(secret.encode(), client.secret.encode()):
            raise _microsoft_error(401, "invalid_client", 7000215,
                                   "Invalid client secret provided. Ensure the secret being "
                                   "sent in the request is the client secret value, not the "
                                   "client secret ID, for a secret added to app "
                                   f"'{client_id}'.", client_id)
        if not record["fields"].get("scope") or record["form"]["scope"] == "":
            raise _microsoft_error(400, "invalid_request", 900144,
                                   "The request body must contain the following parameter: "
                                   "'scope'.")
        scope, = self._single_fields(record, ["scope"], missing)
        if not scope.endswith("/.default"):
            raise _microsoft_error(400, "invalid_scope", 1002012,
                                   f"The provided value for scope {scope} is not valid. "
                                   "Client credential flows must have a scope value with "
                                   "/.default suffixed to the resource identifier "
                                   "(application ID URI).")
        if scope != client.scope:
            raise _microsoft_error(400, "invalid_scope", 70011,
                                   "The provided request must include a 'scope' input "
                                   f"parameter. The provided value for the input parameter "
                                   f"'scope' is not valid. The scope {scope} is not valid.")
        return self._issue(client.mailbox, {"ext_expires_in": int(self.token_lifetime)})

    # A generic provider (RFC 6749 section 4.4 and 5.2).
    def _generic_grant(self, record, is_form, path):
        def missing(name, twice=False):
            what = "repeated" if twice else "missing"
            return _Refusal(400, {"error": "invalid_request",
                                  "error_description": f"{what} parameter: {name}"})
        if not is_form:
            raise _Refusal(400, {"error": "invalid_request",
                                 "error_description": "the body must be "
                                                      "application/x-www-form-urlencoded"})
        grant, client_id, secret = self._single_fields(
            record, ["grant_type", "client_id", "client_secret"], missing)
        if grant != "client_credentials":
            raise _Refusal(400, {"error": "unsupported_grant_type"})
        with self._lock:
            client = self._generic[path].get(client_id)
        if client is None or not secrets.compare_digest(secret.encode(), client.secret.encode()):
            raise _Refusal(401, {"error": "invalid_client",
                                 "error_description": "client authentication failed"})
        scope = record["form"].get("scope")
        if client.scope is not None and scope != client.scope:
            raise _Refusal(400, {"error": "invalid_scope",
                                 "error_description": f"scope not allowed: {scope}"})
        return self._issue(client.mailbox)

    # Google's token endpoint, the JWT-bearer grant of a service account.
    def _google(self, record, is_form, url):
        def missing(name, twice=False):
            return _google_error(400, "invalid_request",
                                 f"{'Duplicate' if twice else 'Missing required'} "
                                 f"parameter: {name}")
        if not is_form:
            raise _google_error(400, "invalid_request", "Missing required parameter: grant_type")
        (grant,) = self._single_fields(record, ["grant_type"], missing)
        if grant != JWT_BEARER:
            raise _google_error(400, "unsupported_grant_type", f"Invalid grant_type: {grant}")
        (assertion,) = self._single_fields(record, ["assertion"], missing)
        try:
            head64, body64, sig64 = assertion.split(".")
            header = json.loads(_b64url_decode(head64))
            claims = json.loads(_b64url_decode(body64))
            signature = _b64url_decode(sig64)
        except ValueError:
            raise _google_error(400, "invalid_grant", "Invalid JWT token format.")
        record["claims"] = claims
        record["jwt_header"] = header
        if header.get("alg") != "RS256":
            raise _google_error(400, "invalid_grant", "Invalid JWT Signature.")
        with self._lock:
            entry = self._accounts.get(claims.get("iss"))
        if entry is None:
            raise _google_error(400, "invalid_grant", "Invalid grant: account not found")
        try:
            entry.account.public_key().verify(signature, f"{head64}.{body64}".encode(),
                                              padding.PKCS1v15(), hashes.SHA256())
        except Exception:
            raise _google_error(400, "invalid_grant", "Invalid JWT Signature.")
        if claims.get("aud") != url:
            raise _google_error(400, "invalid_grant",
                                f"Invalid JWT: Failed audience check. The right audience is "
                                f"{url}")
        now = time.time()
        iat, exp = claims.get("iat"), claims.get("exp")
        if (not isinstance(iat, int) or not isinstance(exp, int) or iat > now + CLOCK_SKEW
                or exp <= iat or exp - iat > 3600 or exp <= now):
            raise _google_error(400, "invalid_grant", GOOGLE_TIMEFRAME)
        scope = claims.get("scope")
        if not scope:
            raise _google_error(400, "invalid_scope",
                                "Invalid OAuth scope or ID token audience provided.")
        if claims.get("sub") not in entry.mailboxes or not set(scope.split()) <= entry.scopes:
            raise _google_error(401, "unauthorized_client", GOOGLE_UNAUTHORIZED)
        return self._issue(claims["sub"])


def silent_listener():
    """A loopback socket that accepts connections (the kernel's backlog) and
    never answers. Returns (socket, port); close the socket when done."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    return s, s.getsockname()[1]
