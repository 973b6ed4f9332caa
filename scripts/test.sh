#!/usr/bin/env bash
# Sets up, builds and runs every test. Window tests use Qt's offscreen platform.
# SANITIZE=1 builds and runs the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
if [ "${SANITIZE:-0}" = 1 ]; then
  bash scripts/build.sh sanitize
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-asan --output-on-failure -j2
else
  bash scripts/build.sh default
  ctest --test-dir build --output-on-failure -j2
fi
