#!/usr/bin/env bash
# The installed headless player on the read-only program folder, as two
# players: each gets a saved game and help flags of their own in their own
# data folder, and the program folder does not change by a single byte. A
# portable copy and the installed game never touch each other's files, and
# without any folder to write there is one clear message.
# usage: installed_play_test.sh PACKAGE_ROOT
set -euo pipefail
source "$(dirname "$0")/package_session.sh" "$1"
dev=$root/usr/bin/pimbrook-dev
before=$(program_sums)

play() { # play HOME FOLDER SESSION: the session's trace
  printf '%b' "$3" >"$work/session.play"
  as_player "$1" "$dev" play "$2" "$work/session.play" --trace=screen 2>"$work/stderr" ||
    fail "pimbrook-dev play ended with status $?: $(cat "$work/stderr")"
}
data() { echo "$1/.local/share/pimbrook"; }
line() { tr -d '\r' <"$1" | head -1; }

# One child goes into the hall, the other stays at the intro.
ada=$(new_home ada)
bo=$(new_home bo)
play "$ada" "$program" 'wait 3000\nclick 670 360\nwait 2000\nquit\n' | grep -qx "screen floor1hall1" ||
  fail "the first child's game did not reach the hall"
play "$bo" "$program" 'wait 1000\nquit\n' >/dev/null
for home in "$ada" "$bo"; do
  for file in userdata.txt HelpSys.txt GameRunning.txt general.txt ScreenInfo.txt; do
    [[ -e $(data "$home")/$file ]] || fail "no $file in $(data "$home")"
  done
  [[ $(line "$(data "$home")/GameRunning.txt") == Off ]] || fail "the crash marker of $home is not Off"
done
cmp -s "$(data "$ada")/userdata.txt" "$(data "$bo")/userdata.txt" && fail "the two children share a saved game"
cmp -s "$(data "$ada")/HelpSys.txt" "$(data "$bo")/HelpSys.txt" && fail "the two children share their help flags"
[[ $(program_sums) == "$before" ]] || fail "the program folder changed"

# Each child's game goes on from their own saved game: only the first has
# been in the hall.
for home in "$ada" "$bo"; do play "$home" "$program" 'wait 500\nquit\n' >/dev/null; done
grep -q floor1hall1 "$(data "$ada")/userdata.txt" || fail "the first child's game forgot the hall"
grep -q floor1hall1 "$(data "$bo")/userdata.txt" && fail "the second child's game has the other's hall"

# A portable copy keeps its files beside the program, the installed game
# keeps its own: neither changes the other's.
portable="$work/portable"
cp -r "$program" "$portable"
chmod -R u+w "$portable"
chown -R "$player_uid" "$portable"
ada_files() { (cd "$(data "$ada")" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
ada_before=$(ada_files)
play "$ada" "$portable" 'wait 3000\nclick 670 360\nwait 500\nquit\n' >/dev/null
[[ -s $portable/userdata.txt && $(line "$portable/GameRunning.txt") == Off ]] || fail "the portable copy did not keep its files"
[[ $(ada_files) == "$ada_before" ]] || fail "the portable copy changed the installed game's files"
portable_before=$(cd "$portable" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
play "$ada" "$program" 'wait 500\nquit\n' >/dev/null
[[ $(cd "$portable" && find . -type f -print0 | sort -z | xargs -0 sha256sum) == "$portable_before" ]] ||
  fail "the installed game changed the portable copy's files"

# Nowhere to write: one message, no crash.
nowhere=$(new_home nowhere)
chmod 555 "$nowhere"
chown root "$nowhere" 2>/dev/null || true
printf 'quit\n' >"$work/quit.play"
status=0
as_player "$nowhere" "$dev" play "$program" "$work/quit.play" >"$work/out" 2>"$work/err" || status=$?
[[ $status == 1 ]] || fail "with nowhere to write the status is $status: $(cat "$work/err")"
[[ $(wc -l <"$work/err") == 1 ]] || fail "not one message: $(cat "$work/err")"
grep -q "cannot save the game: neither the program folder $program .* nor the folder $nowhere/.local/share/pimbrook" "$work/err" ||
  fail "the message does not name both folders: $(cat "$work/err")"
[[ $(program_sums) == "$before" ]] || fail "the program folder changed"
echo "installed play: ok"
