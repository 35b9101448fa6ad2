#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour
# sanitizers, and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh deps web
build=build/test
# The same engine for the browser and for Node first: the native build
# puts its page files beside pimbrook-dev (pimbrook-dev web). Then the
# browser tests' own packages (puppeteer-core drives Debian's Chromium; it
# downloads nothing).
tools/build-web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIMBROOK_SANITIZE=ON -DPIMBROOK_WERROR=ON -DPIMBROOK_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-O1" >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# A short, repeatable run of every libFuzzer target: fixed seed and input
# count, so every machine tries the same inputs (clang only; skipped when
# ctest is given a selection). Open-ended runs: tools/fuzz/run.sh SECONDS.
if [ $# -eq 0 ] && command -v clang++ >/dev/null; then
  PIMBROOK_FUZZ_JOBS="$(nproc)" PIMBROOK_FUZZ_SEED=1 PIMBROOK_FUZZ_RUNS=1500 tools/fuzz/run.sh
fi
# The suite last, so its summary closes the output.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
