#!/usr/bin/env bash
# Decoding and selecting a 100,000-event list (about 19 MB of JSON), beside
# `jq -c '.Result[]'` on the same file in the same run. Targets: at most a
# quarter of jq's time, and a peak memory of at most twice the JSON's size.
# Formatting the report is not part of this (it is measured with the mail code).
#   RUNS=n      runs per measurement (median time, highest peak); default 5
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
command -v jq >/dev/null || { echo "events_vs_jq: jq is not installed" >&2; exit 1; }
[ -f build/linux/build.ninja ] || cmake -S . -B build/linux -G Ninja >/dev/null
cmake --build build/linux --target events_bench -j2 >/dev/null
bench=build/linux/bench/events_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
json=$work/events.json
"$bench" --generate "$json" 100000

/usr/bin/python3 - "$json" "$runs" "$bench" <<'PY'
import os, statistics, subprocess, sys

json, runs, bench = sys.argv[1], int(sys.argv[2]), sys.argv[3]

# Each run in a fresh interpreter, so the peak it reports is that run's alone.
ONE_RUN = r'''
import resource, subprocess, sys, time
start = time.perf_counter()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
elapsed = time.perf_counter() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
print(elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss)
'''

def measure(cmd):
    times, cpus, peak = [], [], 0
    for _ in range(runs):
        out = subprocess.run([sys.executable, "-c", ONE_RUN, *cmd], capture_output=True,
                             text=True, check=True).stdout.split()
        times.append(float(out[0]))
        cpus.append(float(out[1]))
        peak = max(peak, int(out[2]))
    return statistics.median(times) * 1000, statistics.median(cpus) * 1000, peak / 1024

size = os.path.getsize(json) / 2**20
rows = [
    ("jq -c '.Result[]'", ["jq", "-c", ".Result[]", json]),
    ("decode + select, file read", [bench, "--peak", json, "file"]),
    ("decode + select, through a tool run", [bench, "--peak", json, "tool"]),
]
results = [(name, *measure(cmd)) for name, cmd in rows]
jq_ms, jq_cpu = results[0][1], results[0][2]
print(f"event list: 100000 events, {size:.1f} MiB; {runs} runs each (median times, highest peak)")
print(f"{'':38} {'wall ms':>8} {'vs jq':>6} {'cpu ms':>8} {'vs jq':>6} {'peak MiB':>9} {'vs JSON':>8}")
for name, ms, cpu, mib in results:
    print(f"{name:38} {ms:8.1f} {ms / jq_ms:6.3f} {cpu:8.1f} {cpu / jq_cpu:6.3f} {mib:9.1f} "
          f"{mib / size:8.2f}")
ok = all(ms <= jq_ms / 4 and mib <= 2 * size for _, ms, _, mib in results[1:])
print(f"targets (time <= jq/4 = {jq_ms / 4:.1f} ms, peak <= {2 * size:.1f} MiB):",
      "met" if ok else "MISSED")
sys.exit(0 if ok else 1)
PY
