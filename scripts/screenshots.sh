#!/usr/bin/env bash
# Takes the README's screenshots under a virtual display: the main window at 1024 × 700 on a small
# listings database, with the reference data of a local marlio-sim. Writes docs/images/*.png.
# Needs a built tree (scripts/run.sh or scripts/test.sh); BQ_BUILD_DIR picks it (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BQ_BUILD_DIR:-build}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

port=18765
"$build/sim/marlio-sim" --port "$port" --data "$work/sim" >"$work/sim.log" 2>&1 &
for _ in $(seq 50); do grep -q . "$work/sim.log" 2>/dev/null && break; sleep 0.1; done
cli() { "$build/src/brontalqor-cli" --base "$work/base" --service "http://127.0.0.1:$port" "$@"; }

cli refresh >/dev/null
cli --user demo --password demo delivery-templates >/dev/null
db=$(cli db new "$work/base/mine.vdb")
for listing in "Zsolnay váza|1008|45000" "Tölgy komód|1003|120000" "Herendi teáskészlet|1007|89000"; do
  IFS='|' read -r title category price <<<"$listing"
  cli --db "$db" listing new "ProductName=$title" "Category=$category" AuktionType=3 "ProductFixPrice=$price" \
    ProductFlag=512 Payment=1 csp.1=103 >/dev/null
done
cli settings set GDD "$(printf '%s' "$db" | base64 -w0 | tr -d '=')"
cli settings set GUI 1
cli settings set displayStartupMessage 7

mkdir -p docs/images
xvfb-run -a -s "-screen 0 1024x700x24" bash -c "
  '$build/src/brontalqor' --base '$work/base' --service 'http://127.0.0.1:$port' &
  sleep 6
  import -window root docs/images/main-window.png
  kill %1"
echo docs/images/main-window.png
