#!/usr/bin/env bash
# Checks what the program installs and the Debian package made of it. The desktop entry and the
# AppStream metainfo are validated; the package is built from build/ with CPack and must pass
# lintian with no error and no warning; it is unpacked into a temporary root and must hold
# exactly the expected files (the samples and nothing a game leaves beside them: no records file,
# no answer file); its control fields, changelog, copyright and manual pages are checked; the
# icon's PNGs must have their sizes; the puzzle file type must be what GLib's `gio info` and
# `xdg-mime query filetype` (what file managers ask) say of puzzle files, and text/plain of other
# text files; the desktop entry, icon, metainfo and file type must agree on the program's id; the
# unpacked composer must judge a sample; and the unpacked program is run as root: --version, and
# the window in English for a moment on each sample, which must find its translation from the
# installed layout and write nothing under the install prefix. The player's setup must install no
# test tool. Run by scripts/test.sh (and so by CI) after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default kabefuda kabefuda-composer kabefuda_icons kabefuda_packaging

id=org.kabefuda.Kabefuda
mime_type=application/x-kabefuda-puzzle
fail() { echo "check-install: $*" >&2; exit 1; }

desktop-file-validate "data/$id.desktop"
appstreamcli validate --no-net --pedantic "data/$id.metainfo.xml"

work=$(mktemp -d)
planted=()
cleanup() {
  for f in "${planted[@]}"; do rm -f "$f"; done
  rm -rf "$work"
}
trap cleanup EXIT

# What a developer's games leave in puzzles/ (the repository ignores them): planted when absent,
# they must stay out of the package.
for f in puzzles/RecKabefuda.txt puzzles/Kabefuda001_Kotae.txt; do
  if [ ! -e "$f" ]; then
    cp puzzles/Kabefuda001_.txt "$f"
    planted+=("$f")
  fi
done
(cd build && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/kabefuda_*.deb)
echo "package: $(basename "$deb")"

# lintian as Debian's archive runs it on a binary package: any error or warning fails.
lintian_status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings (above)"
echo "lintian: no error, no warning"

version=$(sed -nE 's/^project\(Kabefuda VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project version $version"
[ "$(field Section)" = games ] || fail "section $(field Section), not games"
[ "$(field Maintainer)" = "Kabefuda developers <maintainers@kabefuda.org>" ] || fail "maintainer $(field Maintainer)"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib"
done
for package in fonts-noto-cjk qt6-translations-l10n; do
  grep -q "$package" <<<"$(field Recommends)" || fail "the package does not recommend $package"
done

# Exactly these files: the samples are the puzzles the repository tracks (all of puzzles/ when
# the sources are no git checkout, less what games leave there).
root="$work/root"
dpkg -x "$deb" "$root"
icon_sizes=(16 22 24 32 48 64 128 256 512)
expected=(
  usr/games/kabefuda
  usr/games/kabefuda-composer
  usr/share/games/kabefuda/translations/kabefuda_en.qm
  "usr/share/applications/$id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml"
  usr/share/man/man6/kabefuda.6.gz
  usr/share/man/man6/kabefuda-composer.6.gz
  usr/share/doc/kabefuda/copyright
  usr/share/doc/kabefuda/changelog.gz
)
for size in "${icon_sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  samples=$(git ls-files 'puzzles/*.txt')
else
  samples=$(ls puzzles/*.txt | grep -v -e '/RecKabefuda\.txt$' -e '_Kotae\.txt$')
fi
for p in $samples; do expected+=("usr/share/games/kabefuda/$p"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) \
  || fail "the package's files differ from the expected ones (< expected only, > packaged only)"
if find "$root" \( -name 'RecKabefuda.txt' -o -name '*_Kotae.txt' \) | grep -q .; then
  fail "a records or answer file is in the package"
fi
[ -x "$root/usr/games/kabefuda" ] || fail "/usr/games/kabefuda is not executable"
[ -x "$root/usr/games/kabefuda-composer" ] || fail "/usr/games/kabefuda-composer is not executable"
for size in "${icon_sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a $size x $size PNG: $(file -b "$png")"
done
echo "icons: SVG and PNGs of ${icon_sizes[*]} px"

# The changelog's latest entry is this version; the copyright names the license of LICENSE; the
# manual page formats without a warning.
changelog_version=$(zcat "$root/usr/share/doc/kabefuda/changelog.gz" | sed -nE '1s/^kabefuda \(([^)]*)\).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is '$changelog_version', not $version"
grep -q '^License: Expat$' "$root/usr/share/doc/kabefuda/copyright" || fail "the copyright file names no Expat license"
grep -q '^MIT License$' LICENSE || fail "LICENSE is not the MIT license"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not give the MIT license"
for page in kabefuda kabefuda-composer; do
  man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$man_warnings" ] || fail "the manual page $page(6) has warnings: $man_warnings"
  # Self-contained: it names no document the package does not ship.
  ! zcat "$root/usr/share/man/man6/$page.6.gz" | grep -qi readme || fail "the manual page $page(6) points at a README"
done
for said in F1 made/ SIGINT RecKabefuda.txt 'kabefuda\-composer'; do
  zcat "$root/usr/share/man/man6/kabefuda.6.gz" | grep -qF -- "$said" || fail "the manual page kabefuda(6) does not mention $said"
done

# One id for the desktop entry's file name, its icon, the metainfo and the file type (the program
# sets the same desktop file name: app_InstalledProgramTest); the entry opens the file type and
# names the window class the program's windows carry (the program's name).
desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop"
entry() { sed -nE "s/^$1=//p" "$desktop"; }
[ "$(entry Icon)" = "$id" ] || fail "the desktop entry's icon is '$(entry Icon)', not $id"
[ "$(entry StartupWMClass)" = kabefuda ] || fail "the desktop entry's StartupWMClass is '$(entry StartupWMClass)'"
[ "$(entry MimeType)" = "$mime_type;" ] || fail "the desktop entry's MimeType is '$(entry MimeType)'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not launch $id.desktop"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
grep -q "mime-type type=\"$mime_type\"" "$root/usr/share/mime/packages/$id.xml" || fail "the file type is not $mime_type"

# The file type, as file managers on this system see it: a MIME database built from the system's
# types and the package's, asked through GLib (`gio info`, what GNOME's file manager and GTK's
# dialogs use) and through `xdg-mime query filetype` (which asks GLib on such desktops), about
# real files. Puzzles (problems, saved games, answer files) are puzzles; other text files, and the
# records file, stay text/plain, as every file does without the package's type.
mkdir -p "$work/xdg/mime/packages" "$work/typed"
cp /usr/share/mime/packages/freedesktop.org.xml "$work/xdg/mime/packages/"
build_mime_database() {
  update-mime-database "$work/xdg/mime" 2>"$work/mime.log" || { cat "$work/mime.log" >&2; fail "update-mime-database failed"; }
}
cp puzzles/Kabefuda001.txt puzzles/KabefudaS002.txt puzzles/Kabefuda001_.txt "$work/typed/"
cp puzzles/Kabefuda001_.txt "$work/typed/Kabefuda001_Kotae.txt"
printf 'a shopping list\r\n' >"$work/typed/notes.txt"
printf 'Kabefuda001                 5          2001/09/14\r\n' >"$work/typed/RecKabefuda.txt"
: >"$work/typed/empty.txt"
typed() { # TOOL NAME...: "NAME TYPE" a line, as TOOL (gio or xdg-mime) says
  local tool=$1 name type
  shift
  for name in "$@"; do
    if [ "$tool" = gio ]; then
      type=$(XDG_DATA_DIRS="$work/xdg" XDG_DATA_HOME="$work/none" gio info -a standard::content-type "$work/typed/$name" |
        sed -nE 's/^ *standard::content-type: //p')
    else
      type=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$work/xdg" XDG_DATA_HOME="$work/none" xdg-mime query filetype "$work/typed/$name")
    fi
    echo "$name $type"
  done
}
build_mime_database
[ "$(typed gio Kabefuda001.txt)" = "Kabefuda001.txt text/plain" ] || fail "without the package, Kabefuda001.txt is $(typed gio Kabefuda001.txt)"
cp "$root/usr/share/mime/packages/$id.xml" "$work/xdg/mime/packages/"
build_mime_database
expected_types="Kabefuda001.txt $mime_type
KabefudaS002.txt $mime_type
Kabefuda001_.txt $mime_type
Kabefuda001_Kotae.txt $mime_type
notes.txt text/plain
RecKabefuda.txt text/plain
empty.txt text/plain"
for tool in gio xdg-mime; do
  types=$(typed "$tool" Kabefuda001.txt KabefudaS002.txt Kabefuda001_.txt Kabefuda001_Kotae.txt notes.txt RecKabefuda.txt empty.txt)
  [ "$types" = "$expected_types" ] || fail "file types by $tool: $types"
done
echo "file type: puzzle files are $mime_type by gio info and xdg-mime query filetype"

# The composer as installed judges a sample.
composed=$("$root/usr/games/kabefuda-composer" check "$root/usr/share/games/kabefuda/puzzles/Kabefuda001.txt")
grep -q ': 10 x 10; unique solution' <<<"$composed" || fail "the installed composer says: $composed"
echo "composer: $composed"

# The player's setup installs what building and running need, no test tool.
for tool in libgtest-dev libgmock-dev libbenchmark-dev gringo clang lintian appstream; do
  ! SETUP_PRINT=1 bash scripts/setup.sh run | grep -qx "$tool" || fail "scripts/run.sh would install $tool"
done

installed_version=$("$root/usr/games/kabefuda" --version)
echo "$installed_version"
[ "$installed_version" = "kabefuda $version" ] || fail "unexpected version: $installed_version"

# The window in English, in a scratch home so that no settings or recovery copies are touched:
# it must not report a missing translation. Ended after a moment; it would wait for a person.
# Run as whoever runs this check (root on CI) on each sample, problems and the saved game: the
# installed samples' folder is the package's and takes nothing, root's records least of all (a
# solve writing there is tests/files/RecordsTest.cpp's), so nothing under the prefix may change.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
snapshot() { (cd "$root" && find . -printf '%P %y %s %T@\n' | sort); }
snapshot >"$work/before"
for sample in Kabefuda001.txt Kabefuda001_.txt; do
  status=0
  timeout 3 "$root/usr/games/kabefuda" --lang en "$root/usr/share/games/kabefuda/puzzles/$sample" \
    2>"$work/stderr" || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$work/stderr" >&2
    fail "the installed program ended with status $status instead of showing its window"
  fi
  if grep -q 'no translation' "$work/stderr"; then
    cat "$work/stderr" >&2
    fail "the installed program did not find its translation"
  fi
done
diff "$work/before" <(snapshot) || fail "the installed program, run as $(id -un), changed files under the prefix (above)"
echo "nothing written under the prefix by the program run as $(id -un)"
echo "install check passed"
