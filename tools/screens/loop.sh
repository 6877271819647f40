#!/bin/sh
# Plays the whole first run headless (first start, the onboarding's conversation, level 1 won and the first
# hub), then starts again on the same data folder, which goes straight to the hub with the next level. PNGs
# go to the folder given (default /tmp/velmora-loop).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-loop}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --build development --data-dir "$out/data" --frames 2700 --script "$here/first_run.script" --log "$out/loop.log"
"$bin" --headless --offline --build development --data-dir "$out/data" --frames 320 --script "$here/hub.script" --log "$out/again.log"
reached "$out/loop.log" "name: level_completed" "the won first level"
reached "$out/again.log" "[HubView] settlement ended" "the hub of the next start"
echo "screens in $out"
