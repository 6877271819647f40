#!/bin/sh
# Renders an area's completion headless: a first start makes the data folder, the token balance is set high
# enough for the whole first area, and a later start buys every task and goes through the completion
# screens to the next area. PNGs go to the folder given (default /tmp/velmora-area-complete).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-area-complete}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_BalRestoration', 30);"
"$bin" --headless --offline --data-dir "$out/data" --frames 5570 --script "$here/area_complete.script" --log "$out/area_complete.log"
reached "$out/area_complete.log" "[Restoration] The Garden complete" "the finished first area"
reached "$out/area_complete.log" "[Restoration] moved on to the next area" "the next area after the unlock popup"
echo "screens in $out"
