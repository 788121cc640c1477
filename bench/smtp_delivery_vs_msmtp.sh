#!/usr/bin/env bash
# Delivers the same 5 MB message to the same local aiosmtpd server with
# DeliverMessage (bench program smtp_delivery_bench) and with msmtp, over
# plain SMTP and over STARTTLS, and prints the times side by side.
#   bench/smtp_delivery_vs_msmtp.sh [BUILD_DIR] [RUNS]
# Needs msmtp (apt-get install msmtp) and python3-aiosmtpd.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/linux}
runs=${2:-10}
bench=$build/bench/smtp_delivery_bench
[ -x "$bench" ] || cmake --build "$build" -j2 --target smtp_delivery_bench >/dev/null
command -v msmtp >/dev/null || { echo "msmtp is not installed" >&2; exit 1; }

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# 5 MiB of 76-character lines, as a base64 attachment would have.
/usr/bin/python3 - "$work/message.eml" <<'PY'
import base64, os, sys
body = base64.encodebytes(os.urandom(5 * 1024 * 1024 * 3 // 4 - 1024)).replace(b"\n", b"\r\n")
head = (b"From: bench@example.com\r\nTo: sink@example.com\r\nSubject: bench\r\n"
        b"Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n\r\n")
open(sys.argv[1], "wb").write(head + body)
PY
size=$(stat -c %s "$work/message.eml")

start_server() {  # mode
  rm -rf "$work/mail"
  coproc SERVER { exec /usr/bin/python3 tests/pylib/smtp_servers.py --mode "$1" \
                    --maildir "$work/mail" --pki "$work/pki"; }
  server_pid=$SERVER_PID
  read -r _ port <&"${SERVER[0]}"
}
stop_server() {
  kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=
}

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

report() {  # label, list of milliseconds
  local label=$1; shift
  printf '%-28s' "$label"
  printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1; s+=$1} END {printf "median %5d ms  mean %7.1f ms  min %5d ms  max %5d ms\n", a[int((NR+1)/2)], s/NR, a[1], a[NR]}'
}

echo "message: $size bytes, $runs runs each, server: aiosmtpd on 127.0.0.1"
for mode in plain starttls; do
  start_server "$mode"
  tls_args=(--tls=off)
  if [ "$mode" = starttls ]; then
    tls_args=(--tls=on --tls-starttls=on --tls-trust-file="$work/pki/ca.pem")
  fi
  export SSL_CERT_FILE="$work/pki/ca.pem"
  # Warm up both clients once.
  msmtp --host=127.0.0.1 --port="$port" --auth=off "${tls_args[@]}" \
        --from=bench@example.com -- sink@example.com <"$work/message.eml"

  norvex=()
  out=$(NORVEX_BENCH_SMTP_PORT=$port NORVEX_BENCH_SMTP_MESSAGE=$work/message.eml \
        "$bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=false \
                 --benchmark_format=csv 2>/dev/null)
  while IFS=, read -r name _ real _; do
    [[ $name == '"BM_DeliverMessage/iterations:1/real_time"' ]] && norvex+=("${real%.*}")
  done <<<"$out"

  msmtp_times=()
  for ((i = 0; i < runs; i++)); do
    t=$(date +%s%N)
    msmtp --host=127.0.0.1 --port="$port" --auth=off "${tls_args[@]}" \
          --from=bench@example.com -- sink@example.com <"$work/message.eml"
    msmtp_times+=("$(ms_since "$t")")
  done
  delivered=$(ls "$work/mail"/*.json | wc -l)
  stop_server
  echo "-- $mode ($delivered messages received)"
  report "DeliverMessage (in process)" "${norvex[@]}"
  report "msmtp (process per mail)" "${msmtp_times[@]}"
done
