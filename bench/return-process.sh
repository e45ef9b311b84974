#!/usr/bin/env bash
# The return reader as the clerk meets it: one whole `banking return` process reading a return whose every
# payment line matches an item awaiting its return, on a database folder on disk (default) or on the server
# named by a URI. Prints lines per second over the process's wall time and its peak memory. LAYOUT is a name
# of `banking bank-layout` (cnab240, the default; bradescocnab240; bradesco for PAGFOR; santander); the bank's row is set
# to it before the read.
#   bench/return-process.sh [PAYMENTS] [postgresql://...|""] [LAYOUT]
# Expects the build of scripts/build.sh (build/bin). A server URI must name an empty database the caller may
# fill (init-db --demo runs on it).
set -euo pipefail
cd "$(dirname "$0")/.."
payments=${1:-499998}
server=${2:-}
layout=${3:-cnab240}
work=$(mktemp -d /tmp/banking-return-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
if [ -n "$server" ]; then db=$server; else db=$work/data; fi

build/bin/banking init-db --db "$db" --demo --files "$work/files" >"$work/init.log"
fixture=$(build/bin/return_fixture --db "$db" --payments "$payments" --out "$work/retorno.ret" --layout "$layout")
read -r lines bank <<<"$fixture"
build/bin/banking bank-layout "$bank" "$layout" --db "$db" --user ANA 2>>"$work/init.log"
# The page cache holds the file and the database, as after the clerk picked the file.
cat "$work/retorno.ret" >/dev/null
/usr/bin/time -f '%e %M %U %S' -o "$work/time" \
  build/bin/banking return "$work/retorno.ret" --bank "$bank" --db "$db" --user ANA --format csv >"$work/out.csv"
read -r seconds peak_kib user_s sys_s <"$work/time"
rows=$(($(wc -l <"$work/out.csv") - 1))
engine=embedded
[ -n "$server" ] && engine=server
awk -v y="$layout" -v l="$lines" -v s="$seconds" -v r="$rows" -v m="$peak_kib" -v e="$engine" -v u="$user_s" -v k="$sys_s" 'BEGIN {
  printf "%s, %s: %d lines, %d grid rows in %.2f s (CPU %.2f s user, %.2f s system): %.0f lines/s, peak memory %.0f MiB\n",
    y, e, l, r, s, u, k, l / s, m / 1024 }'
