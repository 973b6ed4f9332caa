#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json: default (build/), sanitize (build-asan/),
# bench (build-bench/) or fuzz (build-fuzz/). Usage: build.sh [PRESET] [TARGET...]
# The preset is applied at every run, so a changed option reaches an existing build folder too.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift || true
cmake --preset "$preset" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$preset" "${targets[@]}"
