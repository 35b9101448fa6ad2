#!/usr/bin/env bash
# The real game in a real window under a virtual X server: the first frame
# shows, a click changes the screen, the screen matches its reference, and
# the exit dialog ends the game in order.
# usage: game_window_e2e.sh PROGRAM_DIR FIXTURE REFERENCE
set -euo pipefail
program_dir=$1 fixture=$2 reference=$3
work=$(mktemp -d)
xvfb_pid= game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$fixture/." "$work/"
cp "$program_dir/pimbrook" "$work/"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# The game's own leaks are checked by the unit tests; X and Qt keep theirs.
(cd "$work" && ASAN_OPTIONS=detect_leaks=0 exec ./pimbrook --start-game) >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 100); do xdotool search --name "Pimbrook 1.0" >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name "Pimbrook 1.0" >/dev/null 2>&1 || fail "the game window did not appear: $(cat "$work/game.log")"
sleep 1
import -window root "$work/intro.png"
# The intro's background is blue: the first frame has been shown.
[[ $(convert "$work/intro.png" -format '%[pixel:p{10,590}]' info:) == "srgb(40,90,160)" ]] || fail "no first frame"

xdotool mousemove 400 300 click 1
sleep 1
import -window root "$work/hall.png"
differing=$(compare -metric AE -fuzz 3% "$work/hall.png" "$reference" "$work/diff.png" 2>&1 || true)
[[ $differing =~ ^[0-9]+$ ]] || fail "cannot compare: $differing"
((differing <= 40)) || { cp "$work/hall.png" "${TMPDIR:-/tmp}/pimbrook-e2e-hall.png"; fail "$differing pixels differ from the reference"; }

xdotool key Escape
sleep 0.5
xdotool mousemove 300 320 click 1
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end through its exit dialog"
wait "$game_pid" || fail "the game ended with status $?: $(cat "$work/game.log")"
game_pid=
[[ $(tr -d '\r' <"$work/GameRunning.txt") == Off ]] || fail "the crash marker is not Off"
[[ -s $work/userdata.txt && -s $work/HelpSys.txt ]] || fail "the saved game or the help flags were not written"
echo "game window end to end: ok"
