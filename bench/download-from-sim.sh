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

source "$(dirname "$0")/lib/sim.sh"
bench_workspace

# The seed has 8 listings and 5 sold items of the demo account; the generators add the rest.
start_sim "$sim" --generate-listings 5000 --generate-pictures 3 --generate-sold 20000

BQ_SIM_URL=$url "$bench" "${@:2}"
