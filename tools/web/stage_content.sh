#!/usr/bin/env bash
# Copies the game content for the web package: everything as it is, but
# each sound transcoded, since no browser decodes WMA. The MP3 keeps the
# content's file name: the game asks for the names its files give, and the
# browser decodes by content, not by name.
# Usage: stage_content.sh CONTENT_FOLDER OUT_FOLDER
set -euo pipefail
src=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cp -r "$src/." "$out/"
find "$out" -type f -iname '*.wma' -print0 | while IFS= read -r -d '' sound; do
  ffmpeg -nostdin -loglevel error -y -i "$sound" -vn -codec:a libmp3lame -q:a 5 -f mp3 "$sound.mp3"
  mv "$sound.mp3" "$sound"
done
