#!/usr/bin/env bash
# The grid's text export of 100,000 rows as a whole process, beside sqlite3
# writing the rows of the same statement to a file (-tabs). The screen's run
# is the host loading the module on a demo database of that many rows,
# logging in, opening every row through the query by example and exporting
# them through the menu's "Exportar/Texto" into a file.
#
#   bench/framework/text-export.sh          five runs of each, in turn; the medians and their ratio
#   bench/framework/text-export.sh screen   one run of the screen's export
#   bench/framework/text-export.sh sqlite   one run of sqlite3
#
# ROWS (default 100000) sets the size and BUILD (default build/default) the
# build to run; the database and the files are kept under $BUILD/bench-text-export.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$repo" && realpath -m "${BUILD:-build/default}")
rows=${ROWS:-100000}
work="$build/bench-text-export"
database="$work/demo-$rows.sqlite"
# The grid's statement, as the query by example without conditions sends it.
statement="SELECT H.ACT_USUA, H.ACT_HORA, H.ACT_ESTA, H.COD_EMPO, H.COD_EMPL, H.NRO_CONT, H.COD_EMPD, H.COD_CCOS, \
H.FEC_PROC, H.COD_CUEN, H.COD_CONC, H.POR_DIST, H.VAL_TRAN FROM NM_ZOLTA H"

prepare() {
    mkdir -p "$work/root"
    [ -f "$database" ] || "$build/bin/bench_make_demo_database" "$database" "$rows"
    cat >"$work/export.script" <<SCRIPT
answer modal click VXDBQbeDialog.BtnAceptar
click DBQbe1
answer file $work/screen.txt
menu Exportar/Texto
SCRIPT
}

screen() {
    VORLIX_ROOT="$work/root" VORLIX_CREDENTIAL=Zolta-Admin-2026 \
        "$build/bin/vorlix-host" --view headless --user ADMIN --profile 1CSSSSSSSSS \
        --server "$database" --script "$work/export.script" >/dev/null
}

sqlite() {
    sqlite3 -tabs "$database" "$statement" >"$work/sqlite.txt"
}

seconds() {
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { sort -n | sed -n "$((($1 + 1) / 2))p"; }

compare() {
    local runs=5 screenTimes="" sqliteTimes=""
    screen && sqlite  # a first run of each fills the disk cache
    for _ in $(seq $runs); do
        screenTimes+="$(seconds screen)"$'\n'
        sqliteTimes+="$(seconds sqlite)"$'\n'
    done
    local a b
    a=$(printf '%s' "$screenTimes" | median $runs)
    b=$(printf '%s' "$sqliteTimes" | median $runs)
    echo "text export of $rows rows, whole process, median of $runs (ms): screen $a, sqlite3 -tabs $b"
    awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio %.2f\n", a / b }'
    [ "$(wc -l <"$work/screen.txt")" -eq "$rows" ] || { echo "the screen's file has not $rows lines" >&2; exit 1; }
}

command -v sqlite3 >/dev/null || "$repo/scripts/install-deps"
prepare
case "${1:-compare}" in
    screen) screen ;;
    sqlite) sqlite ;;
    compare) compare ;;
    *) echo "usage: $0 [screen|sqlite]" >&2; exit 2 ;;
esac
