#!/usr/bin/env bash
# Makes every sound of the sample game: the spoken lines listed in
# voices.txt (espeak-ng), the effects and the background tune (sox), all
# encoded as mono 22 kHz WMA (ffmpeg's wmav2). Content names them ".wav";
# the game plays the ".wma" beside that name.
#
#   tools/content/make_sounds.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
content="$(cd "$here/../.." && pwd)/content"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Content path (backslashes) to a file under content/.
target() {
  local path="${1//\\//}"
  mkdir -p "$(dirname "$content$path")"
  echo "$content$path"
}

# WAV to WMA: mono, 22 kHz, low bit rate.
encode() {
  local wav="$1" out="$2" rate="${3:-24k}"
  ffmpeg -nostdin -loglevel error -y -i "$wav" -map_metadata -1 -c:a wmav2 -b:a "$rate" -ar 22050 -ac 1 \
    -fflags +bitexact -flags:a +bitexact "$out"
}

# Soft and warm: no rumble, no hiss, a little room, a steady level.
polish() {
  sox -R "$1" -r 22050 -c 1 "$2" highpass 90 lowpass 5500 reverb 12 50 40 gain -n -4 pad 0.05 0.1
}

# Voices: who speaks decides voice, pitch and speed.
speak() {
  local who="$1" text="$2" out="$3"
  case "$who" in
    doctor) args=(-v en-us+f3 -p 52 -s 138) ;;
    bunny) args=(-v en-us+f4 -p 82 -s 148) ;;
    puppy) args=(-v en-us+m3 -p 72 -s 150) ;;
    bear) args=(-v en-us+m1 -p 32 -s 128) ;;
    *) echo "unknown voice $who" >&2; exit 1 ;;
  esac
  espeak-ng "${args[@]}" -w "$work/raw.wav" "$text"
  polish "$work/raw.wav" "$work/voice.wav"
  encode "$work/voice.wav" "$(target "$out")"
}

grep -v '^#' "$here/voices.txt" | while IFS='|' read -r path who text; do
  [ -n "$path" ] && speak "$who" "$text" "$path"
done

# Effects.
effect() {
  local out="$1"
  shift
  sox -R -n -r 22050 -c 1 "$work/fx.wav" "$@"
  sox -R "$work/fx.wav" "$work/fx2.wav" reverb 20 50 50 gain -n -6 pad 0 0.1
  encode "$work/fx2.wav" "$(target "$out")"
}
effect '\Info\GlobalReferences\sounds\hover.wma' synth 0.07 sine 1320 fade q 0.005 0.07 0.05 gain -10
effect '\Info\GlobalReferences\sounds\pop.wma' synth 0.13 sine 300-1200 fade q 0.003 0.13 0.09
effect '\Info\GlobalReferences\sounds\pick.wma' \
  synth 0.14 sine 1318 fade q 0.005 0.14 0.1 : synth 0.4 sine 1975 fade q 0.005 0.4 0.35
effect '\Info\GlobalReferences\sounds\fanfare.wma' \
  synth 0.15 pluck C5 : synth 0.15 pluck E5 : synth 0.15 pluck G5 : synth 0.9 pluck C6
effect '\screens\elevator\sounds\ding.wma' \
  synth 0.5 sine 1046 fade q 0.01 0.5 0.45 : synth 0.9 sine 830 fade q 0.01 0.9 0.85
effect '\screens\intro\ambulance\sounds\honk.wma' \
  synth 0.2 sine 520 sine 660 fade q 0.02 0.2 0.05 : synth 0.08 sine 1 vol 0 : synth 0.3 sine 520 sine 660 fade q 0.02 0.3 0.1
effect '\screens\germgamescreen\sandtimer\sounds\timeup.wma' \
  synth 0.25 pluck G5 : synth 0.25 pluck E5 : synth 0.6 pluck C5

# The tune: a gentle pentatonic doodle on plucked strings over a soft bass,
# about as long as the game waits before it starts the music again.
eighth=0.3
notes() {  # "E4:2 G4:2 ..." (lengths in eighths) to sox synth chains
  local chain=() first=1 token note len seconds
  for token in $1; do
    note="${token%%:*}"
    len="${token##*:}"
    seconds=$(awk "BEGIN{print $len*$eighth}")
    [ $first -eq 1 ] || chain+=(:)
    first=0
    if [ "$note" = R ]; then chain+=(synth "$seconds" sine 20 vol 0); else chain+=(synth "$seconds" pluck "$note"); fi
  done
  printf '%s\n' "${chain[@]}"
}
section() {  # name melody bass
  mapfile -t melody < <(notes "$2")
  mapfile -t bass < <(notes "$3")
  sox -R -n -r 22050 -c 1 "$work/$1-m.wav" "${melody[@]}"
  sox -R -n -r 22050 -c 1 "$work/$1-b.wav" "${bass[@]}"
  sox -R -m -v 0.55 "$work/$1-m.wav" -v 0.45 "$work/$1-b.wav" "$work/$1.wav"
}
section A "E4:2 G4:2 C5:2 G4:2 A4:2 G4:2 E4:4 D4:2 E4:2 G4:2 E4:2 D4:4 C4:4 \
E4:2 G4:2 C5:2 D5:2 E5:2 D5:2 C5:4 A4:2 G4:2 E4:2 D4:2 C4:8" \
  "C3:8 A2:8 G2:8 C3:8 C3:8 A2:8 F2:8 C3:8"
section B "G4:2 A4:2 C5:2 A4:2 G4:2 E4:2 G4:4 A4:2 C5:2 D5:2 C5:2 A4:4 G4:4 \
E4:2 G4:2 A4:2 G4:2 E4:2 D4:2 C4:4 D4:2 E4:2 G4:2 A4:2 G4:8" \
  "C3:8 A2:8 F2:8 G2:8 C3:8 A2:8 G2:8 G2:8"
section C "E4:2 D4:2 C4:2 D4:2 E4:4 G4:4 A4:2 G4:2 E4:2 D4:2 C4:8 R:8 R:8" "C3:8 G2:8 C3:8 R:8"
parts=()
for _ in 1 2 3 4; do parts+=("$work/A.wav" "$work/B.wav" "$work/A.wav" "$work/B.wav"); done
parts+=("$work/A.wav" "$work/C.wav")
# (This sox cuts the result short when reverb and fade share a run.)
sox -R "${parts[@]}" "$work/tune1.wav" reverb 30 50 60
sox -R "$work/tune1.wav" "$work/tune2.wav" fade t 0.5 0 3
sox -R "$work/tune2.wav" "$work/tune.wav" gain -n -9
encode "$work/tune.wav" "$(target '\Info\doodle.wma')" 32k
echo "sounds written under $content"
