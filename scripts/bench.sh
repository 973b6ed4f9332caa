#!/usr/bin/env bash
# Builds and runs the benchmarks (Release, in build-bench/) on Qt's offscreen platform. Every figure
# is shown beside the time to fill the same 1920 x 1080 surface once, measured in the same run
# (x_fill), and a Markdown table of figures and targets closes the output, which is also kept in
# build-bench/bench-results.txt. Not part of the tests: nothing here passes or fails.
#
# Extra arguments go to the benchmark program and override the defaults below, e.g.
#   bash scripts/bench.sh --benchmark_filter='Baseline|DrawBoard' --benchmark_repetitions=1
# (keep Baseline in a filter, or the figures carry no ratio).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh bench kabefuda_bench
export QT_QPA_PLATFORM=offscreen
# Three repetitions, reported by their median: the machine is shared and a single run can be
# caught by something else running.
build-bench/kabefuda_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  "$@" | tee build-bench/bench-results.txt
