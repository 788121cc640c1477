#!/usr/bin/env bash
# Service-mode figures of the built executables:
#   - resident memory while idle (before the first tick and after a poll);
#   - CPU time and context switches between two ticks (the goal: none);
#   - exit latency after SIGINT / SIGTERM while waiting for a tick;
#   - one poll of 10,000 events end to end against a local SMTP server;
#   - resident memory of the Windows .exe in service mode under Wine.
# Usage: bench/service_metrics.sh [--no-wine]   (after scripts/build)
# Takes about three minutes: the polling period is a fixed 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
exec /usr/bin/python3 - "$PWD" "$@" <<'PY'
import json, os, shutil, signal, subprocess, sys, tempfile, time

repo = sys.argv[1]
wine = "--no-wine" not in sys.argv[2:]
sys.path.insert(0, os.path.join(repo, "tests", "pylib"))
import mail_checks, service_runs, smtp_servers  # noqa: E402

EXE = os.path.join(repo, "build", "linux", "norvex_mail_notification")
WIN_EXE = os.path.join(repo, "build", "windows", "norvex_mail_notification.exe")


def status(pid):
    """VmRSS and VmHWM (KiB) of a process."""
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            k, _, v = line.partition(":")
            if k in ("VmRSS", "VmHWM"):
                out[k] = int(v.split()[0])
    return out


def rollup(pid):
    """Pss and private (not shared) resident KiB from smaps_rollup."""
    out = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            k, _, v = line.partition(":")
            if k in ("Pss", "Private_Clean", "Private_Dirty", "Anonymous"):
                out[k] = int(v.split()[0])
    return out


def activity(pid):
    """(CPU ticks, voluntary + involuntary context switches) summed over threads."""
    cpu = switches = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{tid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        cpu += int(fields[11]) + int(fields[12])  # utime, stime
        with open(f"/proc/{pid}/task/{tid}/status") as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    return cpu, switches


def notifier(tmp, events, port):
    controller = service_runs.ControllerLog(os.path.join(tmp, "controller"))
    controller.events = events
    controller._write()
    n = service_runs.LinuxNotifier(EXE, os.path.join(tmp, "home"), controller)
    mail_checks.write_config(n.conf, mails=["admin@example.com"], sender="raid@example.com",
                             host="127.0.0.1", port=port)
    return controller, n


def events(count):
    return [{"Id": i, "Epoch": 1700000000 + i, "Severity": "INFO", "Component": "VirtualDisk",
             "ComponentId": i % 8, "Detail": f"Consistency check completed on virtual disk {i % 8}"}
            for i in range(1, count + 1)]


def wait_job(n):
    service_runs.wait_until(lambda: any(m.startswith("Update last modified time")
                                        for m in n.log()), 30, "the polling job")


tmp = tempfile.mkdtemp(prefix="norvex-bench-")
try:
    # Idle, wake-ups between ticks, then one poll of 10,000 events.
    with smtp_servers.SmtpServer(os.path.join(tmp, "mail")) as server:
        controller, n = notifier(os.path.join(tmp, "a"), events(10000), server.port)
        start = time.monotonic()
        n.start()
        pid = n.proc.pid
        wait_job(n)
        time.sleep(2)
        idle = status(pid)
        idle_detail = rollup(pid)
        a0 = activity(pid)
        time.sleep(20)  # well inside the first period
        a1 = activity(pid)
        print(f"linux idle before the first tick: VmRSS {idle['VmRSS']} KiB, "
              f"Pss {idle_detail['Pss']} KiB, anonymous {idle_detail['Anonymous']} KiB "
              "(the rest of VmRSS is clean pages of shared libraries)")
        print(f"linux between ticks (20 s): CPU {a1[0] - a0[0]} ticks, "
              f"context switches {a1[1] - a0[1]}")
        msgs = server.wait_for_messages(1, timeout=60)
        started = os.path.getmtime(os.path.join(controller.folder, "started"))
        received = os.path.getmtime(os.path.join(server.maildir, "0001.json"))
        time.sleep(1)
        after = status(pid)
        print(f"linux one poll of 10,000 events: {1000 * (received - started):.0f} ms from the "
              f"tool's start to the stored mail ({len(msgs[0]['data']) // 1024} KiB message)")
        print(f"linux after that poll: VmRSS {after['VmRSS']} KiB, peak VmHWM {after['VmHWM']} KiB")
        a2 = activity(pid)
        time.sleep(20)
        a3 = activity(pid)
        print(f"linux between ticks after a poll (20 s): CPU {a3[0] - a2[0]} ticks, "
              f"context switches {a3[1] - a2[1]}")
        n.stop(signal.SIGINT)
        n.kill()

    # Exit latency while waiting for a tick.
    for number in (signal.SIGINT, signal.SIGTERM):
        lat = []
        for i in range(5):
            _, n = notifier(os.path.join(tmp, f"l{number}{i}"), events(3), 25)
            n.start()
            wait_job(n)
            t0 = time.monotonic()
            n.signal(number)
            n.wait(30)
            lat.append(1000 * (time.monotonic() - t0))
            n.kill()
        print(f"linux exit after {signal.Signals(number).name}: "
              f"median {sorted(lat)[2]:.1f} ms, max {max(lat):.1f} ms (5 runs)")

    if wine and os.path.exists(WIN_EXE):
        prefix = os.path.join(tmp, "prefix")
        script = os.path.join(repo, "tests", "wine", "prefix")
        subprocess.run([script, "setup", prefix], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        trevalon = os.path.join(prefix, "drive_c", "Program Files", "Trevalon")
        os.makedirs(os.path.join(trevalon, "logs"))
        mail_checks.write_config(os.path.join(trevalon, "conf"), mails=["a@example.com"],
                                 host="127.0.0.1", port=25)
        p = subprocess.Popen(["wine", WIN_EXE, "--service"], env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        log = os.path.join(trevalon, "logs", "norvex_mail_notification.log")
        service_runs.wait_until(lambda: any(m.startswith("Update last modified time")
                                            for m in service_runs.log_messages(log)), 60, "job")
        time.sleep(2)
        print(f"wine idle before the first tick: VmRSS {status(p.pid)['VmRSS']} KiB "
              "(the whole Wine process)")
        a0 = activity(p.pid)
        time.sleep(20)
        a1 = activity(p.pid)
        print(f"wine between ticks (20 s): CPU {a1[0] - a0[0]} ticks, "
              f"context switches {a1[1] - a0[1]}")
        t0 = time.monotonic()
        p.send_signal(signal.SIGINT)
        p.wait(30)
        print(f"wine exit after Ctrl+C: {1000 * (time.monotonic() - t0):.0f} ms")
        subprocess.run([script, "cleanup", prefix], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
finally:
    shutil.rmtree(tmp, ignore_errors=True)
PY
