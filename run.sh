#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
exec "$build/bin/pimbrook" "$@"
