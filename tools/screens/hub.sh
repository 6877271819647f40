#!/bin/sh
# Renders the hub headless: a first start (gate accepted) makes the data folder, then a later start goes
# through the landing screen to the hub. PNGs go to the folder given (default /tmp/velmora-hub).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-hub}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
"$bin" --headless --offline --data-dir "$out/data" --frames 320 --script "$here/hub.script" --log "$out/hub.log"
reached "$out/hub.log" "[HubView] settlement ended" "the hub"
echo "screens in $out"
