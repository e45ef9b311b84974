#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-fuzz (scripts/sanitized-build.sh) and runs each for SECONDS (default 60), one process on one core.
# Fails on any crash, leak, timeout, excess memory or sanitizer report; the input that caused it is left in
# build-fuzz/artifacts/.
# The inputs found are kept in build-fuzz/corpus/ and reused by the next run.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz
scripts/sanitized-build.sh fuzz_return_reader fuzz_return_reader_pagfor fuzz_return_reader_bradescocnab240 \
  fuzz_return_reader_santander fuzz_text_helpers fuzz_return_reader_itau
source scripts/sanitizer-env.sh

# Starting inputs of the return reader: the return fixtures of the tests and the demo's batch as the bank
# answers it (made by the command line of ./build when there is one, else by this build's).
banking=build/bin/banking
if [ ! -x "$banking" ]; then
  scripts/sanitized-build.sh banking_cli banking_module
  banking="$build/bin/banking"
fi
seeds="$build/seeds/return_reader"
[ -n "$(ls -A "$seeds" 2>/dev/null)" ] || scripts/fuzz-seeds.sh "$banking" "$seeds"

run() {
  local target="$1" max_len="$2"
  shift 2
  mkdir -p "$build/corpus/$target" "$build/artifacts"
  echo "== $target for ${seconds}s"
  # -timeout: seconds one input may take; -rss_limit_mb: the process's memory; -malloc_limit_mb: one
  # allocation. A new input goes to the first folder; the others are only read.
  "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$@"
}

run fuzz_return_reader 16384 tests/fixtures/retorno "$seeds"
run fuzz_return_reader_pagfor 16384 "$seeds"
run fuzz_return_reader_bradescocnab240 16384 tests/fixtures/retorno "$seeds"
run fuzz_return_reader_santander 16384 tests/fixtures/retorno "$seeds"
run fuzz_text_helpers 1024
run fuzz_return_reader_itau 16384 "$seeds"
