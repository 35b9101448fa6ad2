#!/usr/bin/env bash
# The installed game in a window, on a 1920 x 1080 virtual screen, with its
# program folder read-only: the launcher shows; the photo wizard turns a
# photo into the doctor, whose pictures land in the player's data folder;
# Play starts the game, which shows that doctor at the pointer, smoothly
# scaled; the exit dialog ends it with the player's files saved.
# usage: installed_window_e2e.sh PACKAGE_ROOT
set -euo pipefail
source "$(dirname "$0")/package_session.sh" "$1"
before=$(program_sums)
home=$(new_home player)
data="$home/.local/share/pimbrook"

xvfb_screen=1920x1080x24
source "$(dirname "$0")/../e2e/xvfb_session.sh"

windows_named() { # waits until exactly $2 visible windows have the title $1
  for _ in $(seq 100); do
    [[ $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l) == "$2" ]] && return
    sleep 0.1
  done
  fail "not $2 windows \"$1\""
}
# Pixels of the screen shot $1 within $2 (WxH+X+Y) close to magenta, the photo's face.
magenta_pixels() {
  convert "$1" -crop "$2" +repage -fuzz 12% -fill black +opaque 'rgb(255,0,255)' -fill white -opaque 'rgb(255,0,255)' \
    -format '%[fx:round(mean*w*h)]' info:
}

# The photo: a magenta face on a grey ground, where the player can read it.
convert -size 400x300 xc:'rgb(120,120,120)' -fill 'rgb(255,0,255)' -draw 'circle 200 150 200 60' "$work/photo.png"
chmod 644 "$work/photo.png"

(cd "$work" && ASAN_OPTIONS=detect_leaks=0 as_player "$home" "$root/usr/games/pimbrook") >"$work/program.log" 2>&1 &
program_pid=$!

launcher=$(window "Wubbet")
sleep 0.5
[[ $(tr -d '\r' <"$data/GameMode.txt" 2>/dev/null) == Normal ]] || fail "the launcher did not write GameMode.txt in $data"

# The photo wizard, stage by stage.
click_in "$launcher" 150 370 # Personalize the Game
stage1=$(window "Personalize Wubbet")
click_in "$stage1" 190 110 # Select a Picture
windows_named "Personalize Wubbet" 2 # the open-file dialog has the wizard's caption
sleep 0.5
xdotool type --delay 20 "$work/photo.png"
xdotool key Return
windows_named "Personalize Wubbet" 1
click_in "$stage1" 280 310 # Next
stage2=$(window "Draw Points Around the Face")
sleep 0.5
for point in "140 221" "260 221" "260 341" "140 341"; do # inside the face, below the 131-pixel header
  click_in "$stage2" $point
done
click_in "$stage2" 690 88 # Next
stage3=$(window "Move the Head Onto the Doctor's Suit")
[[ -s $data/Info/GlobalReferences/images/person/face.bmp ]] || fail "the face is not in the player's folder"
click_in "$stage3" 260 360 # Next
done_window=$(window "Thank You!")
[[ -s $data/Info/GlobalReferences/images/person/doctor.bmp ]] || fail "the doctor is not in the player's folder"
click_in "$done_window" 190 230 # Done

# Play, the age group, the game.
launcher=$(window "Wubbet")
click_in "$launcher" 150 140 # Play
age=$(window "Options Menu -- Wubbet")
sleep 0.5
click_in "$age" 60 276 # "8+ Years Old"
click_in "$age" 200 390 # OK
window "Pimbrook 1.0" >/dev/null
sleep 1
xdotool mousemove 960 540
shot="${TMPDIR:-/tmp}/pimbrook-installed-1920x1080.png"
for _ in $(seq 20); do # until the doctor follows the pointer
  sleep 0.5
  import -window root "$shot"
  faces=$(magenta_pixels "$shot" 500x500+710+290)
  ((faces > 100)) && break
done
[[ $(convert "$shot" -format '%w x %h' info:) == "1920 x 1080" ]] || fail "the screen is not 1920 x 1080"
# The frame fills the height, 1440 x 1080 between black bars.
[[ $(convert "$shot" -format '%[pixel:p{100,540}]' info:) == "srgb(0,0,0)" ]] || fail "no black bar at the side"
[[ $(convert "$shot" -format '%[pixel:p{960,1070}]' info:) != "srgb(0,0,0)" ]] || fail "the game is not on screen"
((faces > 100)) || fail "the player's doctor is not at the pointer ($faces magenta pixels), see $shot"

xdotool key Escape
sleep 0.5
xdotool mousemove $((240 + 295 * 1440 / 800)) $((109 * 1080 / 600)) click 1 # yes
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the game did not end through its exit dialog"
wait "$program_pid" || fail "the game ended with status $?: $(cat "$work/program.log")"
program_pid=
[[ $(tr -d '\r' <"$data/GameRunning.txt") == Off ]] || fail "the crash marker is not Off"
for file in userdata.txt personalize.txt DialogMode.txt DifficultyLevel.txt; do # as the launcher spells them
  [[ -s $data/$file ]] || fail "no $file in the player's folder"
done
[[ $(tr -d '\r' <"$data/personalize.txt") == On ]] || fail "the photo option was not saved"
[[ $(program_sums) == "$before" ]] || fail "the program folder changed"
echo "installed window: ok ($faces pixels of the face at the pointer; screen shot $shot)"
