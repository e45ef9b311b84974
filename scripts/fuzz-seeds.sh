#!/usr/bin/env bash
# Writes the starting inputs of the return-reader fuzz targets into OUT: CNAB240 returns of the demo's batch 1
# as the bank answers it (paid, scheduled, rejected, and a second occurrence) and the remessa itself, and
# the same for the PAGFOR batch 600 (payment and scheduling confirmations), Bradesco's CNAB240 batch 240 and
# Santander's batch 800. They come from a
# demo database made for the purpose in a temporary folder, through the command line BANKING
# (scripts/fuzz-seeds.sh BANKING OUT).
set -euo pipefail
banking="$1"
out="$2"
cd "$(dirname "$0")/.."
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen BANKING_DB="$work/db" BANKING_USER=ANA
# The demo user's password is demo data (host/db/demo/users.csv).
BANKING_PASSWORD="$(awk -F, '$1 == "ANA" { print $2 }' host/db/demo/users.csv)"
export BANKING_PASSWORD
"$banking" init-db --demo --force >/dev/null 2>&1
sent="$("$banking" send 1 2>&1 | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ -s "$sent" ] || { echo "fuzz-seeds: the demo batch was not sent" >&2; exit 1; }
cp "$sent" "$out/remessa.rem"
for occurrences in 00 BD AG 00BD; do
  "$banking" answer "$sent" --out "$out/answer-$occurrences.ret" --occurrence "$occurrences" \
    --date 15122026 >/dev/null 2>&1
done
sent="$("$banking" send 600 2>&1 | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ -s "$sent" ] || { echo "fuzz-seeds: the demo PAGFOR batch was not sent" >&2; exit 1; }
cp "$sent" "$out/remessa-pagfor.rem"
for occurrences in BW HF AB BWHF; do
  "$banking" answer "$sent" --out "$out/answer-pagfor-$occurrences.ret" --occurrence "$occurrences" \
    --date 15122026 >/dev/null 2>&1
done
"$banking" answer "$sent" --out "$out/answer-pagfor-schedule.ret" --schedule --date 15122026 >/dev/null 2>&1
# Bradesco's CNAB240 remessa (PIX, DARJ, GARE) of the demo's batch 240 and its answers.
"$banking" bank-layout 237 bradescocnab240 >/dev/null 2>&1
sent="$("$banking" send 240 2>&1 | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ -s "$sent" ] || { echo "fuzz-seeds: the demo's Bradesco CNAB240 batch was not sent" >&2; exit 1; }
cp "$sent" "$out/remessa-bradesco240.rem"
for occurrences in 00 BD; do
  "$banking" answer "$sent" --out "$out/answer-bradesco240-$occurrences.ret" --occurrence "$occurrences" \
    --date 15122026 >/dev/null 2>&1
done
# Santander's remessa (every segment and tribute block) of the demo's batch 800 and its answers.
sent="$("$banking" send 800 2>&1 | sed -n 's/^\[information\] Arquivo \(.*\) gerado!$/\1/p')"
[ -s "$sent" ] || { echo "fuzz-seeds: the demo's Santander batch was not sent" >&2; exit 1; }
cp "$sent" "$out/remessa-santander.txt"
for occurrences in 00 AG AG00; do
  "$banking" answer "$sent" --out "$out/answer-santander-$occurrences.ret" --occurrence "$occurrences" \
    --date 15122026 >/dev/null 2>&1
done
# Itaú's remessa of the demo's batch 700 and its answers.
sent="$("$banking" send 700 2>&1 | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ -s "$sent" ] || { echo "fuzz-seeds: the demo's Itaú batch was not sent" >&2; exit 1; }
cp "$sent" "$out/remessa-itau.rem"
for occurrences in 00 BD AG; do
  "$banking" answer "$sent" --out "$out/answer-itau-$occurrences.ret" --occurrence "$occurrences" \
    --date 15122026 >/dev/null 2>&1
done
ls "$out" | wc -l | xargs echo "fuzz-seeds: inputs in $out:"
