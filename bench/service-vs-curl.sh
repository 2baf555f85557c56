#!/usr/bin/env bash
# Times 1 000 doupload calls of our SOAP client to a marlio-sim over loopback against curl posting
# the same request bytes 1 000 times over one kept-alive connection, and prints our time divided
# by curl's. The listing carries a 20 kB picture and is accepted (the sim stores every one).
#
#   bench/service-vs-curl.sh [build folder]
#
# Our side (ServiceBench, BM_DouploadOverLoopback) encodes each request, posts it and decodes the
# answer; curl only posts bytes it read once and throws the answer away. Both pay the same server.
set -euo pipefail

build=${1:-build}
sim=$build/sim/marlio-sim
bench=$build/bench/ServiceBench
calls=1000
[ -x "$sim" ] || { echo "marlio-sim not found at $sim" >&2; exit 2; }
[ -x "$bench" ] || { echo "ServiceBench not found at $bench (configure with -DBQ_BUILD_BENCH=ON)" >&2; exit 2; }
command -v curl >/dev/null || { echo "curl is missing" >&2; exit 2; }

source "$(dirname "$0")/lib/sim.sh"
bench_workspace

start_sim "$sim"
# Ours: one process, one connection object, 1 000 calls (the service description is read once).
BQ_SIM_URL=$url BQ_REQUEST_FILE=$work/request.xml "$bench" --benchmark_filter=BM_DouploadOverLoopback \
  --benchmark_format=csv >"$work/ours.csv" 2>/dev/null
ours_us=$(awk -F, '/BM_DouploadOverLoopback/ { print $3 }' "$work/ours.csv")

# curl: the same bytes to the same sim, 1 000 posts in one process over one kept-alive connection.
action="\\\"$url/MarlioServer/doupload\\\""
for i in $(seq "$calls"); do
  [ "$i" -gt 1 ] && echo next
  printf 'url = "%s/soap"\ndata-binary = "@%s"\nheader = "Content-Type: text/xml; charset=\\"utf-8\\""\n' \
    "$url" "$work/request.xml"
  printf 'header = "SOAPAction: %s"\nheader = "Expect:"\noutput = "/dev/null"\n' "$action"
done >"$work/curl.cfg"
start=$(date +%s%N)
curl -s -S --fail -K "$work/curl.cfg"
end=$(date +%s%N)
curl_us=$(awk -v ns=$((end - start)) -v n="$calls" 'BEGIN { printf "%.1f", ns / 1000 / n }')
stop_sim

echo "request: $(stat -c %s "$work/request.xml") bytes; $calls calls each"
printf 'ours: %8.1f us per doupload (encode, post, decode)\n' "$ours_us"
printf 'curl: %8.1f us per post of the same bytes\n' "$curl_us"
awk -v a="$ours_us" -v b="$curl_us" 'BEGIN { printf "ratio ours/curl: %.2f\n", a / b }'
