"""Chaos run of service mode: the notifier's real service road with a short
polling period (tests/chaos/chaos_service.cpp), under a flapping SMTP server,
a flapping controller tool, new events over time, SIGKILL at random and right
after the server's 250 to the message, SIGTERM and restarts.

At the end, after a calm spell with a healthy server and tool, it checks:
every listed event mailed at least once; no mailed line that was never
listed; every duplicate explained by a kill that came after the server's 250
and before the progress file moved on; the progress file valid at every
restart. It prints the counts and exits non-zero on a broken invariant.

    chaos.py [SECONDS] [--seed N]
Needs NORVEX_CHAOS_EXE (the chaos_service executable) and NORVEX_SOURCE_DIR.
"""

import argparse
import collections
import json
import os
import random
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.environ["NORVEX_SOURCE_DIR"], "tests", "pylib"))
import mail_checks  # noqa: E402
import service_runs  # noqa: E402

PERIOD_MS = 200
SMTP_MODES = ("accept", "refuse_mail", "refuse_rcpt", "refuse_data", "close_after_354",
              "close_mid_message", "stall", "down")
TOOL_MODES = ("ok", "fail", "garbage", "truncated", "hang")
HANG_SECONDS = 3       # well within the tool's bound and the stop grace
STALL_SECONDS = 3      # well within the SMTP reply timeouts
STOP_LIMIT = 60        # the stop grace is 30 s
CALM_LIMIT = 180       # for everything pending to drain at the end


class ChaosSmtp:
    """A scripted SMTP server on loopback whose behaviour the driver flips.
    Accepted messages are kept with the time their 250 went out."""

    def __init__(self):
        self.mode = "accept"
        self.kill_after_250 = None  # a callable, armed for the next accepted message
        self.lock = threading.Lock()
        self.accepted = []  # (time of the 250, message bytes)
        self.sessions = collections.Counter()
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        self.port = probe.getsockname()[1]
        probe.close()
        self.listener = None
        self.running = True
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def close(self):
        self.running = False
        self.thread.join()
        if self.listener:
            self.listener.close()

    def _serve(self):
        while self.running:
            if self.mode == "down":
                if self.listener:
                    self.listener.close()
                    self.listener = None
                time.sleep(0.05)
                continue
            if not self.listener:
                listener = socket.socket()
                listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                try:
                    listener.bind(("127.0.0.1", self.port))
                except OSError:  # taken meanwhile by another program: still down
                    listener.close()
                    time.sleep(0.1)
                    continue
                listener.listen(16)
                self.listener = listener
            if select.select([self.listener], [], [], 0.05)[0]:
                conn, _ = self.listener.accept()
                mode = self.mode
                if mode == "down":  # went down just now: the connection drops
                    conn.close()
                    self.sessions["down (dropped)"] += 1
                    continue
                self.sessions[mode] += 1
                threading.Thread(target=self._session, args=(conn, mode), daemon=True).start()

    def _session(self, conn, mode):
        try:
            conn.settimeout(30)
            self._dialogue(conn, conn.makefile("rb"), mode)
        except OSError:
            pass  # the notifier went away (killed, or gave up)
        finally:
            conn.close()

    def _dialogue(self, conn, rfile, mode):
        if mode == "stall":
            time.sleep(STALL_SECONDS)
        conn.sendall(b"220 chaos ESMTP\r\n")
        while True:
            line = rfile.readline()
            if not line:
                return
            verb = line[:4].upper()
            if verb in (b"EHLO", b"HELO"):
                reply = b"250 chaos\r\n"
            elif verb == b"MAIL":
                reply = b"550 5.7.1 sender refused\r\n" if mode == "refuse_mail" else b"250 OK\r\n"
            elif verb == b"RCPT":
                reply = b"451 4.3.0 try later\r\n" if mode == "refuse_rcpt" else b"250 OK\r\n"
            elif verb == b"DATA":
                if mode == "refuse_data":
                    reply = b"554 5.3.0 no data today\r\n"
                else:
                    conn.sendall(b"354 go ahead\r\n")
                    if mode == "close_after_354":
                        return
                    if not self._message(conn, rfile, mode):
                        return
                    continue
            elif verb == b"QUIT":
                conn.sendall(b"221 bye\r\n")
                return
            elif verb in (b"RSET", b"NOOP"):
                reply = b"250 OK\r\n"
            else:
                reply = b"500 5.5.1 unknown command\r\n"
            conn.sendall(reply)

    def _message(self, conn, rfile, mode):
        lines = []
        while True:
            line = rfile.readline()
            if not line:
                return False
            if line == b".\r\n":
                break
            lines.append(line[1:] if line.startswith(b".") else line)
            if mode == "close_mid_message" and len(lines) == 5:
                return False
        # Under the lock, so that a disarm by the driver leaves no kill in flight.
        with self.lock:
            self.accepted.append((time.monotonic(), b"".join(lines)))
            kill, self.kill_after_250 = self.kill_after_250, None
            conn.sendall(b"250 2.0.0 queued\r\n")
            if kill:
                kill()
        return True

    def disarm(self):
        with self.lock:
            self.kill_after_250 = None


class Tool:
    """The controller stand-in: prints the listed events, or fails as told.
    Each run appends its mode to a file, for the counts."""

    def __init__(self, controller, bin_dir):
        self.dir = controller.folder
        self.mode_file = os.path.join(self.dir, "mode")
        self.runs_file = os.path.join(self.dir, "tool_runs")
        os.makedirs(bin_dir, exist_ok=True)
        path = os.path.join(bin_dir, "norvexctl")
        events = controller.events_file
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"""#!/bin/sh
mode=$(cat '{self.mode_file}' 2>/dev/null || echo ok)
echo "$mode" >> '{self.runs_file}'
case "$mode" in
  fail) echo "controller not found" >&2; exit 3 ;;
  garbage) head -c 300 /dev/urandom; exit 0 ;;
  truncated) size=$(wc -c < '{events}'); head -c $((size * 2 / 3)) '{events}'; exit 0 ;;
  hang) sleep {HANG_SECONDS} ;;
esac
cat '{events}'
""")
        os.chmod(path, 0o755)
        self.set("ok")

    def set(self, mode):
        tmp = self.mode_file + ".tmp"
        with open(tmp, "w") as f:
            f.write(mode + "\n")
        os.replace(tmp, self.mode_file)

    def runs(self):
        try:
            with open(self.runs_file) as f:
                return collections.Counter(f.read().split())
        except FileNotFoundError:
            return collections.Counter()


class Notifier:
    def __init__(self, exe, home, bin_dir):
        self.exe = exe
        self.home = home
        self.conf = os.path.join(home, "conf")
        self.progress_file = os.path.join(self.conf, "latest_event_id")
        self.log_file = os.path.join(home, "logs", "norvex_mail_notification.log")
        os.makedirs(self.conf, exist_ok=True)
        os.makedirs(os.path.join(home, "logs"), exist_ok=True)
        self.env = dict(os.environ, TREVALON_HOME=home,
                        PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
        self.proc = None
        self.starts = 0

    def start(self):
        self.starts += 1
        try:
            self.log_offset = os.path.getsize(self.log_file)
        except FileNotFoundError:
            self.log_offset = 0
        # Each run's stderr is kept for a failure's report (sanitizer builds).
        with open(os.path.join(self.home, f"stderr{self.starts}"), "wb") as err:
            self.proc = subprocess.Popen([self.exe, str(PERIOD_MS)], env=self.env,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=err)

    def started_up(self):
        """Whether this run has written its first log line, which comes after
        the stop signals are routed to the notifier."""
        try:
            with open(self.log_file, "rb") as f:
                f.seek(self.log_offset)
                return b"Trevalon Mail Notification Start" in f.read()
        except FileNotFoundError:
            return False

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def progress(self):
        """The progress file's id, checked valid; 0 when there is none yet."""
        try:
            with open(self.progress_file, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return 0
        value = json.loads(data)  # raises on an unreadable file
        if (not isinstance(value, dict) or set(value) - {"Epoch"} != {"MdEventId", "EventId"}
                or not all(type(v) is int for v in value.values())):
            raise AssertionError(f"progress file not as written: {data!r}")
        return value["EventId"]


class Chaos:
    def __init__(self, seconds, seed):
        self.seconds = seconds
        self.rng = random.Random(seed)
        self.tmp = tempfile.mkdtemp(prefix="norvex-chaos-")
        self.controller = service_runs.ControllerLog(os.path.join(self.tmp, "controller"))
        bin_dir = os.path.join(self.tmp, "bin")
        self.tool = Tool(self.controller, bin_dir)
        self.smtp = ChaosSmtp()
        self.notifier = Notifier(os.environ["NORVEX_CHAOS_EXE"], os.path.join(self.tmp, "home"),
                                 bin_dir)
        mail_checks.write_config(self.notifier.conf, mails=["admin@example.com"],
                                 sender="raid@example.com", host="127.0.0.1",
                                 port=self.smtp.port)
        self.counts = collections.Counter()
        self.smtp_spells = collections.Counter()  # times each SMTP mode was set
        # Per event id: how many kills came after a 250 to a message holding
        # it and before the progress file moved past it.
        self.explained = collections.Counter()
        self.killed_by_server = threading.Event()
        self.stopped_by_us = False  # a kill or stop the next check restarts from
        self.last_progress = 0  # as read at the last start
        self.errors = []

    # --- actions ---------------------------------------------------------

    def add_events(self):
        for _ in range(self.rng.randint(1, 3)):
            n = len(self.controller.events) + 1
            self.controller.add(f"Chaos event {n}")
        self.counts["events added"] = len(self.controller.events)

    def disarm(self):
        """No kill by the server from here on; one it made is dealt with now.
        True when the run is still the one the caller meant to act on."""
        self.smtp.disarm()
        if self.killed_by_server.is_set():
            self.check_alive()
            return False
        return True

    def kill_now(self, why):
        if self.disarm() and self.notifier.alive():
            self.notifier.proc.send_signal(signal.SIGKILL)
            self.notifier.proc.wait()
            self.counts[f"SIGKILL {why}"] += 1
            self.after_kill()
            self.stopped_by_us = True

    def arm_kill_after_250(self):
        def kill():
            proc = self.notifier.proc
            if proc and proc.poll() is None:
                proc.send_signal(signal.SIGKILL)
                self.killed_by_server.set()
        self.smtp.kill_after_250 = kill

    def after_kill(self):
        """With the process dead: the events of accepted messages past the
        progress file were mailed and not recorded; one more mail of each is
        explained by this kill."""
        progress = self.notifier.progress()
        with self.smtp.lock:
            accepted = list(self.smtp.accepted)
        unrecorded = {i for _, data in accepted for i in self.ids(data) if i > progress}
        for i in unrecorded:
            self.explained[i] += 1

    def terminate(self):
        if self.disarm() and self.notifier.alive():
            self.notifier.proc.send_signal(signal.SIGTERM)
            try:
                status = self.notifier.proc.wait(STOP_LIMIT)
            except subprocess.TimeoutExpired:
                self.errors.append("SIGTERM did not end the run in time")
                self.notifier.proc.kill()
                self.notifier.proc.wait()
                self.after_kill()
                self.stopped_by_us = True
                return
            self.counts["SIGTERM"] += 1
            self.stopped_by_us = True
            if status == -signal.SIGTERM and not self.notifier.started_up():
                # Before the stop signals are routed, SIGTERM ends the process
                # as it does any program; nothing had been done yet.
                self.counts["SIGTERM before start-up"] += 1
            elif status != 0:
                self.errors.append(f"SIGTERM: exit status {status}")

    def restart(self):
        progress = self.notifier.progress()  # valid at every start
        if progress < self.last_progress:
            self.errors.append(f"the progress went back from {self.last_progress} to {progress}")
        self.last_progress = progress
        self.notifier.start()
        self.counts["starts"] += 1

    def ids(self, data):
        out = []
        for detail in service_runs.reported_details(data):
            if not detail.startswith("Chaos event "):
                raise AssertionError(f"mailed a line never listed: {detail!r}")
            out.append(int(detail.split()[-1]))
        return out

    # --- the run ---------------------------------------------------------

    def run(self):
        self.add_events()
        self.restart()
        end = time.monotonic() + self.seconds
        while time.monotonic() < end:
            time.sleep(self.rng.uniform(0.2, 1.5))
            self.check_alive()
            action = self.rng.choices(
                ["smtp", "tool", "events", "kill", "kill250", "term", "calm"],
                weights=[6, 5, 4, 1, 1, 1, 2])[0]
            if action == "smtp":
                self.smtp.mode = self.rng.choice(SMTP_MODES)
                self.smtp_spells[self.smtp.mode] += 1
            elif action == "tool":
                self.tool.set(self.rng.choice(TOOL_MODES))
            elif action == "events":
                self.add_events()
            elif action == "kill":
                self.kill_now("at random")
                self.check_alive()
            elif action == "kill250":
                self.smtp.mode = "accept"
                self.tool.set("ok")
                self.arm_kill_after_250()
            elif action == "term":
                self.terminate()
                self.check_alive()
            else:
                self.smtp.mode = "accept"
                self.tool.set("ok")
        self.disarm()
        self.check_alive()
        # Calm: a healthy server and tool until everything listed has gone out.
        self.smtp.mode = "accept"
        self.tool.set("ok")
        last = len(self.controller.events)
        deadline = time.monotonic() + CALM_LIMIT
        while self.notifier.progress() != last and time.monotonic() < deadline:
            time.sleep(0.2)
            self.check_alive()
        self.terminate()
        self.notifier.progress()
        self.smtp.close()
        self.verify(last)

    def check_alive(self):
        if self.killed_by_server.is_set():
            self.killed_by_server.clear()
            self.notifier.proc.wait()
            self.counts["SIGKILL right after 250"] += 1
            self.after_kill()
            self.restart()
        elif self.stopped_by_us:
            self.stopped_by_us = False
            self.restart()
        elif not self.notifier.alive():
            self.errors.append(f"the notifier ended by itself: {self.notifier.proc.returncode}")
            self.restart()

    def verify(self, last):
        mailed = collections.Counter()
        for _, data in self.smtp.accepted:
            ids = self.ids(data)
            if not ids:
                self.errors.append(f"a report without events: {data[:200]!r}")
            mailed.update(ids)
        listed = set(range(1, last + 1))
        missing = sorted(listed - set(mailed))
        if missing:
            self.errors.append(f"events never mailed: {missing}")
        unknown = sorted(set(mailed) - listed)
        if unknown:
            self.errors.append(f"mailed ids never listed: {unknown}")
        duplicates = {i: n - 1 for i, n in mailed.items() if n > 1}
        unexplained = {i: d for i, d in duplicates.items() if d > self.explained[i]}
        if unexplained:
            self.errors.append(f"duplicates without a kill after the 250: {unexplained}")
        if self.notifier.progress() != last:
            self.errors.append(f"progress {self.notifier.progress()} after the calm, not {last}")

        tool_runs = self.tool.runs()
        print(f"chaos: {self.seconds} s, period {PERIOD_MS} ms")
        print(f"polls (tool runs): {sum(tool_runs.values())}  by mode: {dict(tool_runs)}")
        print(f"SMTP sessions by mode: {dict(self.smtp.sessions)}")
        print(f"SMTP modes set: {dict(self.smtp_spells)}")
        print(f"starts: {self.counts['starts']}  SIGTERM: {self.counts['SIGTERM']}  "
              f"SIGKILL at random: {self.counts['SIGKILL at random']}  "
              f"SIGKILL right after 250: {self.counts['SIGKILL right after 250']}  "
              f"(SIGTERM before start-up: {self.counts['SIGTERM before start-up']})")
        print(f"events: {last}  mails accepted: {len(self.smtp.accepted)}  "
              f"event lines mailed: {sum(mailed.values())}  "
              f"duplicates: {sum(duplicates.values())} "
              f"(explained: {sum(min(d, self.explained[i]) for i, d in duplicates.items())})")
        for e in self.errors:
            print("FAULT:", e)
        return not self.errors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("seconds", nargs="?", type=float, default=90)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", action="store_true", help="keep the run's folder")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 32)
    print(f"seed {seed}")
    chaos = Chaos(args.seconds, seed)
    try:
        chaos.run()
    finally:
        if chaos.notifier.alive():
            chaos.notifier.proc.kill()
            chaos.notifier.proc.wait()
        if args.keep or chaos.errors:
            print("run folder:", chaos.tmp)
        else:
            shutil.rmtree(chaos.tmp, ignore_errors=True)
    sys.exit(1 if chaos.errors else 0)


if __name__ == "__main__":
    main()
