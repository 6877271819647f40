#!/bin/sh
# Plays the level climb headless on a copy of the packaged data whose climb window opens today, with one
# level climbed already: the introduction, the widget on the level set-up, and a won main level 21 whose
# rack-up climbs the widget to the first chest and opens the chest's popup.
# PNGs go to the folder given (default /tmp/velmora-climb).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
out=${1:-/tmp/velmora-climb}
. "$here/common.sh"
copy_assets
printf '{"MinLevelRequirement":1,"ActivationDate":"%s","ActivationTime":"00:00:00","Duration":172800,"Interval":345600}\n' \
    "$(date +%Y-%m-%d)" > "$out/assets/Campaign/Configuration/[config] LevelClimbCampaign.json"
cd "$out"
run --frames 300 --script "$here/first_start.script" --log "$out/first.log" >/dev/null
pref VLData_LvlIndex 20
pref PTAG_BOOSTER_ThreeWildCards "'Reached'"
table_introductions_seen
pref VLData.Campaign.LevelClimb.LevelProgression 1
run --frames 3350 --script "$here/climb.script" --log "$out/climb.log" >/dev/null
reached "$out/climb.log" "name: level_completed" "the won level 21"
echo "screens in $out"
