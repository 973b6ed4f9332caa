#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with, but only those that
# are missing, so a second run is quiet and quick.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gringo
  clang libclang-rt-14-dev
  fonts-noto-cjk
  xvfb xauth
  qt6-l10n-tools qt6-tools-dev
  desktop-file-utils appstream dpkg-dev file lintian shared-mime-info
  qt6-translations-l10n
)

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
