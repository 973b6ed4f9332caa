#!/usr/bin/env bash
# Installs the Debian packages the project needs, but only those that are missing, so a second
# run is quiet and quick. `setup.sh run` installs what building and running the program need
# (scripts/run.sh, a player's path); `setup.sh` alone adds everything the tests, the benchmarks,
# the sanitizers, the fuzzers and the package checks use (scripts/test.sh). SETUP_PRINT=1 lists
# the packages of the choice instead (scripts/check-install.sh checks the player's list).
set -euo pipefail

# Building and running.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev
  qt6-l10n-tools qt6-tools-dev
  fonts-noto-cjk
  qt6-translations-l10n
  # A virtual display, for running the window where there is none (xvfb-run).
  xvfb xauth
)
if [ "${1:-all}" != run ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    gringo
    clang libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file lintian shared-mime-info
    # What file managers type files with, for the package's file type check.
    xdg-utils libglib2.0-bin
  )
fi

# SETUP_PRINT=1: the packages of this choice, one a line, and nothing installed.
if [ "${SETUP_PRINT:-0}" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
