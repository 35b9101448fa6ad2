#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game. Without
# a display, plays the sample game's session headless instead and says
# where its screenshots are. "./run.sh package" makes the Debian package;
# "./run.sh web" builds the web page and serves it on http://localhost:8080/.
set -euo pipefail
cd "$(dirname "$0")"
if [[ ${1:-} == web ]]; then
  tools/install-deps.sh web
  tools/build-web.sh >/dev/null
  # Compressed as built, with the cache headers the service worker needs.
  exec node tools/web/serve.js build/web/site 8080
fi
tools/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
# ./run.sh package: the Debian package of the release (with the page files
# of the web build, which pimbrook-dev web makes sites of), and where it is.
if [[ ${1:-} == package ]]; then
  tools/install-deps.sh web
  tools/build-web.sh >/dev/null
  cmake --build "$build" -j "$(nproc)" >/dev/null
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
  ls "$PWD/$build/package"/pimbrook_*.deb
  exit
fi
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$build/bin/pimbrook" "$@"
fi
echo "No display here: playing the sample game's session headless instead."
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
cp -r "$build/bin/." "$game/"
shots="$PWD/$build/screenshots"
mkdir -p "$shots"
(cd "$shots" && "$OLDPWD/$build/bin/pimbrook-dev" play "$game" "$OLDPWD/tests/sessions/sample_game.play" --trace=screen)
echo "Screenshots of the intro, a hall, a patient room and the germ game are in $shots"
