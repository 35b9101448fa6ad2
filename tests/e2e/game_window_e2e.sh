#!/usr/bin/env bash
# The real game in a real window under a virtual X server: the first frame
# shows, a click changes the screen, the screen matches its reference, and
# the exit dialog ends the game in order.
# usage: game_window_e2e.sh PROGRAM_DIR FIXTURE REFERENCE
set -euo pipefail
program_dir=$1 fixture=$2 reference=$3
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$fixture/." "$work/"
cp "$program_dir/pimbrook" "$work/"

# The game's own leaks are checked by the unit tests; X and Qt keep theirs.
(cd "$work" && ASAN_OPTIONS=detect_leaks=0 exec ./pimbrook --start-game) >"$work/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 100); do xdotool search --name "Pimbrook 1.0" >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --name "Pimbrook 1.0" >/dev/null 2>&1 || fail "the game window did not appear: $(cat "$work/program.log")"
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
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the game did not end through its exit dialog"
wait "$program_pid" || fail "the game ended with status $?: $(cat "$work/program.log")"
program_pid=
[[ $(tr -d '\r' <"$work/GameRunning.txt") == Off ]] || fail "the crash marker is not Off"
[[ -s $work/userdata.txt && -s $work/HelpSys.txt ]] || fail "the saved game or the help flags were not written"
echo "game window end to end: ok"
