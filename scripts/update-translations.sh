#!/usr/bin/env bash
# Collects every text the user reads from src/ into the translation sources in translations/
# (run by hand after adding or changing a text, then translate what it marks unfinished; the
# build turns the .ts files into .qm files with lrelease). The Japanese texts in the code are the
# source texts. The core marks its texts with KABEFUDA_TRANSLATE_NOOP (board/UserText.h), read
# here as QT_TRANSLATE_NOOP. Obsolete entries are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
lupdate=/usr/lib/qt6/bin/lupdate
"$lupdate" -silent -no-obsolete -locations none -source-language ja \
  -tr-function-alias QT_TRANSLATE_NOOP+=KABEFUDA_TRANSLATE_NOOP \
  -extensions cpp,h src -target-language en -ts translations/kabefuda_en.ts
