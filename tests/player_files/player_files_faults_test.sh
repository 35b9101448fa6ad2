#!/usr/bin/env bash
# The headless player and the player's files under faults:
# - a save that cannot be kept (a folder named userdata.txt, the disk full
#   during the run and from the start, the folder made read-only during the
#   run) is told once in a box naming the folder and the reason, the exit
#   status is 1 and the saved game there before stays whole;
# - a damaged saved game is set aside and told once, at the start that
#   finds it;
# - a named pipe or a device in place of one of the game's files is refused
#   with a message and never waited on.
# The disk and read-only cases need a mount namespace (unshare -r -m).
# usage: player_files_faults_test.sh PROGRAM_DIR FIXTURE
set -euo pipefail
program_dir=$1 fixture=$2
dev=$program_dir/pimbrook-dev
source "$(dirname "$0")/../e2e/work_session.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

to_hall='wait 300\nclick 400 300\nwait 300\n'
boxes() { grep -c "^box $2" "$1" || true; }
new_game() { rm -rf "$1" && cp -r "$fixture" "$1"; }

# play FOLDER SESSION: trace in $work/out, standard error in $work/err, status in $status.
play() {
  printf '%b' "$2" >"$work/session.play"
  status=0
  timeout 60 "$dev" play "$1" "$work/session.play" --trace=screen,box >"$work/out" 2>"$work/err" || status=$?
  [[ $status != 124 ]] || fail "pimbrook-dev play did not end: $(cat "$work/err")"
}

expect_not_kept() { # expect_not_kept WHAT FOLDER REASON
  [[ $status == 1 ]] || fail "$1: status $status, not 1: $(cat "$work/err")"
  [[ $(boxes "$work/out" "Your progress could not be saved") == 1 ]] ||
    fail "$1: not one box: $(cat "$work/out")"
  grep -q "^box .* in the folder $2: $3" "$work/out" || fail "$1: the box does not say folder and reason: $(grep '^box' "$work/out")"
  grep -q "the game's progress could not be saved" "$work/err" || fail "$1: standard error does not say it"
}

# A folder where the saved game should be.
game=$work/game
new_game "$game"
mkdir "$game/userdata.txt"
play "$game" "${to_hall}quit\n"
expect_not_kept "a folder named userdata.txt" "$game" "a folder has the name userdata.txt"
[[ -d $game/userdata.txt && -s $game/HelpSys.txt ]] || fail "the other files were not kept"

# The disk fills up during the run, and is full from the start.
if unshare -r -m true 2>/dev/null; then
  disk=$work/disk
  mkdir "$disk"
  # in_namespace SCRIPT: runs the script where $disk is a 4 MB disk of its own.
  in_namespace() {
    unshare -r -m env dev="$dev" disk="$disk" fixture="$fixture" work="$work" to_hall="$to_hall" bash -c "
      set -uo pipefail
      mount -t tmpfs -o size=4m tmpfs \"\$disk\"
      cp -r \"\$fixture\" \"\$disk/game\"
      fill() { dd if=/dev/zero of=\"\$disk/fill\" bs=64k 2>/dev/null || true; }
      # Runs the commands, then fills the disk (or makes the folder read
      # only) once the hall is on screen, then ends the game.
      during() {
        { printf '%b' \"\$to_hall\"
          for _ in \$(seq 300); do grep -q '^screen hall' \"\$work/out\" && break; sleep 0.1; done
          \"\$@\"
          printf 'quit\n'
        } | timeout 60 \"\$dev\" play \"\$disk/game\" --trace=screen,box >\"\$work/out\" 2>\"\$work/err\"
        echo \$? >\"\$work/status\"
      }
      $1"
  }
  # A game saved once, then the disk fills up before the next save.
  in_namespace '
    printf "%b" "${to_hall}quit\n" >"$work/session.play"
    "$dev" play "$disk/game" "$work/session.play" >/dev/null 2>&1
    cp "$disk/game/userdata.txt" "$work/saved-before.txt"
    during fill
    cp "$disk/game/userdata.txt" "$work/saved-after.txt"'
  status=$(cat "$work/status")
  expect_not_kept "the disk full during the run" "$disk/game" "No space left on device"
  cmp -s "$work/saved-before.txt" "$work/saved-after.txt" || fail "the saved game before is not whole"

  # Full from the start: the running marker cannot say "On"; the player is
  # told as the game starts, once.
  in_namespace 'fill; during true'
  status=$(cat "$work/status")
  expect_not_kept "the disk full from the start" "$disk/game" "No space left on device"
  [[ $(grep -n . "$work/out" | grep -m1 -E ':box |:screen ' | cut -d: -f2-) == "box Your progress"* ]] ||
    fail "the player is not told before the first screen: $(head -3 "$work/out")"

  # The folder made read-only during the run (a read-only mount over it).
  in_namespace 'during eval "mount --bind $disk/game $disk/game && mount -o remount,bind,ro $disk/game"'
  status=$(cat "$work/status")
  expect_not_kept "the folder read-only during the run" "$disk/game" "Read-only file system"
else
  echo "no mount namespace here: the disk-full and read-only cases are left out"
fi

# A damaged saved game: set aside and told at the start that finds it, once.
new_game "$game"
printf 'begin\r\nbegin\r\nhall\r\ndefault\r\nten\r\n' >"$game/userdata.txt"
play "$game" 'wait 300\nquit\n'
[[ $status == 0 ]] || fail "a damaged saved game: status $status: $(cat "$work/err")"
[[ $(boxes "$work/out" "The saved game could not be read, so a new game starts.") == 1 ]] ||
  fail "a damaged saved game is not told once: $(cat "$work/out")"
grep -qF 'userdata.txt, line 5: x is not a number: "ten".' "$work/out" &&
  grep -qF "kept as userdata.damaged.txt in the folder $game." "$work/out" ||
  fail "the box does not say what and where: $(grep '^box' "$work/out")"
[[ $(tr -d '\r' <"$game/userdata.damaged.txt" | sed -n 5p) == ten ]] || fail "the damaged file is not kept"
play "$game" 'wait 300\nquit\n'
[[ $(boxes "$work/out" "The saved game could not be read") == 0 ]] || fail "told again at the next start"

# Pipes and devices in place of the game's files: refused with a message
# naming the file, never waited on; the game plays.
for file in general.txt Personalize.txt GameMode.txt userdata.txt HelpSys.txt; do
  for kind in pipe device; do
    new_game "$game"
    if [[ $kind == pipe ]]; then mkfifo "$game/$file"; else ln -s /dev/zero "$game/$file"; fi
    play "$game" "${to_hall}quit\n"
    [[ $status == 0 ]] || fail "a $kind as $file: status $status: $(cat "$work/err")"
    grep -qx "screen hall" "$work/out" || fail "a $kind as $file: the game did not play"
    grep -q "$file.*\(not a regular file\|named pipe or a device\)" "$work/err" ||
      fail "a $kind as $file: no message naming it: $(cat "$work/err")"
  done
done
echo "player files under faults: ok"
