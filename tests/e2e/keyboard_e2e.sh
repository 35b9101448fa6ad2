#!/usr/bin/env bash
# Keyboard alone, under a virtual X server: the launcher's Game Options turn
# on switch access with two switches, Play and the age group start the
# sample game, and Tab and Space play it: the intro's button, the bunny's
# door in the hall, the bunny's head, and the exit question's Yes.
# usage: keyboard_e2e.sh PROGRAM_DIR CONTENT
set -euo pipefail
program_dir=$1 content=$2
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$content/." "$work/"
cp "$program_dir/pimbrook" "$work/"

keys() {
  xdotool key --delay 150 "$@"
  sleep 0.4
}
# Whether the highlight's bright band covers the game pixel (X, Y) (the
# window covers the 800 x 600 screen, one pixel a pixel).
ring_at() {
  import -window root "$work/shot.png"
  local pixel
  pixel=$(convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:)
  [[ $pixel == "srgb(255,212,0)" ]] || {
    cp "$work/shot.png" "${TMPDIR:-/tmp}/pimbrook-e2e-keyboard-$3.png"
    fail "no highlight at $1,$2 on $3 (found $pixel)"
  }
}

(cd "$work" && ASAN_OPTIONS=detect_leaks=0 exec ./pimbrook) >"$work/program.log" 2>&1 &
program_pid=$!

window "Wubbet" >/dev/null
sleep 0.5
# Play, Order Now, Personalize, Game Options.
keys Tab Tab Tab Tab Return
window "Options Menu -- Wubbet" >/dev/null
sleep 0.5
# Difficulty, photo, graphics, start over, switch access: Off -> One switch -> Two switches; Enter is OK.
keys Tab Tab Tab Tab Tab Right Right Return
window "Wubbet" >/dev/null
sleep 0.5
keys Tab Return # Play
window "Options Menu -- Wubbet" >/dev/null # the age group
sleep 0.5
keys Tab Down Return # the first age, an arrow to "5 - 7 Years Old"; Enter is OK
window "Pimbrook 1.0" >/dev/null
sleep 1.5
[[ $(tr -d '\r' <"$work/SwitchAccess.txt") == "Two switches" ]] || fail "switch access was not stored"
[[ $(tr -d '\r' <"$work/DifficultyLevel.txt") == Normal ]] || fail "the age group was not chosen"

keys Tab Tab # the exit door, then the big button
ring_at 575 360 intro
keys space
sleep 1
keys Tab # the bunny's door
ring_at 250 285 hall
keys space
sleep 1
keys Tab # the bunny's head
ring_at 329 290 bunny
keys space
sleep 1
keys Escape Tab # the exit question's Yes
ring_at 245 110 exit
keys space
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end through the exit question"
wait "$program_pid" || fail "the program ended with status $?: $(cat "$work/program.log")"
program_pid=
[[ $(tr -d '\r' <"$work/GameRunning.txt") == Off ]] || fail "the crash marker is not Off"
grep -qi bunnyroom "$work/userdata.txt" || fail "the bunny's room was never reached"
echo "keyboard end to end: ok"
