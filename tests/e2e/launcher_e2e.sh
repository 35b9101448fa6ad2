#!/usr/bin/env bash
# The program as a player starts it, under a virtual X server: the launcher
# shows, Play asks for the child's age, OK starts the game full screen, and
# the game's exit dialog ends the program with the settings saved.
# usage: launcher_e2e.sh PROGRAM_DIR FIXTURE LAUNCHER_ART
set -euo pipefail
program_dir=$1 fixture=$2 launcher_art=$3
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$fixture/." "$work/"
cp -r "$launcher_art" "$work/Launcher"
cp "$program_dir/pimbrook" "$work/"


(cd "$work" && ASAN_OPTIONS=detect_leaks=0 exec ./pimbrook) >"$work/program.log" 2>&1 &
program_pid=$!

launcher=$(window "Wubbet")
sleep 0.5
[[ $(tr -d '\r' <"$work/GameMode.txt") == Normal ]] || fail "the launcher did not create GameMode.txt"
click_in "$launcher" 150 140 # Play
age=$(window "Options Menu -- Wubbet")
sleep 0.5
click_in "$age" 60 276 # "8+ Years Old"
click_in "$age" 200 390 # OK
window "Pimbrook 1.0" >/dev/null
sleep 1
import -window root "$work/intro.png"
# The intro's background is blue and fills the screen.
[[ $(convert "$work/intro.png" -format '%[pixel:p{10,590}]' info:) == "srgb(40,90,160)" ]] || fail "the game is not on screen"
[[ -f $work/DialogMode.txt ]] || fail "the age group was not remembered"
[[ $(tr -d "\r" <"$work/DifficultyLevel.txt") == Hard ]] || fail "the age group did not set the difficulty"

xdotool key Escape
sleep 0.5
xdotool mousemove 300 320 click 1
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end through the game's exit dialog"
wait "$program_pid" || fail "the program ended with status $?"
program_pid=
[[ $(tr -d '\r' <"$work/GameRunning.txt") == Off ]] || fail "the crash marker is not Off"
[[ -s $work/userdata.txt ]] || fail "the game was not saved"
echo "launcher end to end: ok"
