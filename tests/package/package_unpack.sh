#!/usr/bin/env bash
# Makes the Debian package of a build in ROOT and unpacks it (no root
# rights needed), with the installed program folder read-only. The tests
# play it as another user, who may not enter the checkout (a mode-700 home):
# it is unpacked into a fresh folder of mode 755 under the system's
# temporary folder, named in ROOT/unpacked.
# usage: package_unpack.sh BUILD_DIR ROOT
set -euo pipefail
build=$1 root=$2
bash "$(dirname "$0")/package_remove.sh" "$root"
mkdir -p "$root"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$root/cpack" >"$root/cpack.log" 2>&1 ||
  { cat "$root/cpack.log" >&2; exit 1; }
deb=$(ls "$root"/cpack/pimbrook_*.deb)
unpacked=$(mktemp -d -p /tmp pimbrook-package.XXXXXX)
chmod 755 "$unpacked"
echo "$unpacked" >"$root/unpacked"
dpkg-deb -x "$deb" "$unpacked/root"
ln -s "$deb" "$root/pimbrook.deb"
root=$unpacked

program="$root/root/usr/lib/pimbrook"
for file in usr/games/pimbrook usr/bin/pimbrook-dev usr/lib/pimbrook/Info/screens.txt \
  usr/share/applications/example.quellwick.Pimbrook.desktop usr/share/metainfo/example.quellwick.Pimbrook.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/pimbrook.png usr/share/icons/hicolor/256x256/apps/pimbrook.png \
  usr/share/man/man6/pimbrook.6.gz usr/share/man/man1/pimbrook-dev.1.gz usr/share/doc/pimbrook/copyright \
  usr/lib/pimbrook/web-page/pimbrook.wasm usr/lib/pimbrook/web-page/index.html usr/lib/pimbrook/web-page/sw.js.in; do
  [[ -e $root/root/$file ]] || { echo "FAIL: the package has no $file" >&2; exit 1; }
done
[[ $(readlink "$root/root/usr/games/pimbrook") == ../lib/pimbrook/pimbrook ]] ||
  { echo "FAIL: /usr/games/pimbrook does not lead to the program folder" >&2; exit 1; }
for settings in GameMode.txt GameRunning.txt userdata.txt HelpSys.txt Personalize.txt; do
  [[ ! -e $program/$settings ]] || { echo "FAIL: the package ships $settings" >&2; exit 1; }
done
chmod -R a-w "$program"
echo "package: $(du -k "$deb" | cut -f1) kB, $deb"
