#!/usr/bin/env bash
# Fresh machine: install, build, create the embedded demo database and load the module through the CLI host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export BANKING_DB="${BANKING_DB:-$PWD/banking-data}"
build/bin/banking init-db --demo --force
build/bin/banking info
