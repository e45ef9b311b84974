#!/usr/bin/env bash
# Configures ./build-fuzz: clang, every target instrumented for libFuzzer coverage and checked by
# AddressSanitizer and UndefinedBehaviorSanitizer (BANKING_FUZZ=ON), then builds the targets named as
# arguments (all of them without arguments). The fuzz targets (scripts/fuzz.sh) and the sanitized run of the
# tests (scripts/test-sanitized.sh) share this one build, so the project is instrumented and compiled once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-14-dev
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The tests are listed when CTest runs them (PRE_TEST), under the sanitizer options of the caller, rather
# than at build time.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBANKING_FUZZ=ON -DBANKING_BENCH=OFF \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST "${launcher[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build-fuzz --parallel "$(nproc)" "${targets[@]}"
