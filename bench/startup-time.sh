#!/usr/bin/env bash
# Times the desktop program's start to a usable main window, with its reference caches present,
# and prints the ratio to the goal of 0.5 s.
#
#   bench/startup-time.sh [build folder]
#
# The caches come from a real refresh against a marlio-sim with 20 000 categories and 2 000
# properties; the settings make the start-up sequence load them without refreshing, logging in
# or showing the start-up notice. Each run launches the program with BRONTALQOR_STARTUP_PROBE
# set to the launch moment; the program prints the milliseconds until its main window has
# painted after the start-up sequence and ends. Runs under xvfb-run when there is no display.
# RUNS sets the number of timed runs (after one warm-up run); the best one counts.
set -euo pipefail

build=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${BQ_STARTUP_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (or set DISPLAY)" >&2; exit 2; }
  BQ_STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

sim=$build/sim/marlio-sim
cli=$build/src/brontalqor-cli
app=$build/src/brontalqor
runs=${RUNS:-3}
for tool in "$sim" "$cli" "$app"; do [ -x "$tool" ] || { echo "$tool not found" >&2; exit 2; }; done

source "$(dirname "$0")/lib/sim.sh"
bench_workspace

start_sim "$sim" --generate-categories 20000 --generate-properties 2000

base=$work/base
"$cli" --base "$base" --service "$url" refresh >/dev/null
"$cli" --base "$base" settings set GUI 30 >/dev/null            # refresh interval: no login at start
"$cli" --base "$base" settings set displayStartupMessage 7 >/dev/null # start-up notice turned off
echo "caches: $(du -sh "$base" | cut -f1) in the data folder"

start_ms() {
  local launch out ms
  launch=$(date +%s%N)
  out=$(BRONTALQOR_STARTUP_PROBE=$launch "$app" --base "$base" --service "$url" 2>"$work/app.err") ||
    echo "warning: the program ended with status $? after the measurement" >&2
  ms=$(sed -n 's/^startup-ms: //p' <<<"$out")
  [ -n "$ms" ] || { cat "$work/app.err" >&2; echo "no startup-ms line from the program" >&2; exit 1; }
  echo "$ms"
}

start_ms >/dev/null # warm-up: the system's file cache holds the program and its libraries
best=999999
for _ in $(seq "$runs"); do
  ms=$(start_ms)
  echo "start-up: $ms ms"
  [ "$ms" -lt "$best" ] && best=$ms
done
printf 'best of %d: %d ms to the painted main window\n' "$runs" "$best"
awk -v a="$best" 'BEGIN { printf "ratio to 500 ms: %.2f\n", a / 500 }'
