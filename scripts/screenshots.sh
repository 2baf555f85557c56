#!/usr/bin/env bash
# Takes the README's screenshots under a virtual display: the main window at 1024 × 700 on a small
# listings database with the reference data of a local marlio-sim, the listing editor opened on the
# first listing, and the preview of that listing. Writes docs/images/*.png.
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
convert -size 640x480 plasma:fractal -blur 0x2 "$work/photo1.jpg"
convert -size 640x480 gradient:khaki-sienna "$work/photo2.jpg"
for listing in "Herendi teáskészlet|1007|89000" "Tölgy komód|1003|120000" "Zsolnay váza|1008|45000"; do
  IFS='|' read -r title category price <<<"$listing"
  id=$(cli --db "$db" listing new "ProductName=$title" "Category=$category" AuktionType=3 "ProductFixPrice=$price" \
    ProductFlag=512 Payment=1 csp.1=103)
  printf '<p><b>%s</b>, hibátlan állapotban, gondos csomagolással.</p>' "$title" >"$work/desc.html"
  cli --db "$db" listing description "$id" --set "$work/desc.html" >/dev/null
  cli --db "$db" listing picture "$id" add 1 "$work/photo1.jpg" >/dev/null
  cli --db "$db" listing picture "$id" add 2 "$work/photo2.jpg" >/dev/null
done
cli settings set GDD "$(printf '%s' "$db" | base64 -w0 | tr -d '=')"
cli settings set GUI 1
cli settings set displayStartupMessage 7

mkdir -p docs/images
# The first listing's row, and the preview button below the list, at the window's first size.
export QTWEBENGINE_CHROMIUM_FLAGS=${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox}
xvfb-run -a -s "-screen 0 1024x700x24" bash -c "
  '$build/src/brontalqor' --base '$work/base' --service 'http://127.0.0.1:$port' &
  sleep 6
  import -window root docs/images/main-window.png
  xdotool mousemove 140 173 click --repeat 2 --delay 80 1
  sleep 4
  import -window root docs/images/editor.png
  xdotool key Escape
  sleep 1
  xdotool mousemove 140 173 click 1
  xdotool mousemove 295 655 click 1
  sleep 5
  import -window root docs/images/preview.png
  kill %1"
echo docs/images/main-window.png docs/images/editor.png docs/images/preview.png
