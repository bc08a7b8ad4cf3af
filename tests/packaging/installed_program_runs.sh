#!/usr/bin/env bash
# Installs the build into a fresh folder, moves the installation elsewhere, and runs
# the installed program headless from a third folder with no RUMMY_RESOURCES: it must
# find its resources in share/rummy beside its bin/ folder, start as a person starts it
# (the loading scene, then the main menu) without an error and draw the menu, and open
# a game. Then, with one installed resource taken away, it must
# report that resource missing under the installed share/rummy.
set -euo pipefail

cmake=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/installed" >"$work/install.log" || fail "cmake --install failed"
mv "$work/installed" "$work/moved"
prefix="$work/moved"

for file in bin/rummy bin/rummy-sim bin/rummy-store share/rummy/Themes/ThemeConfig.json \
            share/rummy/Data/Levels.json share/applications/rummy.desktop \
            share/icons/hicolor/48x48/apps/rummy.png share/icons/hicolor/256x256/apps/rummy.png; do
  [ -e "$prefix/$file" ] || fail "the installation lacks $file"
done
grep -qx 'Exec=rummy' "$prefix/share/applications/rummy.desktop" || fail "the menu entry does not start rummy"
grep -qx 'Icon=rummy' "$prefix/share/applications/rummy.desktop" || fail "the menu entry names no rummy icon"

unset RUMMY_RESOURCES RUMMY_DATA_DIR
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir "$work/elsewhere"
cd "$work/elsewhere"

# The default start, headless: no error, the main menu reached after the loading scene
# (a first start pauses 0.3 s), and a drawn screen (a blank frame compresses to a few
# hundred bytes).
"$prefix/bin/rummy" --headless --frames 60 --screenshot first.png 2>errors.txt ||
  { cat errors.txt >&2; fail "the installed rummy failed"; }
if grep -qE '^\[(Error|Exception)\]' errors.txt; then
  cat errors.txt >&2
  fail "the installed rummy logged errors"
fi
grep -q 'Scene "LoadingScene" loaded' errors.txt || { cat errors.txt >&2; fail "the start did not open the loading scene"; }
grep -q 'Scene "MainMenu" loaded' errors.txt || { cat errors.txt >&2; fail "the start did not reach the main menu"; }
[ "$(head -c 8 first.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no PNG screenshot"
[ "$(stat -c %s first.png)" -gt 4000 ] || fail "the first screen is blank"

# A game at the table, which reads the levels and the theme.
"$prefix/bin/rummy" --play Standard --headless --frames 30 --screenshot table.png 2>errors.txt ||
  { cat errors.txt >&2; fail "the installed rummy failed to open a game"; }
if grep -qE '^\[(Error|Exception)\]' errors.txt; then
  cat errors.txt >&2
  fail "the installed rummy logged errors at the table"
fi

# The installed resources are the ones read.
rm "$prefix/share/rummy/Themes/ThemeConfig.json"
"$prefix/bin/rummy" --headless --frames 60 2>errors.txt || true
grep -q "\"Themes/ThemeConfig\" not found under $prefix/share/rummy" errors.txt ||
  { cat errors.txt >&2; fail "the installed rummy did not look in $prefix/share/rummy"; }

echo "The installed rummy ran from $prefix"
