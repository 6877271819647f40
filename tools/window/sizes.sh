#!/bin/sh
# Headless screenshots at several window shapes. PNGs go to OUT/WxH/ (default /tmp/velmora-sizes).
#   sizes.script (a later start, after a first start): the hub, the level set-up popup, level 1 and its pause popup, each again
#     after a scripted resize away and back;
#   screens.script (a later start at main level 12 with three restoration tokens, online through a probe
#     page served on loopback so the simulated store opens): the daily bonus, the hub, the shop, the task
#     log before and after a bought task, the hub's task-log button then, and main level 12.
#   tools/window/sizes.sh [WxH ...]     default: 1080x1920 (9:16) 1920x1080 (16:9) 640x1920 (1:3) 360x640 (smallest)
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${OUT:-/tmp/velmora-sizes}
port=${PROBE_PORT:-18777}
[ $# -gt 0 ] || set -- 1080x1920 1920x1080 640x1920 360x640

# The packaged data with the internet probe pointed at a page on loopback, and that page served.
mkdir -p "$out"
rm -rf "$out/assets" && cp -r "$here/../../Assets" "$out/assets"
python3 - "$out/assets/Build/settings.json" "$port" <<'PY'
import json, sys
path, port = sys.argv[1], sys.argv[2]
settings = json.load(open(path))
settings["internetProbeUrl"] = "http://127.0.0.1:%s/" % port
json.dump(settings, open(path, "w"), indent=2)
PY
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/assets" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
sleep 1

pref() { sqlite3 "$1/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$2', $3);"; }

for size in "$@"; do
  dir="$out/$size"
  rm -rf "$dir" && mkdir -p "$dir/data" "$dir/later"
  sed "s/ SIZE\$/ $(echo "$size" | tr x ' ')/" "$here/sizes.script" >"$dir/sizes.script"
  # A first start (the gate accepted, the onboarding begun) makes the folder, so the sizes run opens the hub.
  (cd "$dir" && "$bin" --headless --offline --data-dir "$dir/data" --frames 300 \
    --script "$here/../screens/first_start.script" --log "$dir/first_log.txt" >/dev/null 2>&1)
  (cd "$dir" && "$bin" --headless --offline --build development --seed 7 --window-size "$size" --data-dir "$dir/data" \
    --frames 980 --script "$dir/sizes.script" --log "$dir/log.txt")
  # A later start: the store file made by a short first run, then the player's progress set in it.
  "$bin" --headless --offline --data-dir "$dir/later" --frames 5 >/dev/null 2>&1
  pref "$dir/later" VLData_LvlIndex 11
  pref "$dir/later" PTAG_FirstLaunch "'Reached'"
  pref "$dir/later" PTAG_HourlyRewardIntroduced "'Reached'"
  pref "$dir/later" VLData_BalRestoration 3
  # The boosters and the table's introductions seen, so the set-up's Play reaches the level.
  pref "$dir/later" PTAG_BOOSTER_ThreeWildCards "'Reached'"
  for t in 'Undo Introduction' 'Streak Introduction' 'Streak Broken Introduction' 'Streak Double Payout Introduction' \
           'Streak Save Introduction' 'SuitCard Introduction' 'Continue Introduction' 'Rack Withdraw Introduction' \
           'Board Withdraw Introduction'; do
    pref "$dir/later" "$t.Completed" 1
  done
  # In a window taller than 9 : 16 the hub's top bar and bottom row keep to the window's edges: their taps
  # move by the extra height (in reference units) beyond the frame.
  awk -v size="$size" 'BEGIN { split(size, d, "x"); w = d[1]; h = d[2]; e = h / w > 16 / 9 ? (h - w * 16 / 9) / 2 * 1080 / w : 0 }
    $4 ~ /^\^/ { sub(/^\^/, "", $4); $4 = $4 - e }
    $4 ~ /^_/ { sub(/^_/, "", $4); $4 = $4 + e }
    { print }' "$here/screens.script" >"$dir/screens.script"
  (cd "$dir" && "$bin" --headless --assets "$out/assets" --build development --seed 7 --window-size "$size" \
    --data-dir "$dir/later" --frames 2570 --script "$dir/screens.script" --log "$dir/later_log.txt")
done
echo "screens in $out"
