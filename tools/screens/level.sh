#!/bin/sh
# Renders main level N as the game deals it, headless: a first start (gate accepted) makes the data
# folder, the store's main level index is set to N - 1, the hub's one-time popups count as seen (the
# boosters' and the hourly gift's introductions, the daily bonus, the weekend offer), and a later start
# goes through the hub's play button and the level set-up into the level. PNGs go to the folder given
# (default /tmp/velmora-level-N). Exits non-zero with a message when the level was not reached.
# Usage: tools/screens/level.sh N [OUT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=${VELMORA_BIN:-$here/../../build/velmora}
n=${1:?level number}
case "$n" in
    ''|*[!0-9]*) echo "level.sh: the level number must be a whole number from 1 (got '$n')" >&2; exit 2 ;;
esac
if [ "$n" -lt 1 ]; then echo "level.sh: the level number must be at least 1" >&2; exit 2; fi
out=${2:-/tmp/velmora-level-$n}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log" > /dev/null 2>&1 ||
    { echo "level.sh: the first start failed (see $out/first.log)" >&2; exit 1; }
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_LvlIndex', $((n - 1)));"
# The boosters' one-time introduction (from level 7) would stand over the set-up: it counts as seen.
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_BOOSTER_ThreeWildCards', 'Reached');"
# So does the hourly gift's introduction, which would stand over the hub's play button.
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_HourlyRewardIntroduced', 'Reached');"
# From level 4 the first hub of a day opens the daily bonus, and the weekend offer may pop up: a day far
# ahead of the clock counts the bonus as begun and the offer as shown whatever the date.
today=2999-01-01
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_DailyLoginBonus_GlobalStreak', '1');"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_DailyLoginBonus_UnpaidDay', '0');"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_DailyLoginBonus_SessionOrigin', '$today 00:00:00');"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_Promotions', '{\"weekend\":{\"Expiry\":\"${today}T18:00:00\",\"LastShown\":\"${today}T00:00:00+00:00\",\"Refresh\":\"0001-01-01T00:00:00\",\"State\":0,\"PurchasedProducts\":[]}}');"
"$bin" --headless --offline --data-dir "$out/data" --frames 780 --script "$here/level.script" --log "$out/level.log" > /dev/null 2>&1 ||
    { echo "level.sh: the level run failed (see $out/level.log)" >&2; exit 1; }
if ! grep -q "\[Tutorial\] introductions of this level" "$out/level.log"; then
    echo "level.sh: level $n was not reached (the hub or a popup stayed in the way; see $out/level.log and $out/level_hub.png)" >&2
    exit 1
fi
echo "level $n in $out/level.png"
