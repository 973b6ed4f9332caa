#!/usr/bin/env bash
# Fails when a layer of src/ includes a layer above it, or when the core includes Qt. The layers,
# lowest first; a folder may include its own headers and those of the folders it rests on:
#
#   board                   nothing
#   play, edit, solve       board           (play also none of edit, files or solve)
#   files                   board, play
#   engine                  board, play, edit, files, solve
#   platform                nothing of ours (Qt)
#   view                    board, platform
#   app                     everything
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A allowed=(
  [board]="board"
  [play]="board play"
  [edit]="board edit"
  [solve]="board play solve"
  [files]="board play files"
  [engine]="board play edit files solve engine"
  [platform]="platform"
  [view]="board platform view"
  [app]="board play edit files solve engine platform view app"
)
core="board play edit solve files engine"

failed=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$text")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "src/$file:$line: $folder must not include $target: $text"
      failed=1
    fi
  done < <(grep -rnE '^#include "[^"]+/' "$folder" || true)
done
for folder in $core; do
  [ -d "$folder" ] || continue
  if grep -rnE '^#include <Q' "$folder"; then
    echo "the core folder src/$folder must not include Qt"
    failed=1
  fi
done
exit $failed
