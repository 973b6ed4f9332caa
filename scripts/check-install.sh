#!/usr/bin/env bash
# Checks what the program installs: the desktop entry and the AppStream metainfo are validated,
# the Debian package is built from build/ with CPack, unpacked into a temporary root and checked
# file by file, its dependencies on the Qt runtime are checked, and the unpacked program is run:
# --version, and the window in English for a moment, which must find its translation from the
# installed layout. Run by scripts/test.sh (and so by CI) after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default kabefuda

id=org.kabefuda.Kabefuda
desktop-file-validate "data/$id.desktop"
appstreamcli validate --no-net --pedantic "data/$id.metainfo.xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd build && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/kabefuda_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib" >&2; exit 1; }
done

root="$work/root"
dpkg -x "$deb" "$root"
expected=(
  usr/bin/kabefuda
  usr/share/kabefuda/translations/kabefuda_en.qm
  "usr/share/applications/$id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  "usr/share/metainfo/$id.metainfo.xml"
)
for p in puzzles/*.txt; do expected+=("usr/share/kabefuda/$p"); done
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || { echo "missing from the package: /$f" >&2; exit 1; }
done
[ -x "$root/usr/bin/kabefuda" ] || { echo "/usr/bin/kabefuda is not executable" >&2; exit 1; }
desktop-file-validate "$root/usr/share/applications/$id.desktop"

version=$("$root/usr/bin/kabefuda" --version)
echo "$version"
[ "$version" = "kabefuda $(sed -nE 's/^project\(Kabefuda VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)" ] \
  || { echo "unexpected version: $version" >&2; exit 1; }

# The window in English, in a scratch home so that no settings or recovery copies are touched:
# it must not report a missing translation. Ended after a moment; it would wait for a person.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
status=0
timeout 3 "$root/usr/bin/kabefuda" --lang en "$root/usr/share/kabefuda/puzzles/Kabefuda001.txt" \
  2>"$work/stderr" || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed program ended with status $status instead of showing its window:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
if grep -q 'no translation' "$work/stderr"; then
  cat "$work/stderr" >&2
  exit 1
fi
echo "install check passed"
