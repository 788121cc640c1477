"""A real exim (Debian's exim4-daemon-heavy) on loopback for interoperability
tests, with a configuration written here, its own spool, log and Maildir in a
temporary folder, and one daemon serving every case of a test script:

    port            like            TLS                          AUTH offered (after TLS)
    plain           25 (relay)      none                         none
    plain_auth      587             STARTTLS                     PLAIN LOGIN
    login_only      587             STARTTLS                     LOGIN
    cram            587             STARTTLS                     PLAIN LOGIN CRAM-MD5
    wrong_name      587             STARTTLS, certificate for    PLAIN LOGIN
                                    mail.wrong-name.invalid
    implicit_tls    465 (always)    TLS from the first byte      PLAIN LOGIN
    xoauth2         587             STARTTLS                     XOAUTH2
    size_limit      25 (relay)      STARTTLS                     none; messages up to
                                                                 SIZE_LIMIT bytes, and
                                                                 says so in its SIZE
    refuse_big      25 (relay)      STARTTLS                     none; refuses a message
                                                                 over SIZE_LIMIT bytes
                                                                 after its text with
                                                                 "552 5.3.4", no SIZE

XOAUTH2 accepts a bearer token listed, unexpired, for that mailbox in
`tokens_file` ("<token> <expiry in Unix seconds> <mailbox>" per line, as
identity_provider.IdentityProvider writes it: give it `oauth_dir` as its
folder). The file is read afresh at each sign-in.

The client speaks implicit TLS on port 465 only, so that port is the real 465:
call enter_private_network() first thing in a test script, which re-runs the
script in a network namespace of its own (loopback only), where 465 is free
and nothing else on the machine sees the daemon. Without one, `ports` has no
"implicit_tls". Starting the daemon needs root.

Every delivered copy lands in one Maildir; exim adds "Envelope-to" (the
recipient of that copy) and "Return-path" (the envelope sender).

    with EximServer(pki) as exim:
        mark = exim.log_mark()
        ... deliver to 127.0.0.1:exim.ports["cram"] as USER / PASSWORD ...
        exim.wait_session_end(mark)
        exim.arrivals(mark), exim.messages(), exim.unexpected_log_lines(mark)

Run it with /usr/bin/python3 (as the other helpers).
"""

import atexit
import email
import email.policy
import os
import pwd
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

EXIM = "/usr/sbin/exim4"
EXIM_USER = "Debian-exim"
USER = "alice"
PASSWORD = "s3cret pa55!"  # a space and punctuation, nothing exim would expand
SIZE_LIMIT = 16 * 1024

_NETNS_MARK = "NORVEX_PRIVATE_NETWORK"


def enter_private_network():
    """Re-executes this script in a new network namespace with loopback up
    (returns only there), or returns at once when that is not possible."""
    if os.environ.get(_NETNS_MARK):
        if os.environ[_NETNS_MARK] == "1":
            subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
        return
    if os.geteuid() != 0 or shutil.which("unshare") is None or shutil.which("ip") is None:
        os.environ[_NETNS_MARK] = "0"
        return
    probe = subprocess.run(["unshare", "--net", "true"], capture_output=True)
    os.environ[_NETNS_MARK] = "1" if probe.returncode == 0 else "0"
    if probe.returncode == 0:
        sys.stdout.flush()
        sys.stderr.flush()
        os.execvp("unshare", ["unshare", "--net", "--", sys.executable, *sys.argv])


def in_private_network():
    return os.environ.get(_NETNS_MARK) == "1"


def exim_version():
    out = subprocess.run([EXIM, "-bV"], capture_output=True, text=True, check=True).stdout
    return re.match(r"Exim version (\S+)", out).group(1)


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# Advertised only once TLS is up ($tls_in_cipher set), and per port.
_AUTHENTICATORS = r"""
plain:
  driver = plaintext
  public_name = PLAIN
  server_prompts = :
  server_condition = ${if and {{eq{$auth2}{TEST_USER}}{eq{$auth3}{TEST_PASSWORD}}}}
  server_set_id = $auth2
  server_advertise_condition = ${if and {{def:tls_in_cipher}{inlist{$received_port}{PLAIN_PORTS}}}}

login:
  driver = plaintext
  public_name = LOGIN
  server_prompts = Username:: : Password::
  server_condition = ${if and {{eq{$auth1}{TEST_USER}}{eq{$auth2}{TEST_PASSWORD}}}}
  server_set_id = $auth1
  server_advertise_condition = ${if and {{def:tls_in_cipher}{inlist{$received_port}{LOGIN_PORTS}}}}

# The initial response "user=<mailbox>\x01auth=Bearer <token>\x01\x01" holds no
# NUL, so it all lands in $auth1. The token's line must say "<token> <expiry>
# <mailbox>" with an expiry still ahead. The file is read afresh each time:
# a lookup would keep the file it opened first for the whole connection, and
# a new token written since (the provider replaces the file) would be missed.
xoauth2:
  driver = plaintext
  public_name = XOAUTH2
  server_prompts = :
  server_condition = ${if and {\
    {match{$auth1}{\N^user=([^\x01]+)\x01auth=Bearer ([^\x01 ]+)\x01\x01$\N}}\
    {match{${readfile{TOKENS_FILE}}}{\N(?m)^\N${rxquote:$2}\N (\d+) \N${rxquote:$1}\N$\N}}\
    {>{$1}{$tod_epoch}}}}
  server_set_id = ${if match{$auth1}{\N^user=([^\x01]+)\x01\N}{$1}{}}
  server_advertise_condition = ${if and {{def:tls_in_cipher}{inlist{$received_port}{XOAUTH2_PORTS}}}}

cram_md5:
  driver = cram_md5
  public_name = CRAM-MD5
  server_secret = ${if eq{$auth1}{TEST_USER}{TEST_PASSWORD}fail}
  server_set_id = $auth1
  server_advertise_condition = ${if and {{def:tls_in_cipher}{inlist{$received_port}{CRAM_PORTS}}}}
"""


class EximServer:
    """The exim daemon; see the module text. `pki` is smtp_servers.Pki."""

    def __init__(self, pki):
        # A folder of its own under the system's temporary folder: the exim
        # user must be able to reach it, which a test's private folder forbids.
        self.dir = tempfile.mkdtemp(prefix="norvex-exim-")
        self.pki = pki
        self.ports = {name: _free_port() for name in
                      ("plain", "plain_auth", "login_only", "cram", "wrong_name", "xoauth2",
                       "size_limit", "refuse_big")}
        if in_private_network():
            self.ports["implicit_tls"] = 465
        self.maildir = os.path.join(self.dir, "mail")
        self.log_dir = os.path.join(self.dir, "log")
        # Readable by the exim user: the identity provider writes its tokens here.
        self.oauth_dir = os.path.join(self.dir, "oauth")
        self.tokens_file = os.path.join(self.oauth_dir, "idp-tokens.txt")
        self.proc = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    # --- Life ----------------------------------------------------------------

    def start(self):
        # As root, "-C" with a file outside exim's trusted list is honoured,
        # but exim runs as its own user once the ports are bound, and the
        # re-exec for each delivery loses root for good ("exim user lost
        # privilege for using -C option"). So everything the daemon and its
        # deliveries touch belongs to the exim user, and the Maildir is
        # written as that user. (Others may not start a daemon at all.)
        owner = pwd.getpwnam(EXIM_USER)
        os.chmod(self.dir, 0o755)  # the exim user reads the configuration
        private = os.path.join(self.dir, "private")
        for d in (private, os.path.join(self.dir, "spool"), self.log_dir, self.maildir,
                  self.oauth_dir):
            os.makedirs(d, exist_ok=True)
        for which in ("good", "wrong-name"):
            for src, ext in zip(self.pki.cert_pair(which), (".pem", ".key")):
                shutil.copyfile(src, os.path.join(private, which + ext))
        for root, dirs, files in os.walk(self.dir):
            for name in dirs + files:
                path = os.path.join(root, name)
                if path != self.config_file():
                    os.chown(path, owner.pw_uid, owner.pw_gid)
        os.chmod(private, 0o700)

        with open(self.config_file(), "w", encoding="utf-8") as f:
            f.write(self._config(owner.pw_name))
        os.chmod(self.config_file(), 0o644)  # exim refuses a writable configuration

        with open(os.path.join(self.dir, "stderr"), "wb") as stderr:
            self.proc = subprocess.Popen([EXIM, "-C", self.config_file(), "-bdf"],
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=stderr, start_new_session=True)
        atexit.register(self.stop)
        deadline = time.monotonic() + 30
        while not any("daemon started" in line for line in self._main_log()):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                why = "\n".join([self._text("stderr"), *self._main_log(), *self._log("panic")])
                self.stop()
                raise RuntimeError("exim did not start: " + why)
            time.sleep(0.02)
        return self

    def stop(self):
        """Stops the daemon and whatever it forked (its own process group)."""
        if self.proc is None:
            return
        pgid = self.proc.pid
        self.proc.terminate()
        try:
            self.proc.wait(20)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(pgid, signal.SIGKILL)  # a hung daemon, deliveries still running
            self.proc.wait()
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:  # until the last one is gone
                os.killpg(pgid, 0)
                time.sleep(0.02)
        except ProcessLookupError:
            pass
        self.proc.wait()
        self.proc = None
        shutil.rmtree(self.dir, ignore_errors=True)

    def config_file(self):
        return os.path.join(self.dir, "exim.conf")

    def _config(self, user):
        p = self.ports
        plain_ports = [p["plain_auth"], p["cram"], p["wrong_name"]]
        login_ports = plain_ports + [p["login_only"]]
        tls_on_connect = []
        if "implicit_tls" in p:
            plain_ports.append(p["implicit_tls"])
            login_ports.append(p["implicit_tls"])
            tls_on_connect.append(p["implicit_tls"])
        cert = os.path.join(self.dir, "private")

        def cert_file(ext):
            return (f"${{if eq{{$received_port}}{{{p['wrong_name']}}}"
                    f"{{{cert}/wrong-name{ext}}}{{{cert}/good{ext}}}}}")

        return f"""# Written by the tests; one daemon for every case of a test script.
TEST_USER = {USER}
TEST_PASSWORD = {PASSWORD}
PLAIN_PORTS = {":".join(map(str, plain_ports))}
LOGIN_PORTS = {":".join(map(str, login_ports))}
CRAM_PORTS = {p["cram"]}
XOAUTH2_PORTS = {p["xoauth2"]}
TOKENS_FILE = {self.tokens_file}

exim_path = {EXIM}
primary_hostname = mail.example.test
keep_environment =
spool_directory = {self.dir}/spool
log_file_path = {self.log_dir}/%slog
pid_file_path = {self.dir}/exim.pid
log_selector = +smtp_connection +smtp_syntax_error +smtp_protocol_error \\
  +smtp_incomplete_transaction +incoming_port +received_recipients +tls_peerdn
local_interfaces = 127.0.0.1
daemon_smtp_ports = {" : ".join(map(str, p.values()))}
{"tls_on_connect_ports = " + " : ".join(map(str, tls_on_connect)) if tls_on_connect else ""}
tls_advertise_hosts = ${{if eq{{$received_port}}{{{p["plain"]}}}{{}}{{*}}}}
tls_certificate = {cert_file(".pem")}
tls_privatekey = {cert_file(".key")}
acl_smtp_rcpt = check_rcpt
acl_smtp_data = check_data
message_size_limit = ${{if eq{{$received_port}}{{{p["size_limit"]}}}{{{SIZE_LIMIT}}}{{0}}}}
queue_run_max = 0

begin acl

check_rcpt:
  accept condition = ${{if inlist{{$received_port}}{{{p["plain"]}:{p["size_limit"]}:{p["refuse_big"]}}}}}
  accept authenticated = *
  deny   message = authentication required

check_data:
  deny   condition = ${{if and{{{{eq{{$received_port}}{{{p["refuse_big"]}}}}}{{>{{$message_size}}{{{SIZE_LIMIT}}}}}}}}}
         message = 552 5.3.4 Message too big for this server
  accept

begin routers

everyone:
  driver = accept
  transport = maildir

begin transports

maildir:
  driver = appendfile
  directory = {self.maildir}
  maildir_format
  user = {user}
  envelope_to_add
  return_path_add

begin retry

* * F,1h,10m

begin authenticators
{_AUTHENTICATORS}"""

    # --- Log -----------------------------------------------------------------

    def _text(self, name):
        try:
            with open(os.path.join(self.dir, name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def _log(self, which):
        """The entries of one log (main, reject, panic): continuation lines
        joined to their entry, the date and time taken off."""
        entries = []
        for line in self._text(os.path.join("log", which + "log")).splitlines():
            if line.startswith((" ", "\t")) and entries:
                entries[-1] += "\n" + line
            else:
                entries.append(re.sub(r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d ", "", line))
        return entries

    def _main_log(self):
        return self._log("main")

    def log_mark(self):
        """A point in the logs; the other calls look at what came after it."""
        return {w: len(self._log(w)) for w in ("main", "reject", "panic")}

    def log_since(self, mark):
        return [e for w, n in mark.items() for e in self._log(w)[n:]]

    def wait_session_end(self, mark, sessions=1, timeout=60):
        """Waits until `sessions` SMTP connections opened after `mark` have
        ended and every message they brought has been delivered."""
        deadline = time.monotonic() + timeout
        while True:
            lines = self._main_log()[mark["main"]:]
            ended = sum(bool(re.search(r"^SMTP connection from .* (closed|lost)|"
                                       r"^TLS error on connection", e)) for e in lines)
            received = [m.group(1) for m in (re.match(r"^(\S+) <= ", e) for e in lines) if m]
            completed = {m.group(1) for m in (re.match(r"^(\S+) Completed", e) for e in lines)
                         if m}
            if ended >= sessions and all(r in completed for r in received):
                return lines
            if time.monotonic() > deadline:
                raise AssertionError("exim session did not end:\n" + "\n".join(lines))
            time.sleep(0.02)

    def arrivals(self, mark):
        """Each message received after `mark`: its "<=" entry's fields
        (id, sender, P=protocol, X=TLS, A=authenticator:user, ...)."""
        out = []
        for e in self._main_log()[mark["main"]:]:
            m = re.match(r"^(\S+) <= (\S+) (.*)$", e)
            if m:
                fields = dict(re.findall(r"(?:^| )([A-Z]+)=(\S+)", m.group(3)))
                out.append(dict(fields, id=m.group(1), sender=m.group(2)))
        return out

    # What a clean session leaves in the logs; anything else (a syntax or
    # protocol error, a synchronization error, a complaint about the message,
    # a lost connection) is a finding.
    CLEAN = [
        r"SMTP connection from \S* ?\[127\.0\.0\.1\]:\d+ \(TCP/IP connection count = \d+\)",
        r"\S+ <= .*",
        r"\S+ => .*",
        r"\S+ Completed",
        r"exim user lost privilege for using -C option",
        r"SMTP connection from .*\[127\.0\.0\.1\]:\d+ closed by QUIT",
    ]

    def unexpected_log_lines(self, mark, also_clean=()):
        """The log entries after `mark` that a clean session does not write."""
        allowed = [re.compile(p) for p in [*self.CLEAN, *also_clean]]
        return [e for e in self.log_since(mark)
                if not any(p.fullmatch(e) for p in allowed)]

    # --- Mail ----------------------------------------------------------------

    def messages(self):
        """Every delivered copy, oldest first, as (raw bytes, EmailMessage)."""
        new = os.path.join(self.maildir, "new")
        if not os.path.isdir(new):
            return []
        out = []
        for path in sorted((os.path.join(new, n) for n in os.listdir(new)),
                           key=lambda path: os.stat(path).st_mtime_ns):
            with open(path, "rb") as f:
                raw = f.read()
            out.append((raw, email.message_from_bytes(raw, policy=email.policy.default)))
        return out

    def clear_mail(self):
        new = os.path.join(self.maildir, "new")
        for name in os.listdir(new) if os.path.isdir(new) else []:
            os.remove(os.path.join(new, name))
