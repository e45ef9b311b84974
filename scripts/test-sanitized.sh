#!/usr/bin/env bash
# Runs every test once under AddressSanitizer and UndefinedBehaviorSanitizer, built in ./build-fuzz (see
# scripts/sanitized-build.sh). A test fails on any sanitizer report: undefined behaviour and memory errors
# abort at once, leaks at exit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/sanitized-build.sh
source scripts/sanitizer-env.sh
ctest --test-dir build-fuzz --output-on-failure --parallel "$(nproc)"
