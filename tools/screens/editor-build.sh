#!/bin/sh
# A small level built in the editor with the mouse and keys, saved as new and quick-played, headless.
# PNGs go to the folder given (default /tmp/velmora-editor-build). Usage: tools/screens/editor-build.sh [OUT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-editor-build}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --build development --scene editor --data-dir "$out/data" --frames 430 \
    --script "$here/editor-build.script" --log "$out/editor.log"
echo "editor build screenshots in $out"
