#!/bin/sh
# Screenshots of the level editor's main view, card inspector, level settings and load level popups,
# headless. PNGs go to the folder given (default /tmp/velmora-editor-views).
# Usage: tools/screens/editor-views.sh [OUT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
out=${1:-/tmp/velmora-editor-views}
. "$here/common.sh"
cd "$out"
run_editor --frames 360 \
    --script "$here/editor-views.script" --log "$out/editor.log"
reached "$out/editor.log" "[LevelEditor] loaded level 5" "main level 5 in the editor"
echo "editor view screenshots in $out"
