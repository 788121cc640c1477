#!/usr/bin/env bash
# Soak: thousands of polls in one process with the product's steps, against a
# mail sink on loopback and the norvexctl simulator (a new event every few
# milliseconds, the newest 50 kept), sampling resident memory, heap in use,
# descriptors and threads. Prints the series; fails when any of them grows.
#   bench/soak.sh [--polls N] [--every K] [--period-ms P] [--fake-tool]
# Defaults: 3000 polls, a sample every 300, a 1 ms period (after scripts/build linux).
set -euo pipefail
cd "$(dirname "$0")/.."
soak=$PWD/build/linux/bench/soak
[ -x "$soak" ] || { echo "soak: build it first (scripts/build linux)" >&2; exit 2; }

home=$(mktemp -d)
sink=
cleanup() {
  [ -n "$sink" ] && kill "$sink" 2>/dev/null && wait "$sink" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 tools/mail_sink.py --port "$port" >/dev/null 2>&1 &
sink=$!
for _ in $(seq 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

mkdir -p "$home/conf" "$home/logs"
cat >"$home/conf/corvane.toml" <<TOML
[event]
severity = "info"

[receivers]
mails = ["admin@example.com", "ops@example.com"]

[smtp.settings]
from = "raid@example.com"
host = "127.0.0.1"
port = $port
TOML

export TREVALON_HOME=$home NORVEXCTL_STATE=$home/norvexctl.json NORVEXCTL_INTERVAL=0.005
export PATH=$PWD/tools:$PATH
norvexctl sim capacity 50 >/dev/null
"$soak" "$@"
