#!/bin/sh
# Renders the treasure hunt headless: a first start (gate accepted) makes the data folder, the main level
# is set to 21 (where the hunt opens), and a later start runs `hunt.script` (default) on a copy of the
# assets whose treasure-hunt window is open now and whose other campaigns are closed. PNGs go to OUT.
# Usage: tools/screens/hunt.sh [OUT] [SCRIPT] (hunt_win.script, in a development build, wins level 1 and
# shows the map moving on; VELMORA_BUILD picks the build)
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
out=${1:-/tmp/velmora-hunt}
script=${2:-$here/hunt.script}
rm -rf "$out" && mkdir -p "$out/data"
cp -r "$here/../../Assets" "$out/assets"
config="$out/assets/Campaign/Configuration"
yesterday=$(date -d yesterday +%F)
printf '{"MinLevelRequirement": 21, "ActivationDate": "%s", "ActivationTime": "00:00:00", "Duration": 259200, "Interval": 345600}\n' \
    "$yesterday" > "$config/[config] TreasureHuntCampaign.json"
for other in LevelClimbCampaign HelpingHandCampaign; do
    printf '{"MinLevelRequirement": 1, "ActivationDate": "2099-01-01", "ActivationTime": "10:00:00", "Duration": 172800, "Interval": 345600}\n' \
        > "$config/[config] $other.json"
done
cd "$out"
"$bin" --headless --offline --assets "$out/assets" --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_LvlIndex', 20);"
# The boosters' one-time introduction would stand over the set-up: it counts as seen.
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_BOOSTER_ThreeWildCards', 'Reached');"
case "$script" in
*hunt_win.script)
    # The table's introductions would stand over the pause view and take its Win tap: they count as seen.
    for t in 'Undo Introduction' 'Streak Introduction' 'Streak Broken Introduction' 'Streak Double Payout Introduction' \
             'Streak Save Introduction' 'SuitCard Introduction' 'Continue Introduction' 'Rack Withdraw Introduction' 'Board Withdraw Introduction'; do
        sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$t.Completed', 1);"
    done ;;
esac
"$bin" --headless --offline --build "${VELMORA_BUILD:-production}" --assets "$out/assets" --data-dir "$out/data" --frames 3500 --script "$script" --log "$out/hunt.log"
reached "$out/hunt.log" "[Tutorial] introductions of this level:" "the hunt's level"
case "$script" in
*hunt_win.script) reached "$out/hunt.log" "name: level_completed" "the won hunt level" ;;
esac
echo "treasure hunt: screenshots in $out"
