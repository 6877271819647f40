#!/bin/sh
# Renders the area list and the visit view headless, on the data folder that area_complete.sh leaves (the
# first area complete, the second current). PNGs go to the folder given (default /tmp/velmora-area-list).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-area-list}
"$here/area_complete.sh" "$out" >/dev/null
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 720 --script "$here/area_list.script" --log "$out/area_list.log"
reached "$out/area_list.log" "[Restoration] visiting" "the visit view of the completed area"
echo "screens in $out"
