#!/usr/bin/env bash
# Times brontalqor-cli's picture routines against ImageMagick's convert doing the same resize and
# quality on the same camera-size photo, and prints ImageMagick's time divided by ours.
#
#   bench/picture-vs-imagemagick.sh [path/to/brontalqor-cli]
#
# The photo (4000 × 3000, several MB) is made by ImageMagick itself. ImageMagick gets each job as
# one step with the final size and quality that the routine reached (the size limit: the width and
# quality of the fitted file; the thumbnail: its width at quality 75), which is less work than the
# routine's own chain of steps. ImageMagick runs with its default threads and with one thread,
# ours as it comes (it decodes on a second thread while it encodes). Uses hyperfine when present,
# else a timing loop. RUNS sets the number of runs. The last line gives the size limit's ratio
# of our best run to ImageMagick's best (default threads); the goal is at most 0.5.
set -euo pipefail

cli=${1:-build/src/brontalqor-cli}
convert=${CONVERT:-convert}
runs=${RUNS:-10}
[ -x "$cli" ] || { echo "brontalqor-cli not found at $cli" >&2; exit 2; }
command -v "$convert" >/dev/null || { echo "ImageMagick's convert is missing" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
photo=$work/photo.jpg

"$convert" -seed 42 -size 4000x3000 plasma:fractal -blur 0x1.5 -attenuate 0.25 +noise Gaussian \
  -quality 92 "$photo"
bytes=$(stat -c %s "$photo")
echo "photo: $("$cli" --base "$work" picture size "$photo") pixels, $bytes bytes"

# What the routines reach, to give ImageMagick the same job.
"$cli" --base "$work" picture fit "$photo" "$work/fit.jpg"
read -r fit_width _ < <("$cli" --base "$work" picture size "$work/fit.jpg")
if [ "$fit_width" -eq 4000 ]; then
  quality=$(( 149000 * 100 / bytes )); [ "$quality" -lt 65 ] && quality=65
  fit_args=(-quality "$quality")
else
  fit_args=(-resize "${fit_width}x" -quality 75)
fi
"$cli" --base "$work" picture thumb "$photo" "$work/thumb.jpg"
read -r thumb_width thumb_height < <("$cli" --base "$work" picture size "$work/thumb.jpg")
echo "size limit: ${fit_width} px wide, $(stat -c %s "$work/fit.jpg") bytes; ImageMagick: ${fit_args[*]}"
echo "thumbnail: ${thumb_width} x ${thumb_height}; ImageMagick: -resize ${thumb_width}x -quality 75"

# Prints "WALL CPU BEST": the mean wall-clock and the mean processor (user + system) seconds of
# a command, and its best wall-clock time. Processor time is the steadier figure on a machine
# that is busy with other work.
measure() {
  if command -v hyperfine >/dev/null; then
    hyperfine -N --warmup 1 --runs "$runs" --export-csv "$work/h.csv" "$*" >/dev/null 2>&1
    awk -F, 'NR == 2 { print $2, $5 + $6, $7 }' "$work/h.csv"
  else
    local TIMEFORMAT='%R %U %S' best=
    "$@" >/dev/null
    : >"$work/t.txt"
    for _ in $(seq "$runs"); do { time "$@" >/dev/null; } 2>>"$work/t.txt"; done
    awk '{ wall += $1; cpu += $2 + $3; if (best == "" || $1 < best) best = $1 }
         END { printf "%.6f %.6f %.6f\n", wall / NR, cpu / NR, best }' "$work/t.txt"
  fi
}

compare() {
  local name=$1
  read -r ours_wall ours_cpu _ <<<"$2"
  read -r im_wall im_cpu _ <<<"$3"
  read -r im1_wall im1_cpu _ <<<"$4"
  awk -v name="$name" -v a="$ours_wall" -v b="$im_wall" -v c="$im1_wall" \
      -v ac="$ours_cpu" -v bc="$im_cpu" -v cc="$im1_cpu" 'BEGIN {
    printf "%-11s wall: ours %6.0f ms | ImageMagick %6.0f ms (x%.2f) | ImageMagick 1 thread %6.0f ms (x%.2f)\n",
           name, a * 1000, b * 1000, b / a, c * 1000, c / a
    printf "%-11s cpu:  ours %6.0f ms | ImageMagick %6.0f ms (x%.2f) | ImageMagick 1 thread %6.0f ms (x%.2f)\n",
           "", ac * 1000, bc * 1000, bc / ac, cc * 1000, cc / ac }'
}

ours=$(measure "$cli" --base "$work" picture fit "$photo" "$work/o1.jpg")
magick=$(measure "$convert" "$photo" "${fit_args[@]}" "$work/m1.jpg")
magick1=$(measure "$convert" -limit thread 1 "$photo" "${fit_args[@]}" "$work/m2.jpg")
compare "size limit" "$ours" "$magick" "$magick1"
fit_ratio=$(awk -v a="$(cut -d' ' -f3 <<<"$ours")" -v b="$(cut -d' ' -f3 <<<"$magick")" 'BEGIN { printf "%.2f", a / b }')

ours=$(measure "$cli" --base "$work" picture thumb "$photo" "$work/o2.jpg")
magick=$(measure "$convert" "$photo" -resize "${thumb_width}x" -quality 75 "$work/m3.jpg")
magick1=$(measure "$convert" -limit thread 1 "$photo" -resize "${thumb_width}x" -quality 75 "$work/m4.jpg")
compare "thumbnail" "$ours" "$magick" "$magick1"
echo "(x N: ImageMagick takes N times as long as brontalqor-cli)"
echo "size limit, best runs: ours / ImageMagick = $fit_ratio (goal: at most 0.50)"
