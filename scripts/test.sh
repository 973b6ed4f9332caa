#!/usr/bin/env bash
# Sets up, builds and runs every test, then checks the installed files and the Debian package
# (scripts/check-install.sh). Window tests use Qt's offscreen platform.
# SANITIZE=1 builds and runs the same tests under AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer in a folder of their own.
# LISTEN=1 also plays the journeys of scripts/listen/ with the Orca screen reader
# (scripts/listen.sh, a few minutes; never in CI) and fails when Orca did not say what a journey
# expects.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
if [ "${SANITIZE:-0}" = 1 ]; then
  bash scripts/build.sh sanitize
  # Leaks fail the run; those inside system libraries (named in the suppression file) do not.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions='$(pwd)/scripts/lsan-suppressions.txt':print_suppressions=0"
  ctest --test-dir build-asan --output-on-failure -j2
else
  bash scripts/build.sh default
  ctest --test-dir build --output-on-failure -j2
  # What the program installs, and its Debian package.
  bash scripts/check-install.sh
fi
if [ "${LISTEN:-0}" = 1 ]; then
  for journey in scripts/listen/journey-*.txt; do
    echo "Listening: $journey"
    bash scripts/listen.sh "$journey" >/dev/null
  done
fi
