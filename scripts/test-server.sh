#!/usr/bin/env bash
# Runs the tests that touch the database once more on a throwaway PostgreSQL server of their own (started
# in a temporary folder, listening only on a socket there, stopped and removed at the end whatever
# happens). Expects the build of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# The server itself is needed only here; the build needs only the client library and the Qt driver.
scripts/setup.sh postgresql
cluster=$(mktemp -d /tmp/banking-pg.XXXXXX)
trap 'scripts/pg-throwaway.sh stop "$cluster"' EXIT
BANKING_TEST_SERVER=$(scripts/pg-throwaway.sh start "$cluster")
export BANKING_TEST_SERVER QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
