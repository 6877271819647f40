#!/bin/sh
# Renders main level N with its introduction, headless: a first start (gate accepted) makes the data
# folder, the store's main level index is set to N - 1, and a later start plays into the level, shoots the
# introduction's box and hand, taps the rack and shoots again. PNGs go to the folder given.
# Usage: tools/screens/intro.sh N [OUT] [SCRIPT] (SCRIPT: intro.script by default; intro2.script plays level 2)
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
bin=${VELMORA_BIN:-$here/../../build/velmora}
n=${1:?level number}
out=${2:-/tmp/velmora-intro-$n}
script=${3:-$here/intro.script}
rm -rf "$out" && mkdir -p "$out/data"
cd "$out"
"$bin" --headless --offline --data-dir "$out/data" --frames 300 --script "$here/first_start.script" --log "$out/first.log"
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_LvlIndex', $((n - 1)));"
# The boosters' one-time introduction (from level 7) would stand over the set-up: it counts as seen.
sqlite3 "$out/data/prefs.sqlite" "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_BOOSTER_ThreeWildCards', 'Reached');"
"$bin" --headless --offline --data-dir "$out/data" --frames 1301 --script "$script" --log "$out/intro.log"
reached "$out/intro.log" "[Tutorial] introductions of this level:" "the level with its introduction"
echo "level $n: screenshots in $out"
