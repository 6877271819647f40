#!/bin/sh
# Screenshots of the level editor's selection, headless. PNGs go to the folder given (default
# /tmp/velmora-editor). Usage: tools/screens/editor.sh [OUT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-editor}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --build development --scene editor --data-dir "$out/data" --frames 380 \
    --script "$here/editor.script" --log "$out/editor.log"
reached "$out/editor.log" "[LevelEditor] loaded level 5" "main level 5 in the editor"
echo "editor screenshots in $out"
