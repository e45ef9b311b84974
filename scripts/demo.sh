#!/usr/bin/env bash
# Fresh machine: install, build, create the embedded demo database, load the module through the CLI host,
# then the whole road of a payment batch: send it, let the bank answer, read the answer back.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export BANKING_DB="${BANKING_DB:-$PWD/banking-data}"
banking="${BANKING_BIN:-build/bin}/banking"

$banking init-db --demo --force
export BANKING_USER=ANA
$banking info

# The demo user's password is demo data (host/db/demo/users.csv), given here as the send job's answer.
BANKING_PASSWORD="$(awk -F, '$1 == "ANA" { print $2 }' host/db/demo/users.csv)"
export BANKING_PASSWORD
echo; echo "== Approved batches"; $banking batches
echo; echo "== Sending batch 1"
stamp="$(date +%H%M%S)"
# The job's messages are kept and shown as they are; the script's own streams are never reopened (a
# caller's log file opened by the shell would be truncated under it).
status=0
output="$($banking send 1 --file-name "$BANKING_DB/remessa/DEMO$stamp.REM" 2>&1)" || status=$?
printf '%s\n' "$output"
sent="$(printf '%s\n' "$output" | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ "$status" -eq 0 ] && [ -n "$sent" ] || { echo "the batch was not sent" >&2; exit 1; }
echo; echo "== The bank answers $sent"
answer="$BANKING_DB/retorno/RET$stamp.RET"
$banking answer "$sent" --out "$answer" --occurrence 00
echo; echo "== Reading the return file"
$banking return "$answer" --bank 756

# Bradesco (237) has two layouts; its row is switched to its CNAB240 for the demo's Bradesco CNAB240 account.
echo; echo "== Bradesco CNAB240: batch 240 (PIX, boletos, tributes)"
$banking bank-layout 237 bradescocnab240
status=0
output="$($banking send 240 --file-name "$BANKING_DB/remessa/bradesco240/DEMO$stamp.REM" 2>&1)" || status=$?
printf '%s\n' "$output"
sent="$(printf '%s\n' "$output" | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ "$status" -eq 0 ] && [ -n "$sent" ] || { echo "the Bradesco CNAB240 batch was not sent" >&2; exit 1; }
answer="$BANKING_DB/retorno/bradesco240/RET$stamp.RET"
$banking answer "$sent" --out "$answer" --occurrence 00
$banking return "$answer" --bank 237

# Santander (033): every record kind of its layout (batch 800, a transfer among them), answered with one
# payment rejected; batch 801 is stopped by the remessa log.
echo; echo "== Santander: batch 800 (credits, TED, boletos, bill, tributes, a transfer)"
status=0
output="$($banking send 800 --file-name "$BANKING_DB/remessa/santander/DEMO$stamp.TXT" 2>&1)" || status=$?
printf '%s\n' "$output"
sent="$(printf '%s\n' "$output" | sed -n 's/^\[information\] Arquivo \(.*\) gerado!$/\1/p')"
[ "$status" -eq 0 ] && [ -n "$sent" ] || { echo "the Santander batch was not sent" >&2; exit 1; }
answer="$BANKING_DB/retorno/santander/RET$stamp.RET"
$banking answer "$sent" --out "$answer" --occurrence 00 --answer 80002=AGAN
$banking return "$answer" --bank 33
echo; echo "== Santander: batch 801 (stopped by the remessa log)"
$banking send 801 || true
# Itaú (341): batch 700 writes every record kind of Itaú's 240-position layout; batch 701 is stopped by the log.
echo; echo "== Itaú: batch 701 (stopped by the remessa log)"
$banking send 701 || true
echo; echo "== Itaú: batch 700 (credits, PIX, boletos, bill, tributes)"
status=0
output="$($banking send 700 --file-name "$BANKING_DB/remessa/itau/DEMO$stamp.REM" 2>&1)" || status=$?
printf '%s\n' "$output"
sent="$(printf '%s\n' "$output" | sed -n 's/^\[information\] Arquivo \(.*\) gerado !$/\1/p')"
[ "$status" -eq 0 ] && [ -n "$sent" ] || { echo "the Itaú batch was not sent" >&2; exit 1; }
answer="$BANKING_DB/retorno/itau/RET$stamp.RET"
$banking answer "$sent" --out "$answer" --occurrence 00 --answer D70003=BD
$banking return "$answer" --bank 341
