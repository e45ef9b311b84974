#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-fuzz and runs each for SECONDS (default 60), one process on one core. Fails on any crash, leak,
# timeout, excess memory or sanitizer report; the input that caused it is left in build-fuzz/artifacts/.
# The inputs found are kept in build-fuzz/corpus/ and reused by the next run.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/setup.sh clang libclang-rt-14-dev

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBANKING_FUZZ=ON -DBANKING_BENCH=OFF "${launcher[@]}" \
  >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_return_reader fuzz_text_helpers

# Starting inputs of the return reader: the return fixtures of the tests and the demo's batch as the bank
# answers it (made by the command line of ./build when there is one, else by this build's).
banking=build/bin/banking
if [ ! -x "$banking" ]; then
  cmake --build "$build" --parallel "$(nproc)" --target banking_cli banking_module
  banking="$build/bin/banking"
fi
seeds="$build/seeds/return_reader"
[ -n "$(ls -A "$seeds" 2>/dev/null)" ] || scripts/fuzz-seeds.sh "$banking" "$seeds"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"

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
run fuzz_text_helpers 1024
