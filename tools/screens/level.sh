#!/bin/sh
# Renders main level N as the game deals it, headless: a first start (gate accepted) makes the data
# folder, the store's main level index is set to N - 1, and a later start goes through the hub's play
# button and the level set-up into the level. PNGs go to the folder given (default /tmp/velmora-level-N).
# Usage: tools/screens/level.sh N [OUT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
n=${1:?level number}
out=${2:-/tmp/velmora-level-$n}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_LvlIndex', $((n - 1)));"
# The boosters' one-time introduction (from level 7) would stand over the set-up: it counts as seen.
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_BOOSTER_ThreeWildCards', 'Reached');"
# So does the hourly gift's introduction, which would stand over the hub's play button.
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_HourlyRewardIntroduced', 'Reached');"
"$bin" --headless --offline --data-dir "$out/data" --frames 780 --script "$here/level.script" --log "$out/level.log"
echo "level $n in $out/level.png"
