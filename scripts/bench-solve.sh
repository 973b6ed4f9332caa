#!/usr/bin/env bash
# Times the judging of every board in bench/boards (or the files given): our solver through
# `composer check`, and the answer-set encoding bench/kabefuda.lp in clingo as a baseline (two
# solutions asked for, projected on the cells, so both decide unique / several / none).
# Prints board, verdicts, both times and clingo's time over ours, and the machine's load average
# before and after (shared machines make both slower). TABLE=markdown prints the rows as a
# Markdown table for docs/performance.md. Needs a built composer (COMPOSER=PATH for another).
set -euo pipefail
cd "$(dirname "$0")/.."
composer=${COMPOSER:-build/composer}
limit=${LIMIT:-60}
[ -x "$composer" ] || { echo "build composer first: bash scripts/build.sh default composer"; exit 1; }
command -v clingo >/dev/null || { echo "clingo missing: bash scripts/setup.sh"; exit 1; }
boards=("$@")
[ ${#boards[@]} -eq 0 ] && boards=(bench/boards/*.txt)

seconds() { date +%s.%N; }
load() { uptime | sed -E 's/.*load average: //'; }
row() {
  if [ "${TABLE:-}" = markdown ]; then
    printf '| %s | %s | %s | %s | %s | %s |\n' "$@"
  else
    printf '%-32s %-20s %9s %-12s %9s %8s\n' "$@"
  fi
}
echo "load average before: $(load)"
row board ours seconds clingo seconds ratio
[ "${TABLE:-}" = markdown ] && echo '|---|---|---:|---|---:|---:|'
for board in "${boards[@]}"; do
  start=$(seconds)
  ours=$("$composer" check --time-limit "$limit" "$board" | head -1 | sed -E 's/.*; (unique solution|several solutions|no solution|undecided \([^)]*\)).*/\1/' || true)
  ourTime=$(echo "$(seconds) - $start" | bc)
  facts=$(mktemp)
  "$composer" facts "$board" > "$facts"
  start=$(seconds)
  answer=$(timeout "$limit" clingo -n 2 --project --time-limit="$limit" -q bench/kabefuda.lp "$facts" 2>/dev/null | grep -E '^(SATISFIABLE|UNSATISFIABLE|UNKNOWN)|Models' | tr '\n' ' ' || true)
  clingoTime=$(echo "$(seconds) - $start" | bc)
  rm -f "$facts"
  case "$answer" in
    *UNSATISFIABLE*) theirs="no solution" ;;
    *"Models       : 1 "*) theirs="unique" ;;
    *"Models       : 2"*) theirs="several" ;;
    *) theirs="undecided" ;;
  esac
  ratio=$(echo "scale=1; $clingoTime / $ourTime" | bc)
  row "$(basename "$board" .txt)" "$ours" "$(printf '%.2f' "$ourTime")" "$theirs" "$(printf '%.2f' "$clingoTime")" "${ratio}x"
done
echo "load average after: $(load)"
