#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each for a bounded time (FUZZ_SECONDS, 60 by default) from a seed corpus of the sample puzzles.
# Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds=${FUZZ_SECONDS:-60}
dir=build-fuzz
bash scripts/build.sh fuzz PuzzleTextFuzz RecordsFuzz RecoveryCopyFuzz

root=$(pwd)
artifacts="$root/$dir/artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/puzzles" "$work/records" "$work/recovery"
cp puzzles/*.txt "$work/puzzles/" 2>/dev/null || true
cp tests/files/data/*.txt "$work/puzzles/" 2>/dev/null || true
printf 'Kabefuda010\r\nKabefuda010                754          2001/09/14\r\nKabefudaG002           3600000\r\n' \
  > "$work/records/seed.txt"
# A records file longer than 65,536 lines: the first byte asks for 65,536 generated lines above these.
printf '\xfcKabefudaG002\r\nKabefuda010                754          2001/09/14\r\nKabefudaG002           3600000\r\n' \
  > "$work/records/long.txt"

# Recovery copies: a game with a hint taken, a game from before the hint line, a problem being drawn.
header() { printf 'KabefudaRecovery 1\r\nkind %s\r\nname Kabefuda3\r\nfolder /nonexistent/100%%25 done\r\nrecords %s\r\nfilter %s\r\n' "$@"; }
{ header game /nonexistent/RecKabefuda.txt 1; printf 'hint 1\r\n'; cat tests/files/data/Example3x3.txt; } > "$work/recovery/game.txt"
{ header game '' 2; cat tests/files/data/Example3x3.txt; } > "$work/recovery/older.txt"
{ header problem '' 1; printf 'hint 0\r\n'; head -n 8 tests/files/data/Example3x3.txt; } > "$work/recovery/problem.txt"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The working folder is a scratch one: nothing a target does lands in the repository.
cd "$work"
"$root/$dir/PuzzleTextFuzz" -max_total_time="$seconds" -max_len=65536 -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" puzzles
"$root/$dir/RecordsFuzz" -max_total_time="$seconds" -max_len=4096 -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" records
"$root/$dir/RecoveryCopyFuzz" -max_total_time="$seconds" -max_len=65536 -timeout=20 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" recovery
