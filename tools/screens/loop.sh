#!/bin/sh
# Plays the whole loop headless (first start to a won level and back to the hub), then starts again on the
# same data folder, which goes straight to the hub with the next level. PNGs go to the folder given
# (default /tmp/velmora-loop).
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-loop}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --build development --data-dir "$out/data" --frames 2440 --script "$here/loop.script" --log "$out/loop.log"
"$bin" --headless --offline --build development --data-dir "$out/data" --frames 320 --script "$here/hub.script" --log "$out/again.log"
echo "screens in $out"
