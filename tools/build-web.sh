#!/usr/bin/env bash
# Builds the web page (build/web/site) and pimbrook-dev for Node
# (build/web/bin/pimbrook-dev.js) with Debian's emscripten.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript helpers (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=build/web
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release 2> >(grep -v "^configure: " >&2) >/dev/null
cmake --build "$build" -j "$(nproc)"
