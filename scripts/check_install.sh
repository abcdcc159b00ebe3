#!/usr/bin/env bash
# Checks the desktop install and the Debian package of a build (default: build/): installs into
# a temporary prefix, runs the installed game headless from another folder, checks that it reads
# the assets of its prefix, validates the desktop entry, the icons and the manual pages, then packs
# the .deb, has lintian check it (no error and no warning may remain) and runs the game unpacked
# from it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${BUILD_DIR:-build}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

fail() {
  echo "check_install: $*" >&2
  exit 1
}

# A PNG's width and height, read from its header.
png_size() {
  local hex
  hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
  echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

# Runs an installed game from an unrelated folder and checks what it read and wrote.
run_installed() {
  local root=$1 bin=$2 data=$tmp/data-$RANDOM
  mkdir -p "$tmp/elsewhere"
  (cd "$tmp/elsewhere" && "$bin" --headless --frames 200 --data-dir "$data" --screenshot shot.png) \
    >"$tmp/run.log" 2>&1 || { cat "$tmp/run.log"; fail "$bin exited with an error"; }
  [ -s "$tmp/elsewhere/shot.png" ] || fail "$bin wrote no screenshot"
  [ "$(png_size "$tmp/elsewhere/shot.png")" = 540x960 ] || fail "the screenshot is not 540x960"
  grep -qF "assets folder: $root/share/solitaire/assets" "$data/log.txt" ||
    fail "$bin did not read the assets of its prefix: $(grep 'assets folder' "$data/log.txt")"
  rm -f "$tmp/elsewhere/shot.png"
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in games/solitaire games/solitaire-deals share/applications/solitaire.desktop \
  share/solitaire/assets/deals/textAssetOneCard.txt share/solitaire/assets/settings/build.json \
  share/man/man6/solitaire.6.gz share/man/man6/solitaire-deals.6.gz \
  share/doc/solitaire/copyright share/doc/solitaire/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
for page in solitaire solitaire-deals; do
  # groff's complaints are lintian's too.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$prefix/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page of $page: $warnings"
done
desktop-file-validate "$prefix/share/applications/solitaire.desktop" || fail "the desktop entry is not valid"
grep -qx "Categories=Game;CardGame;" "$prefix/share/applications/solitaire.desktop" ||
  fail "the desktop entry is not filed under Game;CardGame"
for size in 48 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/solitaire.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(png_size "$icon")"
done
run_installed "$prefix" "$prefix/games/solitaire"
echo "check_install: install into a prefix: ok"

(cd "$build" && cpack -G DEB -B "$tmp/package" >/dev/null 2>&1)
deb=$(ls "$tmp"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libcairo2 libcurl4 fonts-dejavu-core; do
  [[ $depends == *$lib* ]] || fail "the package does not depend on $lib: $depends"
done
# Every error and warning fails; the informational tags are printed for the record. lintian warns
# when it runs as root, which a container's CI does.
lintian_status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || lintian_status=$?
grep -v "running with root privileges" <<<"$report" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings in $(basename "$deb")"
dpkg-deb -x "$deb" "$tmp/unpacked"
run_installed "$tmp/unpacked/usr" "$tmp/unpacked/usr/games/solitaire"
echo "check_install: package $(basename "$deb"): ok (Depends: $depends)"
