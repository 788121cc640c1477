#!/usr/bin/python3
"""A local SMTP sink that prints every mail it receives.

Used by scripts/demo. Listens on 127.0.0.1 only, accepts any sender and
recipient, and shows each message with its quoted-printable body decoded.

    tools/mail_sink.py --port 2525 [--count-file FILE]
"""
import argparse
import email
import email.policy
import signal
import sys
import threading

from aiosmtpd.controller import Controller


class PrintingHandler:
    def __init__(self, count_file):
        self.count = 0
        self.count_file = count_file

    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        self.count += 1
        rule = "=" * 72
        body = msg.get_body(("plain",))
        text = body.get_content() if body is not None else msg.get_payload()
        out = [
            rule,
            f"Mail #{self.count} received",
            f"  Envelope: {envelope.mail_from} -> {', '.join(envelope.rcpt_tos)}",
            f"  Subject:  {msg['Subject']}",
            f"  Date:     {msg['Date']}",
            rule,
            text.rstrip("\n"),
            rule,
            "",
        ]
        sys.stdout.write("\n".join(out) + "\n")
        sys.stdout.flush()
        if self.count_file:
            with open(self.count_file, "w") as f:
                f.write(str(self.count))
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--count-file", help="file that holds the number of mails received")
    args = parser.parse_args()

    controller = Controller(PrintingHandler(args.count_file), hostname="127.0.0.1", port=args.port)
    controller.start()
    stop = threading.Event()
    for sig in (signal.SIGINT, signal.SIGTERM):
        signal.signal(sig, lambda *_: stop.set())
    stop.wait()
    controller.stop()


if __name__ == "__main__":
    main()
