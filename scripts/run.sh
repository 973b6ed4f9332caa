#!/usr/bin/env bash
# Sets up, builds and starts the program. Only what building and running need is installed
# (scripts/setup.sh run); without the test libraries (until scripts/test.sh installs them) the
# build folder is configured without the tests and the benchmarks, which need them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
if installed libgtest-dev && installed libgmock-dev && installed libbenchmark-dev; then
  bash scripts/build.sh default kabefuda
else
  cmake --preset default -DKABEFUDA_TESTS=OFF -DKABEFUDA_BENCH=OFF >/dev/null
  cmake --build --preset default --target kabefuda
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kabefuda needs a display to show its window, and none was found (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run bash scripts/run.sh" >&2
  exit 1
fi
exec ./build/kabefuda "$@"
