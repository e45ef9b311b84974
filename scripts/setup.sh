#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing. Scripts that need more (the
# fuzz targets need clang) name the extra packages as arguments: scripts/setup.sh clang libclang-rt-14-dev
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev libqt6sql6-sqlite qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libsqlite3-dev sqlite3
  libqt6sql6-psql libpq-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core cups-client poppler-utils
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
