#!/bin/sh
# Plays the level climb headless on a copy of the packaged data whose climb window opens today, with one
# level climbed already: the introduction, the widget on the level set-up, and a won main level 21 whose
# rack-up climbs the widget to the first chest and opens the chest's popup.
# PNGs go to the folder given (default /tmp/velmora-climb).
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-climb}
rm -rf "$out" && mkdir -p "$out/data"
cp -r "$here/../../Assets" "$out/assets"
printf '{"MinLevelRequirement":1,"ActivationDate":"%s","ActivationTime":"00:00:00","Duration":172800,"Interval":345600}\n' \
    "$(date +%Y-%m-%d)" > "$out/assets/Campaign/Configuration/[config] LevelClimbCampaign.json"
cd "$out"
run() { "$bin" --headless --offline --build development --assets "$out/assets" --data-dir "$out/data" "$@"; }
pref() { sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$1', $2);"; }
run --frames 300 --script "$here/first_start.script" --log "$out/first.log" >/dev/null
pref VLData_LvlIndex 20
pref PTAG_BOOSTER_ThreeWildCards "'Reached'"
# The table's introductions count as seen, so the script's taps reach the table.
for t in 'Undo Introduction' 'Streak Introduction' 'Streak Broken Introduction' 'Streak Double Payout Introduction' \
         'Streak Save Introduction' 'SuitCard Introduction' 'Continue Introduction' 'Rack Withdraw Introduction' 'Board Withdraw Introduction'; do
    pref "$t.Completed" 1
done
pref VLData.Campaign.LevelClimb.LevelProgression 1
run --frames 3350 --script "$here/climb.script" --log "$out/climb.log" >/dev/null
echo "screens in $out"
