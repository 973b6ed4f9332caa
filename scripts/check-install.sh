#!/usr/bin/env bash
# Checks what the program installs and the Debian package made of it. The desktop entry and the
# AppStream metainfo are validated; the package is built from build/ with CPack and must pass
# lintian with no error and no warning; it is unpacked into a temporary root and must hold
# exactly the expected files (the samples and nothing a game leaves beside them: no records file,
# no answer file); its control fields, changelog, copyright and manual page are checked; the
# puzzle file type must win over text/plain for the program's file names by its glob weight; the
# desktop entry, icon, metainfo and file type must agree on the program's id; and the unpacked
# program is run: --version, and the window in English for a moment, which must find its
# translation from the installed layout. Run by scripts/test.sh (and so by CI) after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default kabefuda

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
expected=(
  usr/games/kabefuda
  usr/share/games/kabefuda/translations/kabefuda_en.qm
  "usr/share/applications/$id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml"
  usr/share/man/man6/kabefuda.6.gz
  usr/share/doc/kabefuda/copyright
  usr/share/doc/kabefuda/changelog.gz
)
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

# The changelog's latest entry is this version; the copyright names the license of LICENSE; the
# manual page formats without a warning.
changelog_version=$(zcat "$root/usr/share/doc/kabefuda/changelog.gz" | sed -nE '1s/^kabefuda \(([^)]*)\).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is '$changelog_version', not $version"
grep -q '^License: Expat$' "$root/usr/share/doc/kabefuda/copyright" || fail "the copyright file names no Expat license"
grep -q '^MIT License$' LICENSE || fail "LICENSE is not the MIT license"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not give the MIT license"
man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/kabefuda.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"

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

# The file type: the shared MIME database built from the system's types and the package's, then
# names typed as its rules say (the highest glob weight wins, then the longest pattern, a
# case-sensitive glob matching as written and any other in lower case). The program's names are
# puzzles; other text files, and the records file, stay text/plain, as every name does without
# the package's type.
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$work/mime/packages/"
type_of() { # MIME_FOLDER NAME...: "NAME TYPE" a line
  local folder=$1 name lower weight mime pattern flags best best_weight best_length
  shift
  for name in "$@"; do
    lower=${name,,}
    best=application/octet-stream best_weight=-1 best_length=-1
    while IFS=: read -r weight mime pattern flags; do
      [[ $weight == \#* ]] && continue
      if [[ ,$flags, == *,cs,* ]]; then
        # shellcheck disable=SC2053 # the pattern is a glob on purpose
        [[ $name == $pattern ]] || continue
      else
        # shellcheck disable=SC2053
        [[ $lower == $pattern ]] || continue
      fi
      if ((weight > best_weight || (weight == best_weight && ${#pattern} > best_length))); then
        best=$mime best_weight=$weight best_length=${#pattern}
      fi
    done <"$folder/globs2"
    echo "$name $best"
  done
}
build_mime_database() {
  update-mime-database "$work/mime" 2>"$work/mime.log" || { cat "$work/mime.log" >&2; fail "update-mime-database failed"; }
}
build_mime_database
[ "$(type_of "$work/mime" Kabefuda001.txt)" = "Kabefuda001.txt text/plain" ] \
  || fail "without the package, Kabefuda001.txt is not text/plain"
cp "$root/usr/share/mime/packages/$id.xml" "$work/mime/packages/"
build_mime_database
grep -q "^60:$mime_type:Kabefuda\*\.txt" "$work/mime/globs2" || fail "the glob Kabefuda*.txt of weight 60 is missing"
typed=$(type_of "$work/mime" Kabefuda001.txt KabefudaS002.txt Kabefuda001_.txt Kabefuda001_Kotae.txt \
  notes.txt RecKabefuda.txt kabefuda.txt)
expected_types="Kabefuda001.txt $mime_type
KabefudaS002.txt $mime_type
Kabefuda001_.txt $mime_type
Kabefuda001_Kotae.txt $mime_type
notes.txt text/plain
RecKabefuda.txt text/plain
kabefuda.txt text/plain"
[ "$typed" = "$expected_types" ] || fail "file types: $typed"
echo "file type: Kabefuda*.txt is $mime_type"

installed_version=$("$root/usr/games/kabefuda" --version)
echo "$installed_version"
[ "$installed_version" = "kabefuda $version" ] || fail "unexpected version: $installed_version"

# The window in English, in a scratch home so that no settings or recovery copies are touched:
# it must not report a missing translation. Ended after a moment; it would wait for a person.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
status=0
timeout 3 "$root/usr/games/kabefuda" --lang en "$root/usr/share/games/kabefuda/puzzles/Kabefuda001.txt" \
  2>"$work/stderr" || status=$?
if [ "$status" -ne 124 ]; then
  cat "$work/stderr" >&2
  fail "the installed program ended with status $status instead of showing its window"
fi
if grep -q 'no translation' "$work/stderr"; then
  cat "$work/stderr" >&2
  fail "the installed program did not find its translation"
fi
echo "install check passed"
