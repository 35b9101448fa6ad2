#!/usr/bin/env bash
# Copies the game content for the web package: everything as it is, but
# the sounds, since no browser decodes WMA: each NAME.wma keeps only its
# ASF header (the engine reads a sound's length there, as everywhere) and
# the sound itself goes beside it as NAME.wma.mp3, which the page decodes
# when the sound's screen is built, or streams.
# Usage: stage_content.sh CONTENT_FOLDER OUT_FOLDER
set -euo pipefail
src=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cp -r "$src/." "$out/"
find "$out" -type f -iname '*.wma' -print0 | while IFS= read -r -d '' sound; do
  ffmpeg -nostdin -loglevel error -y -i "$sound" -vn -codec:a libmp3lame -q:a 5 -f mp3 "$sound.mp3"
  # An ASF file keeps its header object: its size is the little-endian
  # 64-bit number at byte 16. Anything else (a WAV so named) stays whole.
  python3 - "$sound" <<'PY'
import sys
ASF_HEADER = bytes.fromhex("3026b2758e66cf11a6d900aa0062ce6c")
path = sys.argv[1]
with open(path, "rb") as f:
    data = f.read()
size = int.from_bytes(data[16:24], "little") if len(data) >= 30 else 0
if data.startswith(ASF_HEADER) and 30 <= size < len(data):
    with open(path, "wb") as f:
        f.write(data[:size])
PY
done
