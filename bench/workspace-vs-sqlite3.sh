#!/usr/bin/env bash
# Times the listing lists and the move to waiting of brontalqor-cli on a database of 100 000
# listings against the sqlite3 shell running the same statements on the same file, and prints
# sqlite3's time divided by ours.
#
#   bench/workspace-vs-sqlite3.sh [path/to/WorkspaceBench] [path/to/brontalqor-cli]
#
# The database is made by WorkspaceBench --make-db. Each list is printed whole (one line per
# listing) by both programs. The move puts 10 000 listings to waiting and runs the pre-upload
# check; sqlite3 gets the same work as one script: the state update, the check's read of the
# moved rows and one fault update per listing with faults (the texts our check found). Without
# downloaded categories every listing has a fault, so all 10 000 fault texts are written.
# hyperfine runs each command RUNS times (default 5) after a warm-up.
set -euo pipefail

bench=${1:-build/bench/WorkspaceBench}
cli=${2:-build/src/brontalqor-cli}
runs=${RUNS:-5}
for tool in hyperfine sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
[ -x "$bench" ] && [ -x "$cli" ] || { echo "usage: $0 WorkspaceBench brontalqor-cli" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db=$work/bench.vdb
"$bench" --make-db "$db"
echo "database: $(stat -c %s "$db") bytes, $(sqlite3 "$db" 'SELECT count(*) FROM MarlioQor') listings"
ours=("$cli" --base "$work" --db "$db")

# Prints the mean seconds of a command.
measure() {
  hyperfine --warmup 1 --runs "$runs" --export-csv "$work/h.csv" "$@" >/dev/null 2>&1
  awk -F, 'NR == 2 { print $(NF - 6) }' "$work/h.csv"
}

compare() {
  awk -v name="$1" -v a="$2" -v b="$3" \
    'BEGIN { printf "%-34s ours %7.0f ms | sqlite3 %7.0f ms (x%.2f)\n", name, a * 1000, b * 1000, b / a }'
}

list() {
  local name=$1 sql=$2
  shift 2
  compare "$name" "$(measure "${ours[*]} $* > /dev/null")" \
                  "$(measure "sqlite3 $db \"$sql\" > /dev/null")"
}

list "editing list" "SELECT ID, ProductName FROM MarlioQor WHERE Uploaded = 'n' ORDER BY ProductName" \
  list --state editing
list "waiting list with faults" \
  "SELECT ID, ProductName, Mistake FROM MarlioQor WHERE Uploaded = 'c' ORDER BY ProductName" list --state waiting
list "uploaded list" "SELECT ID, ProductName FROM MarlioQor WHERE Uploaded = 'a' ORDER BY ProductName" \
  list --state uploaded
list "sort by start price, descending" \
  "SELECT ID, ProductName FROM MarlioQor WHERE Uploaded = 'n' ORDER BY ProductUpsetPrice DESC" \
  list --state editing --order ProductUpsetPrice --desc
list "search title contains" \
  "SELECT ID, ProductName FROM MarlioQor WHERE lower(ifnull(ProductName, '')) LIKE '%telefon%' AND Uploaded = 'n' ORDER BY ProductName" \
  list --state editing --search 0 0 telefon
list "search start price at most 5000" \
  "SELECT ID, ProductName FROM MarlioQor WHERE ProductUpsetPrice <= 5000 AND Uploaded = 'n' ORDER BY ProductName" \
  list --state editing --search 4 0 5000

# The move: 10 000 listings being edited, back to editing before every run.
ids=$(sqlite3 "$db" "SELECT group_concat(ID) FROM (SELECT ID FROM MarlioQor WHERE Uploaded = 'n' ORDER BY ID LIMIT 10000)")
reset="sqlite3 $db \"UPDATE MarlioQor SET Uploaded = 'n', Mistake = '' WHERE ID IN ($ids)\""
"${ours[@]}" check --ids "$ids" 2>/dev/null > "$work/faults.txt"
{
  echo "BEGIN;"
  echo "UPDATE MarlioQor SET Uploaded = 'c' WHERE ID IN ($ids);"
  echo "SELECT ID, ProductUpsetPrice, ProductMinPrice, ProductFixPrice, ProductQt, ProductBidStartDate, ProductDesc,"
  echo "  Category, Warranty, length(MainPic), length(Smallpic1), length(Smallpic2), length(Smallpic3),"
  echo "  length(Smallpic4), length(Smallpic5), length(Smallpic6), length(Smallpic7)"
  echo "  FROM MarlioQor WHERE ID IN ($ids) ORDER BY ID;"
  awk -F'\t' '{ gsub("\x27", "\x27\x27", $2); printf "UPDATE MarlioQor SET Mistake = \x27%s\x27 WHERE ID = %s;\n", $2, $1 }' \
    "$work/faults.txt"
  echo "COMMIT;"
} > "$work/move.sql"
echo "move: $(wc -l < "$work/faults.txt") of 10000 listings with faults"
hyperfine --warmup 1 --runs "$runs" --prepare "$reset" --export-csv "$work/m1.csv" \
  "${ours[*]} move --to waiting --ids $ids > /dev/null 2>&1" >/dev/null 2>&1
hyperfine --warmup 1 --runs "$runs" --prepare "$reset" --export-csv "$work/m2.csv" \
  "sqlite3 $db < $work/move.sql > /dev/null" >/dev/null 2>&1
compare "move 10 000 to waiting with check" "$(awk -F, 'NR == 2 { print $(NF - 6) }' "$work/m1.csv")" \
                                            "$(awk -F, 'NR == 2 { print $(NF - 6) }' "$work/m2.csv")"
echo "(x N: sqlite3 takes N times as long as brontalqor-cli; below 1, ours takes longer)"
