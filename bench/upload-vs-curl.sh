#!/usr/bin/env bash
# Times the upload run of 1 000 listings with two 100 kB pictures each to a marlio-sim over
# loopback against curl posting the same 1 000 request bodies one after another over one
# kept-alive connection, and prints our time divided by curl's.
#
#   bench/upload-vs-curl.sh [build folder]
#
# Our side (UploadBench, BM_UploadRunOverLoopback) reads each row with its pictures, encodes the
# request, commits the "sending" mark, posts, decodes the answer and commits the state change;
# curl only posts bytes from files and throws the answers away. Both pay the same server, each
# against a fresh sim.
set -euo pipefail

build=${1:-build}
sim=$build/sim/marlio-sim
bench=$build/bench/UploadBench
[ -x "$sim" ] || { echo "marlio-sim not found at $sim" >&2; exit 2; }
[ -x "$bench" ] || { echo "UploadBench not found at $bench (configure with -DBQ_BUILD_BENCH=ON)" >&2; exit 2; }
command -v curl >/dev/null || { echo "curl is missing" >&2; exit 2; }

source "$(dirname "$0")/lib/sim.sh"
bench_workspace

start_sim "$sim"
BQ_SIM_URL=$url BQ_REQUEST_DIR=$work/requests "$bench" --benchmark_filter=BM_UploadRunOverLoopback \
  --benchmark_format=csv >"$work/ours.csv" 2>/dev/null
ours_ms=$(awk -F, '/BM_UploadRunOverLoopback/ { print $3 }' "$work/ours.csv")
stop_sim

start_sim "$sim"
action="\\\"$url/MarlioServer/doupload\\\""
first=1
for body in "$work"/requests/*.xml; do
  [ "$first" -eq 0 ] && echo next
  first=0
  printf 'url = "%s/soap"\ndata-binary = "@%s"\nheader = "Content-Type: text/xml; charset=\\"utf-8\\""\n' \
    "$url" "$body"
  printf 'header = "SOAPAction: %s"\nheader = "Expect:"\noutput = "/dev/null"\n' "$action"
done >"$work/curl.cfg"
calls=$(ls "$work"/requests/*.xml | wc -l)
start=$(date +%s%N)
curl -s -S --fail -K "$work/curl.cfg"
end=$(date +%s%N)
curl_ms=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.1f", ns / 1e6 }')
stop_sim

echo "$calls listings, request bodies of about $(( $(du -sb "$work/requests" | cut -f1) / calls / 1024 )) kB"
printf 'ours: %9.1f ms for the run (read, encode, mark, post, decode, commit)\n' "$ours_ms"
printf 'curl: %9.1f ms posting the same bodies\n' "$curl_ms"
awk -v a="$ours_ms" -v b="$curl_ms" 'BEGIN { printf "ratio ours/curl: %.2f\n", a / b }'
