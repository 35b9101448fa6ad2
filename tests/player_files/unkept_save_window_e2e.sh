#!/usr/bin/env bash
# The real game in a window whose saved game cannot be written (a folder
# has its name): the exit dialog's yes brings one box naming the folder and
# the reason, the program then ends with status 1 and the folder is as it
# was.
# usage: unkept_save_window_e2e.sh PROGRAM_DIR FIXTURE
set -euo pipefail
program_dir=$1 fixture=$2
source "$(dirname "$0")/../e2e/xvfb_session.sh"

cp -r "$fixture/." "$work/"
cp "$program_dir/pimbrook" "$work/"
mkdir "$work/userdata.txt"

(cd "$work" && ASAN_OPTIONS=detect_leaks=0 exec ./pimbrook --start-game) >"$work/program.log" 2>&1 &
program_pid=$!
window "Pimbrook 1.0" >/dev/null
sleep 1
xdotool mousemove 400 300 click 1
sleep 0.5
xdotool key Escape
sleep 0.5
xdotool mousemove 300 320 click 1
window Pimbrook >/dev/null
sleep 0.5
import -window root "$work/box.png"
cp "$work/box.png" "${TMPDIR:-/tmp}/pimbrook-unkept-save-box.png"
# The box is modal and has the focus: Return is its OK.
xdotool key Return
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the game did not end after the box"
status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status == 1 ]] || fail "the game ended with status $status, not 1"
grep -q "userdata.txt: not saved: a folder has the name userdata.txt" "$work/program.log" ||
  fail "standard error does not say what was not saved"
[[ -d $work/userdata.txt && -s $work/HelpSys.txt ]] || fail "the other files were not kept"
echo "a save that cannot be kept, in the window: ok"
