#!/usr/bin/env bash
# The listing lists on a file of a million listings, each figure against its target:
# - `list` of the editing list in title order against the sqlite3 shell printing the same rows
#   (our time divided by sqlite3's, at most 1.5);
# - opening the file as the main window does until the editing list's first page is read (at most
#   500 ms), the sorts of a title click and the searches (at most 1000 ms each), best of 3;
# - the memory the lists keep with the file open, over the same work on an empty file (at most
#   20 MB); the peak is printed beside it.
#
#   bench/million-listings.sh [path/to/WorkspaceBench] [path/to/brontalqor-cli] [listings file]
#
# Without a listings file one of BQ_BENCH_LISTINGS listings (default 1 000 000) is made by
# WorkspaceBench --make-db (a few minutes and about 4 GB). hyperfine runs `list` RUNS times
# (default 3) after a warm-up and the best run counts.
set -euo pipefail

bench=${1:-build/bench/WorkspaceBench}
cli=${2:-build/src/brontalqor-cli}
runs=${RUNS:-3}
for tool in hyperfine sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
[ -x "$bench" ] && [ -x "$cli" ] || { echo "usage: $0 WorkspaceBench brontalqor-cli [listings file]" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db=${3:-}
if [ -z "$db" ]; then
  db=$work/million.vdb
  BQ_BENCH_LISTINGS=${BQ_BENCH_LISTINGS:-1000000} "$bench" --make-db "$db"
fi
BQ_BENCH_LISTINGS=0 "$bench" --make-db "$work/empty.vdb"
echo "database: $(stat -c %s "$db") bytes, $(sqlite3 "$db" 'SELECT count(*) FROM MarlioQor') listings," \
  "$(sqlite3 "$db" "SELECT count(*) FROM MarlioQor WHERE Uploaded = 'n'") being edited"

verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "ok" : "OVER") }'; }

# The best time in seconds of a command.
best() {
  hyperfine --warmup 1 --runs "$runs" --export-csv "$work/h.csv" "$1" >/dev/null 2>&1
  awk -F, 'NR == 2 { print $(NF - 1) }' "$work/h.csv" # min; the command may hold commas
}
ours=$(best "$cli --base $work --db $db list --state editing > /dev/null")
theirs=$(best "sqlite3 $db \"SELECT ID, ProductName FROM MarlioQor WHERE Uploaded = 'n' ORDER BY ProductName\" > /dev/null")
ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
printf '%-40s ours %7.0f ms | sqlite3 %7.0f ms | ratio %s (target at most 1.50) %s\n' "list of the editing list" \
  "$(awk -v s="$ours" 'BEGIN { print s * 1000 }')" "$(awk -v s="$theirs" 'BEGIN { print s * 1000 }')" \
  "$ratio" "$(verdict "$ratio" 1.5)"

"$bench" --figures "$db" | while IFS=$'\t' read -r name ms; do
  target=1000
  [[ $name == open* ]] && target=500
  printf '%-40s %7.1f ms (target at most %d ms) %s\n' "$name" "$ms" "$target" "$(verdict "$ms" "$target")"
done

# For comparison with the description search: the sqlite3 shell reading the description of every
# listing being edited once, lowered and searched with its own functions (through the same index of
# the descriptions when the file has it).
scan=$(best "sqlite3 $db \"SELECT count(*) FROM MarlioQor WHERE Uploaded = 'n' AND instr(lower(ProductDesc), 'kerékpár antik') > 0\" > /dev/null")
printf '%-40s %7.0f ms (sqlite3 scanning the same descriptions, for comparison)\n' "  description scan by sqlite3" \
  "$(awk -v s="$scan" 'BEGIN { print s * 1000 }')"

memory() { "$bench" --memory "$1" | awk -F'\t' -v k="$2" '$1 == k { print $2 }'; }
rss=$(( $(memory "$db" rss) - $(memory "$work/empty.vdb" rss) ))
peak=$(( $(memory "$db" peak) - $(memory "$work/empty.vdb" peak) ))
printf '%-40s %7.1f MB (target at most 20 MB) %s; peak %.1f MB over\n' "memory over an empty database" \
  "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$(verdict "$rss" 20480)" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
