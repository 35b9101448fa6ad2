#!/usr/bin/env bash
# The same engine on both builds: plays the sample game's session and long
# seeded random sessions with the native pimbrook-dev and with its Node
# build, and requires the same trace, the same exit status and the same
# frames. Frames may differ only where the math library's last bits move a
# particle: at most 0.1% of a frame's pixels.
# Usage: same_engine_test.sh NATIVE_PIMBROOK_DEV NODE_PIMBROOK_DEV_JS CONTENT SESSION_FOLDER
set -euo pipefail
native=$(realpath "$1")
node_build=$(realpath "$2")
content=$(realpath "$3")
sessions=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
[[ -f $node_build ]] || { echo "no Node build at $node_build (cmake --build build/web)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sessions/sample_game.play" "$work/sample_game.play"
for seed in 1 3 4; do
  "$here/random_session.py" "$seed" 3000 > "$work/random_$seed.play"
done

limit=$((800 * 600 / 1000))
failed=0
for session in "$work"/*.play; do
  name=$(basename "$session" .play)
  for build in native node; do
    dir="$work/$name/$build"
    mkdir -p "$dir/game" "$dir/shots"
    cp -r "$content/." "$dir/game/"
    if [[ $build == native ]]; then player=("$native"); else player=(node "$node_build"); fi
    set +e
    (cd "$dir/shots" && "${player[@]}" play "$dir/game" "$session" > "$dir/trace.txt" 2> "$dir/errors.txt")
    echo $? > "$dir/status"
    set -e
  done
  a="$work/$name/native"
  b="$work/$name/node"
  if ! cmp -s "$a/status" "$b/status"; then
    echo "$name: exit status $(cat "$a/status") natively, $(cat "$b/status") on Node"
    failed=1
  fi
  if ! diff -u "$a/trace.txt" "$b/trace.txt" > "$work/$name.diff"; then
    echo "$name: the traces differ:"
    head -40 "$work/$name.diff"
    failed=1
  fi
  if ! diff -u "$a/errors.txt" "$b/errors.txt" > /dev/null; then
    echo "$name: the reported problems differ:"
    diff -u "$a/errors.txt" "$b/errors.txt" | head -20
    failed=1
  fi
  shots=0
  for shot in "$a"/shots/*.png; do
    [[ -e $shot ]] || continue
    shots=$((shots + 1))
    other="$b/shots/$(basename "$shot")"
    if [[ ! -f $other ]]; then
      echo "$name: $(basename "$shot") was not written on Node"
      failed=1
      continue
    fi
    differing=$(compare -metric AE "$shot" "$other" null: 2>&1 || true)
    differing=${differing%% *}
    if ! [[ $differing =~ ^[0-9]+$ ]] || ((differing > limit)); then
      echo "$name: $(basename "$shot") differs in $differing pixels (at most $limit may)"
      failed=1
    elif ((differing > 0)); then
      echo "$name: $(basename "$shot") differs in $differing pixels (a particle)"
    fi
  done
  echo "$name: $(wc -l < "$a/trace.txt") trace lines, $shots frames compared"
done
exit $failed
