#!/usr/bin/env bash
# Times the CSV export and import of 10 000 listings without pictures by brontalqor-cli against
# the sqlite3 shell writing and reading the same rows as CSV (.mode csv, .import), and prints
# sqlite3's time divided by ours.
#
#   bench/exchange-vs-sqlite3.sh [path/to/ExchangeBench] [path/to/brontalqor-cli] [path/to/marlio-sim]
#
# The database is made by ExchangeBench --make-db. The import checks categories, countries and
# regions against the reference data, which brontalqor-cli downloads once from a marlio-sim on a
# free loopback port. sqlite3 exports the same 34 columns of the same rows in the same order, and
# imports its own file into a table of 34 columns; both imports start from an empty database
# each run. hyperfine runs each command RUNS times (default 5) after a warm-up; the mean and the
# best run are shown.
set -euo pipefail

bench=${1:-build-bench/bench/ExchangeBench}
cli=${2:-build-bench/src/brontalqor-cli}
sim=${3:-build-bench/sim/marlio-sim}
runs=${RUNS:-5}
for tool in hyperfine sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
[ -x "$bench" ] && [ -x "$cli" ] && [ -x "$sim" ] || { echo "usage: $0 ExchangeBench brontalqor-cli marlio-sim" >&2; exit 2; }

work=$(mktemp -d)
"$sim" --port 0 --data "$work/sim" > "$work/sim.out" 2>&1 &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
url=
for _ in $(seq 100); do
  url=$(grep -oE 'listening on [^ ]+' "$work/sim.out" | cut -d' ' -f3 || true)
  [ -n "$url" ] && break
  sleep 0.2
done
[ -n "$url" ] || { echo "marlio-sim did not start" >&2; exit 2; }
"$cli" --base "$work" --service "$url" refresh > /dev/null

db=$work/bench.vdb
"$bench" --make-db "$db"
"$cli" --base "$work" db new "$work/empty.vdb" > /dev/null
sqlite3 "$work/empty-sqlite.db" "CREATE TABLE imported ($(seq -s, -f 'c%g' 1 34))"
echo "database: $(stat -c %s "$db") bytes, $(sqlite3 "$db" 'SELECT count(*) FROM MarlioQor') listings"

# The listing record's columns as sqlite3 writes them.
columns="ProductName, ProductQt, ProductUpsetPrice, ProductFixPrice, ProductMinPrice, ProductPlace,
  ProductBidstartDate, Duration, '', region, Category, Country, Payment, '', ProductReBidTime, Warranty, '',
  Features, ProductBidInc, Subtitle, BestofferPercent, '',
  (SELECT group_concat(Property_id || ':' || Property, ';') FROM CatSpecProp WHERE product_id = ID),
  ProductFlag, '', '', '', '', '', '', '', '', ProductDesc, '/*'"
select="SELECT $columns FROM MarlioQor WHERE Uploaded = 'n' ORDER BY ProductName"

# Prints the mean and the best time of the runs.
measure() {
  hyperfine --warmup 1 --runs "$runs" --export-csv "$work/h.csv" "$@" >/dev/null 2>&1
  # The command may hold commas and line ends: the numbers are the last line's last fields.
  awk -F, 'END { print $(NF - 6), $(NF - 1) }' "$work/h.csv"
}

compare() {
  read -r ours_mean ours_best <<< "$2"
  read -r sqlite_mean sqlite_best <<< "$3"
  awk -v name="$1" -v a="$ours_mean" -v b="$sqlite_mean" -v c="$ours_best" -v d="$sqlite_best" \
    'BEGIN { printf "%-24s mean: ours %5.0f ms | sqlite3 %5.0f ms (x%.2f); best: ours %5.0f ms | sqlite3 %5.0f ms (x%.2f)\n",
             name, a * 1000, b * 1000, b / a, c * 1000, d * 1000, d / c }'
}

ours_export=$(measure "$cli --base $work --db $db export $work/ours.csv > /dev/null")
sqlite_export=$(measure "sqlite3 -csv -separator ';' $db \"$select\" > $work/sqlite.csv")
compare "export 10 000 listings" "$ours_export" "$sqlite_export"
echo "files: ours $(stat -c %s "$work/ours.csv") bytes, sqlite3 $(stat -c %s "$work/sqlite.csv") bytes"

ours_import=$(measure --prepare "cp $work/empty.vdb $work/target.vdb" \
  "$cli --base $work --db $work/target.vdb import $work/ours.csv > /dev/null")
sqlite_import=$(measure --prepare "cp $work/empty-sqlite.db $work/target-sqlite.db" \
  "sqlite3 $work/target-sqlite.db -cmd '.mode csv' -cmd '.separator ;' '.import $work/sqlite.csv imported'")
compare "import 10 000 listings" "$ours_import" "$sqlite_import"
echo "stored: ours $(sqlite3 "$work/target.vdb" 'SELECT count(*) FROM MarlioQor'), sqlite3 $(sqlite3 "$work/target-sqlite.db" 'SELECT count(*) FROM imported')"
echo "(x N: sqlite3 takes N times as long as brontalqor-cli; below 1, ours takes longer)"
