#!/bin/sh
# Renders the start-up screens headless: a first start (with the privacy gate) and a second start on the
# same data folder (without it). PNGs go to the folder given (default /tmp/velmora-screens).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-screens}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
"$bin" --headless --offline --data-dir "$out/data" --frames 160 --script "$here/second_start.script" --log "$out/second.log"
reached "$out/second.log" "step 10: landing screen" "the second start's landing screen"
echo "screens in $out"
