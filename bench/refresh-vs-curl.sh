#!/usr/bin/env bash
# Times a full reference-data refresh (20 000 categories, 2 000 category-specific properties,
# countries and regions) of brontalqor-cli against a marlio-sim over loopback, next to curl
# posting the same five requests and throwing the answers away, and prints the ratio.
#
#   bench/refresh-vs-curl.sh [build folder]
#
# Ours decodes every answer, writes the seven cache files, orders the tree and loads the lists;
# curl only moves the bytes. Both pay the same server: marlio-sim keeps the encoded reference
# lists once it has sent them, and a first unmeasured curl run has it encode them before timing.
set -euo pipefail

build=${1:-build}
sim=$build/sim/marlio-sim
cli=$build/src/brontalqor-cli
runs=${RUNS:-5}
for tool in "$sim" "$cli"; do [ -x "$tool" ] || { echo "$tool not found" >&2; exit 2; }; done
command -v curl >/dev/null || { echo "curl is missing" >&2; exit 2; }

source "$(dirname "$0")/lib/sim.sh"
bench_workspace

start_sim "$sim" --generate-categories 20000 --generate-properties 2000
ns="$url/MarlioServer"

request() { # operation, ifmodifiedsince
  cat <<XML
<?xml version="1.0" encoding="utf-8"?>
<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" xmlns:enc="http://schemas.xmlsoap.org/soap/encoding/" xmlns:s="http://www.w3.org/2001/XMLSchema" xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns:m="$ns" xmlns:x="urn:index"><e:Body e:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><m:$1><ifmodifiedsince i:type="s:int">$2</ifmodifiedsince></m:$1></e:Body></e:Envelope>
XML
}

first=1
for call in "getversions 0" "getcatspecproperties 1" "getcategories 1" "getcountries 0" "getregions 0"; do
  set -- $call
  request "$1" "$2" >"$work/$1.xml"
  [ "$first" -eq 1 ] || echo next
  first=0
  printf 'url = "%s/soap"\ndata-binary = "@%s"\nheader = "Content-Type: text/xml; charset=\\"utf-8\\""\n' "$url" "$work/$1.xml"
  printf 'header = "SOAPAction: \\"%s/%s\\""\nheader = "Expect:"\noutput = "/dev/null"\n' "$ns" "$1"
done >"$work/curl.cfg"

elapsed_ms() { # command...
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

curl -s -S --fail -K "$work/curl.cfg" # the sim encodes its answers once, outside the timing
best_ours=999999
best_curl=999999
for _ in $(seq "$runs"); do
  rm -rf "$work/base"
  ours=$(elapsed_ms "$cli" --base "$work/base" --service "$url" refresh)
  theirs=$(elapsed_ms curl -s -S --fail -K "$work/curl.cfg")
  [ "$ours" -lt "$best_ours" ] && best_ours=$ours
  [ "$theirs" -lt "$best_curl" ] && best_curl=$theirs
done

"$cli" --base "$work/base" --service "$url" refresh
printf 'ours (brontalqor-cli refresh): %6d ms (best of %d)\n' "$best_ours" "$runs"
printf 'curl (the same five posts):    %6d ms (best of %d)\n' "$best_curl" "$runs"
awk -v a="$best_ours" -v b="$best_curl" 'BEGIN { printf "ratio ours/curl: %.2f\n", a / b }'
