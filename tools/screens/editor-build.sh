#!/bin/sh
# A small level built in the editor with the mouse and keys, saved as new and quick-played, headless.
# PNGs go to the folder given (default /tmp/velmora-editor-build). Usage: tools/screens/editor-build.sh [OUT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
out=${1:-/tmp/velmora-editor-build}
. "$here/common.sh"
cd "$out"
run_editor --frames 430 \
    --script "$here/editor-build.script" --log "$out/editor.log"
reached "$out/editor.log" "[LevelEditor] Saved as new level" "the level saved as new"
reached "$out/editor.log" "[QuickPlay] playing" "the quick play of the new level"
echo "editor build screenshots in $out"
