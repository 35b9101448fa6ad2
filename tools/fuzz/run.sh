#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) in build/fuzz and runs each for SECONDS on its seed corpus.
#   tools/fuzz/run.sh [SECONDS] [TARGET...]     default: 10 seconds, every target
# New inputs go to build/fuzz/corpus/TARGET, crashes to build/fuzz/crashes/;
# copy a crashing input into tools/fuzz/corpus/TARGET once it is fixed.
# PIMBROOK_FUZZ_SEED fixes libFuzzer's seed (0, the default: a new one each
# run); PIMBROOK_FUZZ_JOBS sets the build's parallel jobs (default 1).
# PIMBROOK_FUZZ_RUNS=N runs N inputs per target instead of SECONDS, from the
# seed corpus alone into a scratch folder: with a fixed seed every machine
# then tries the same inputs (the test suite uses this).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
shift || true
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIMBROOK_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_targets -j "${PIMBROOK_FUZZ_JOBS:-1}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tools/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for target in "${targets[@]}"; do
  if [ -n "${PIMBROOK_FUZZ_RUNS:-}" ]; then
    work="$build/scratch/$target"
    rm -rf "$work"
    limit=(-runs="$PIMBROOK_FUZZ_RUNS")
    echo "== $target (${PIMBROOK_FUZZ_RUNS} runs)"
  else
    work="$build/corpus/$target"
    limit=(-max_total_time="$seconds")
    echo "== $target (${seconds}s)"
  fi
  mkdir -p "$work" "$build/crashes"
  if ! "$build/bin/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -seed="${PIMBROOK_FUZZ_SEED:-0}" -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" "$work" "tools/fuzz/corpus/$target" \
      2> "$build/$target.log"; then
    failed=1
    tail -40 "$build/$target.log"
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | tr '\n' ' '
  echo
done
exit $failed
