#!/usr/bin/env bash
# Downloads 5 000 listings with three pictures each and 20 000 sold items from a marlio-sim over
# loopback through the program's own download routines (DownloadBench), and times the parts of
# one listing (the call, the three picture fetches, the picture check, the row) apart.
#
#   bench/download-from-sim.sh [build folder]
set -euo pipefail

build=${1:-build}
sim=$build/sim/marlio-sim
bench=$build/bench/DownloadBench
[ -x "$sim" ] || { echo "marlio-sim not found at $sim" >&2; exit 2; }
[ -x "$bench" ] || { echo "DownloadBench not found at $bench (configure with -DBQ_BUILD_BENCH=ON)" >&2; exit 2; }

work=$(mktemp -d)
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The seed has 8 listings and 5 sold items of the demo account; the generators add the rest.
"$sim" --port 0 --data "$work/data" --generate-listings 5000 --generate-pictures 3 --generate-sold 20000 \
  >"$work/sim.log" 2>&1 &
sim_pid=$!
url=
for _ in $(seq 1200); do
  url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/sim.log" | head -1 || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "marlio-sim did not start" >&2; cat "$work/sim.log" >&2; exit 1; }

BQ_SIM_URL=$url "$bench" "${@:2}"
