"""The real Linux executable when the network fails under a live SMTP
session: packets dropped before the connection, right after the greeting,
in the middle of the message text, and while a stop request waits for the
delivery. Each case runs in a network namespace of its own (loopback only),
where an nftables rule drops every packet on loopback while the fault lasts.

A failed delivery ends within the client's time limit for the step it was
in, is logged, and leaves the recorded progress alone; once the network is
back, the next poll mails the pending events, once, and the progress moves
on. A stop request ends a delivery stuck on a dead connection within the
stop's grace, with status 0 and the progress intact.

Packets dropped after the whole text went out would leave the client
waiting for the server's acceptance, up to 10 minutes: longer than this
script may take, so that moment is not among the cases."""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_case  # noqa: E402
import service_runs  # noqa: E402
import smtp_servers  # noqa: E402

NFT = shutil.which("nft")
RECORDED = b'{"MdEventId":-1,"EventId":1}'

# The client's time limits (smtp::Timeouts): a connection, a reply, a block of
# the message text; and the grace a stop request leaves the delivery.
CONNECT_LIMIT, REPLY_LIMIT, DATA_LIMIT, STOP_GRACE = 10, 300, 180, 30
# Room beyond a limit for the poll to begin and its end to be logged.
SLACK = 60

# Larger than what the kernel buffers hold for a connection (a few MB on
# loopback), so that the client is still writing when the packets stop.
LONG_DETAIL = 6 * 1024 * 1024

CLONE_NEWNET = 0x40000000


def enter_private_network():
    """Moves the calling thread into a network namespace of its own, with
    loopback up. The processes and sockets the thread makes from then on
    live there; the rest of the process stays where it was."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNET) != 0:
        raise OSError(ctypes.get_errno(), "unshare(CLONE_NEWNET)")
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)


def private_network_usable():
    """Whether this machine lets a test drop packets in a namespace of its own."""
    if os.geteuid() != 0 or not NFT or not shutil.which("unshare") or not shutil.which("ip"):
        return False
    probe = subprocess.run(["unshare", "--net", "--", NFT, "add", "table", "inet", "probe"],
                           capture_output=True)
    return probe.returncode == 0


def drop_packets():
    subprocess.run([NFT, "-f", "-"], check=True, text=True, input=(
        "table inet fault {\n"
        "  chain out { type filter hook output priority 0; oif lo drop; }\n"
        "}\n"))


def restore_packets():
    subprocess.run([NFT, "delete", "table", "inet", "fault"], check=True)


class Run:
    """One notifier with its own home, controller and mail server, in the
    calling thread's own network."""

    def __init__(self, tmp, name, hold=None, detail_size=0):
        enter_private_network()
        self.tmp = os.path.join(tmp, name)
        self.controller, self.notifier = service_case.install(self.tmp)
        self.server = smtp_servers.SmtpServer(os.path.join(self.tmp, "mail"), hold=hold).start()
        mail_checks.write_config(self.notifier.conf, mails=["admin@example.com"],
                                 sender="raid@example.com", host="127.0.0.1",
                                 port=self.server.port)
        padding = " " + "x" * detail_size if detail_size else ""
        self.details = ["Patrol read started", "Virtual disk 1 is degraded" + padding,
                        "Battery charge is low" + padding]
        self.controller.add(*self.details)
        with open(self.notifier.progress_file, "wb") as f:
            f.write(RECORDED)

    def failures(self):
        return [m for m in self.notifier.log() if m.startswith("Send Mail Failed: ")]

    def wait_failure(self, limit):
        """The logged failure of the delivery, which ends within `limit`."""
        return service_runs.wait_until(self.failures, limit + SLACK, "the failed delivery")[0]

    def hold_and_drop(self):
        """Waits for the server to hold the session, drops every packet from
        then on, and lets the server go on into the dead network."""
        if not self.server.held.wait(service_runs.POLL_LIMIT):
            raise AssertionError("the session did not reach its holding point")
        drop_packets()
        self.server.release()

    def close(self):
        self.notifier.kill()
        self.server.stop()


@unittest.skipUnless(private_network_usable(),
                     "needs root, unshare, ip and nft to drop packets in a network of its own")
class NetworkFaults(service_case.ServiceTestCase):
    """Each case has a Run of its own in the test's folder."""

    tmp_name = "network-faults"

    def recovers(self, run):
        """With the network back, the next poll mails the pending events once
        and records the newest; a stop then ends the notifier cleanly."""
        self.assertEqual(run.notifier.progress(), RECORDED)
        self.assertEqual(run.server.messages(), [])
        restore_packets()
        msgs = run.server.wait_for_messages(1, timeout=service_runs.POLL_LIMIT)
        self.assertEqual(len(msgs), 1)
        service_runs.wait_until(lambda: run.notifier.progress_id() == 3, 30, "the progress")
        # One more poll, which finds nothing new, and nothing after it.
        run.controller.wait_runs(len(run.controller.runs()) + 1)
        self.assertEqual(run.notifier.stop(signal.SIGTERM), 0)
        msgs = run.server.messages()
        self.assertEqual(len(msgs), 1)
        self.assertEqual(service_runs.reported_details(msgs[0]["data"]), run.details[1:])
        self.assertEqual(run.notifier.progress_id(), 3)

    def test_network_faults(self):
        """Every case at once: each waits for its time limit and for polls."""
        cases = {
            "unreachable server": self.unreachable_server,
            "stall after the greeting": self.stall_after_the_greeting,
            "drop in the message text": self.drop_in_the_message_text,
            "stop while stuck": self.stop_while_stuck,
        }
        self.assertEqual(service_runs.in_parallel(lambda name: cases[name](name), cases), [])

    def new_run(self, name, **kwargs):
        run = Run(self.tmp, name, **kwargs)
        self.addCleanup(run.close)
        return run

    def unreachable_server(self, name):
        """The SYN goes unanswered: the connection attempt times out."""
        run = self.new_run(name)
        drop_packets()
        run.notifier.start()
        failure = run.wait_failure(service_runs.POLL_LIMIT + CONNECT_LIMIT)
        self.assertEqual(failure, f"Send Mail Failed: dial tcp 127.0.0.1:{run.server.port}: "
                                  "i/o timeout")
        self.recovers(run)

    def dead_connection(self, name, hold, limit, operation, **options):
        """The server holds its session at `hold` and the packets stop: the
        client's `operation` fails with a time-out after its limit."""
        run = self.new_run(name, hold=hold, **options)
        run.notifier.start()
        run.hold_and_drop()
        failure = run.wait_failure(limit)
        self.assertRegex(failure, r"^Send Mail Failed: smtp: could not send email 1: " + operation +
                                  r" tcp 127\.0\.0\.1:\d+->127\.0\.0\.1:\d+: i/o timeout$")
        self.recovers(run)

    def stall_after_the_greeting(self, name):
        """The greeting came; the reply to EHLO never does."""
        self.dead_connection(name, "EHLO", REPLY_LIMIT, "read")

    def drop_in_the_message_text(self, name):
        """The packets stop after the 354, while the client writes the text."""
        self.dead_connection(name, "DATA", DATA_LIMIT, "write", detail_size=LONG_DETAIL)

    def stop_while_stuck(self, name):
        """A stop request while the message text cannot get through."""
        run = self.new_run(name, hold="DATA", detail_size=LONG_DETAIL)
        run.notifier.start()
        run.hold_and_drop()
        self.assertEqual(run.notifier.stop(signal.SIGTERM, timeout=STOP_GRACE + SLACK), 0)
        log = run.notifier.log()
        self.assertEqual(len(run.failures()), 1, log)
        self.assertIn(
            "Poll cut short by the stop request after 30s: unmailed events stay pending until "
            "the next start", log)
        self.assertEqual(run.notifier.progress(), RECORDED)
        # The next start mails what was left, once the network is back.
        run.notifier.start()
        self.recovers(run)


if __name__ == "__main__":
    unittest.main()
