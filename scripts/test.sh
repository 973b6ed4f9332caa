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
  ctest --test-dir build-asan --output-on-failure -j2 --timeout 600
else
  bash scripts/build.sh default
  # The tests work on copies of the samples: whatever they leave in puzzles/ (a records file, an
  # answer file, made by an open or a solve of a sample itself) fails the run.
  samples_before=$(ls -A puzzles)
  ctest --test-dir build --output-on-failure -j2 --timeout 600
  samples_after=$(ls -A puzzles)
  if [ "$samples_before" != "$samples_after" ]; then
    echo "test.sh: the tests left files in puzzles/:" >&2
    diff <(echo "$samples_before") <(echo "$samples_after") >&2 || true
    exit 1
  fi
  # What the program installs, and its Debian package.
  bash scripts/check-install.sh
fi
if [ "${LISTEN:-0}" = 1 ]; then
  for journey in scripts/listen/journey-*.txt; do
    echo "Listening: $journey"
    bash scripts/listen.sh "$journey" >/dev/null
  done
fi
