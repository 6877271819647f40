#!/bin/sh
# Plays into main level N headless and shoots its introductions: like level.sh, with the hub's one-time
# popups (hourly reward, boosters, the daily bonus and the weekend offer) counted as seen so the
# play button is reached, and a script of the
# caller's (introduction.script by default: shots of the dealt level as the introductions begin).
# Introductions named in VELMORA_SEEN (separated by '|', e.g. "Streak Introduction|Undo Introduction")
# count as completed, as they would be for a player who met them in earlier levels.
# Usage: [VELMORA_SEEN=...] tools/screens/introduction.sh N [OUT] [SCRIPT]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
n=${1:?level number}
out=${2:-/tmp/velmora-introduction-$n}
script=${3:-$here/introduction.script}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
db="$out/data/prefs.sqlite"
sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_LvlIndex', $((n - 1)));"
for tag in PTAG_BOOSTER_ThreeWildCards PTAG_HourlyRewardIntroduced; do
    sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$tag', 'Reached');"
done
echo "${VELMORA_SEEN:-}" | tr '|' '\n' | while read -r id; do
    if [ -n "$id" ]; then
        sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$id.Completed', 1);"
    fi
done
# A day far ahead of the clock: the bonus counts as begun and the offer as shown whatever the date.
today=2999-01-01
now=${today}T00:00:00
sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_DailyLoginBonus_GlobalStreak', '1');"
sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_DailyLoginBonus_UnpaidDay', '0');"
sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_DailyLoginBonus_SessionOrigin', '$today 00:00:00');"
sqlite3 "$db" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_Promotions', '{\"weekend\":{\"Expiry\":\"${today}T18:00:00\",\"LastShown\":\"${now}+00:00\",\"Refresh\":\"0001-01-01T00:00:00\",\"State\":0,\"PurchasedProducts\":[]}}');"
"$bin" --headless --offline --data-dir "$out/data" --frames 1301 --script "$script" --log "$out/introduction.log"
reached "$out/introduction.log" "[Tutorial] introductions of this level:" "the level with its introductions"
echo "level $n: screenshots in $out"
