"""Shared parts of the test-mail tests (Linux and Wine): the configuration
file, the console lines, and the received message taken apart."""

import datetime
import email.utils
import json
import os
import re
import socket

INFO = b"\x1b[32m[INFO ]\x1b[0m "
ERROR = b"\x1b[31m[ERROR]\x1b[0m "


def write_config(conf_dir, mails=(), sender="", host="", port=None, username=None,
                 password=None, helo=None, oauth2=None, powershell=False):
    """corvane.toml with the given values; None leaves a key out. `oauth2`:
    the keys of [smtp.oauth2] as a dict. `powershell`: as PowerShell 5.1's
    Out-File writes it (UTF-16LE with its byte-order mark, CR LF line ends)
    instead of UTF-8 with LF."""
    os.makedirs(conf_dir, exist_ok=True)

    def text(value):  # a TOML basic string; JSON's escapes are TOML's
        return json.dumps(value, ensure_ascii=False)

    lines = ['[event]', 'severity = "INFO"', '', '[receivers]',
             "mails = [" + ", ".join(text(m) for m in mails) + "]", '',
             '[smtp.settings]', f'from = {text(sender)}', f'host = {text(host)}']
    if port is not None:
        lines.append(f"port = {port}")
    if helo is not None:
        lines.append(f"helo = {text(helo)}")
    lines += ['', '[smtp.auth]']
    if username is not None:
        lines.append(f"username = {text(username)}")
    if password is not None:
        lines.append(f"password = {text(password)}")
    if oauth2 is not None:
        lines += ['', '[smtp.oauth2]'] + [f"{k} = {text(v)}" for k, v in oauth2.items()]
    if powershell:
        with open(os.path.join(conf_dir, "corvane.toml"), "wb") as f:
            f.write(b"\xff\xfe" + ("\r\n".join(lines) + "\r\n").encode("utf-16-le"))
        return
    with open(os.path.join(conf_dir, "corvane.toml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def short_host_name():
    return socket.gethostname().split(".")[0]


def recipients_text(mails):
    return ("[" + " ".join(mails) + "]").encode()


def split_message(testcase, data):
    """(fields, body) of a received message: fields a list of (name, value)
    with continuation lines joined as sent, body the raw bytes after the
    empty line. Checks that every header line ends with CR LF."""
    head, sep, body = data.partition(b"\r\n\r\n")
    testcase.assertEqual(sep, b"\r\n\r\n", data)
    fields = []
    for line in (head + b"\r\n").split(b"\r\n")[:-1]:
        testcase.assertNotIn(b"\n", line)
        testcase.assertNotIn(b"\r", line)
        if line.startswith(b" "):
            name, value = fields[-1]
            fields[-1] = (name, value + b"\r\n" + line)
        else:
            name, colon, value = line.partition(b":")
            testcase.assertEqual(colon, b":", line)
            fields.append((name.decode(), value[1:] if value.startswith(b" ") else value))
    return fields, body


def unfold(value):
    """A folded field value as it was before folding put a line end in place
    of a space."""
    return value.replace(b"\r\n ", b" ")


DATE = re.compile(rb"^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep"
                  rb"|Oct|Nov|Dec) \d{4} \d\d:\d\d:\d\d [+-]\d{4}$")


_ATEXT = rb"[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+"
_DOT_ATOM = _ATEXT + rb"(?:\." + _ATEXT + rb")*"
# A msg-id without obsolete, quoted or literal forms.
MSG_ID = re.compile(rb"^<" + _DOT_ATOM + rb"@" + _DOT_ATOM + rb">$")


def check_message_id(testcase, data, kind, domain):
    """The one Message-ID of a received message: a plain msg-id whose left
    side starts with `kind` ("test" or "report") and whose right side is
    `domain`; and its Auto-Submitted field. Returns the Message-ID."""
    fields, _ = split_message(testcase, data)
    ids = [value for name, value in fields if name.lower() == "message-id"]
    testcase.assertEqual(len(ids), 1, ids)
    testcase.assertRegex(ids[0], MSG_ID)
    testcase.assertTrue(ids[0].startswith(b"<" + kind.encode() + b"."), ids[0])
    testcase.assertTrue(ids[0].endswith(b"@" + domain.encode() + b">"), ids[0])
    auto = [value for name, value in fields if name.lower() == "auto-submitted"]
    testcase.assertEqual(auto, [b"auto-generated"])
    return ids[0]


def check_test_message(testcase, data, sender, to_values, host, utc_offset=None):
    """The whole test mail, octet for octet apart from the field order and
    the date's value."""
    fields, body = split_message(testcase, data)
    names = [name for name, _ in fields]
    testcase.assertEqual(sorted(names), sorted(["Mime-Version", "Date", "Message-ID", "From", "To",
                                                "Subject", "Auto-Submitted", "Content-Type",
                                                "Content-Transfer-Encoding"]))
    values = dict(fields)
    testcase.assertEqual(values["Mime-Version"], b"1.0")
    testcase.assertRegex(values["Date"], DATE)
    sent = email.utils.parsedate_to_datetime(values["Date"].decode())
    now = datetime.datetime.now(datetime.timezone.utc)
    testcase.assertLess(abs((now - sent).total_seconds()), 3600, values["Date"])
    if utc_offset is not None:
        testcase.assertTrue(values["Date"].endswith(utc_offset.encode()), values["Date"])
    testcase.assertEqual(values["From"], sender.encode())
    testcase.assertEqual(unfold(values["To"]), to_values)
    testcase.assertEqual(unfold(values["Subject"]),
                         f"Test Mail from Trevalon Server({host})".encode())
    testcase.assertEqual(values["Content-Type"], b"text/plain; charset=UTF-8")
    testcase.assertEqual(values["Content-Transfer-Encoding"], b"quoted-printable")
    testcase.assertEqual(body, f"This is test mail from Trevalon server({host})\r\n".encode())
    sender_domain = email.utils.parseaddr(sender)[1].rpartition("@")[2]
    check_message_id(testcase, data, "test", sender_domain)
