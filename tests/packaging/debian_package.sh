#!/usr/bin/env bash
# Makes the Debian package of the build into a fresh folder and reads it back: the
# programs, the resources, the menu entry and the icon are in it under /usr, and it
# declares the libraries the programs load and the fonts they open.
set -euo pipefail

cpack=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && "$cpack" -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
packages=("$work"/rummy_*.deb)
[ -f "${packages[0]}" ] || fail "no rummy_*.deb was made"
package=${packages[0]}

dpkg-deb -f "$package" Package | grep -qx rummy || fail "the package is not named rummy"
depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 \
               libsodium23 liblzf1 libuuid1 fonts-dejavu-core; do
  grep -q "\\b$library\\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/rummy ./usr/bin/rummy-sim ./usr/bin/rummy-store ./usr/share/rummy/Themes/ThemeConfig.json \
            ./usr/share/rummy/Data/Levels.json ./usr/share/applications/rummy.desktop \
            ./usr/share/icons/hicolor/48x48/apps/rummy.png; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
if grep -q "icon-writer" <<<"$contents"; then fail "the build-time icon writer is packaged"; fi

echo "$(basename "$package"): Depends: $depends"
