#!/bin/sh
# Renders the restoration headless: a first start makes the data folder, the token balance is set to the
# number given (default 6) and a later start opens the task log, buys the first task and watches it play.
# PNGs go to the folder given (default /tmp/velmora-restoration).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-restoration}
tokens=${2:-6}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_BalRestoration', $tokens);"
"$bin" --headless --offline --data-dir "$out/data" --frames 660 --script "$here/restoration.script" --log "$out/restoration.log"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/hub.script" --log "$out/restart.log"
reached "$out/restoration.log" "[Restoration] Pull the weeds complete" "the first task bought"
reached "$out/restart.log" "[HubView] settlement ended" "the hub after the restart"
echo "screens in $out"
