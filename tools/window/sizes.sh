#!/bin/sh
# Headless screenshots of the hub, level 1 and two popups at several window shapes, before and after a
# scripted resize away and back (sizes.script). PNGs go to OUT/WxH/ (default /tmp/velmora-sizes).
#   tools/window/sizes.sh [WxH ...]     default: 1080x1920 1920x1080 1440x1440 720x1600
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${OUT:-/tmp/velmora-sizes}
[ $# -gt 0 ] || set -- 1080x1920 1920x1080 1440x1440 720x1600
for size in "$@"; do
  dir="$out/$size"
  rm -rf "$dir" && mkdir -p "$dir/data"
  sed "s/ SIZE\$/ $(echo "$size" | tr x ' ')/" "$here/sizes.script" >"$dir/sizes.script"
  (cd "$dir" && "$bin" --headless --offline --build development --seed 7 --window-size "$size" --data-dir "$dir/data" \
    --frames 980 --script "$dir/sizes.script" --log "$dir/log.txt")
done
echo "screens in $out"
