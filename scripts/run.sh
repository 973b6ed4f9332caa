#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default kabefuda
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kabefuda needs a display to show its window, and none was found (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run bash scripts/run.sh" >&2
  exit 1
fi
exec ./build/kabefuda "$@"
