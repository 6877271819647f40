#!/bin/sh
# Plays the streak tournament headless on a copy of the packaged data whose tournament window opens today:
# a first start, then the hub (hourly gift, daily bonus and the tournament's introduction), a scoring level
# of main level 21 (one streak clear, then the development build's Win) and the hub's qualification step
# counting its points up; then, with the player qualified on a score of 55 last shown at rank 16, the
# standings climb; then, with the window moved into the past, the claim and the final standings.
# PNGs go to the folder given (default /tmp/velmora-tournament).
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect.sh"
out=${1:-/tmp/velmora-tournament}
. "$here/common.sh"
copy_assets
printf '{"MinLevelRequirement":1,"ActivationDate":"%s","ActivationTime":"00:00:00","Duration":172800,"Interval":345600,"ClaimPeriod":172800}\n' \
    "$(date +%Y-%m-%d)" > "$out/assets/Campaign/Configuration/[config] StreakTournamentCampaign.json"
cd "$out"
run --frames 300 --script "$here/first_start.script" --log "$out/first.log" >/dev/null
pref VLData_LvlIndex 20
pref PTAG_BOOSTER_ThreeWildCards "'Reached'"
table_introductions_seen
run --frames 4300 --script "$here/tournament_level.script" --log "$out/level.log" >/dev/null
pref 'VLData.Campaign.StreakTournament.Participant[me]' "'{\"Name\":\"Me\",\"Score\":55}'"
pref VLData.Campaign.StreakTournament.Qualified "'True'"
pref VLData.Campaign.StreakTournament.LastKnownRank 16
run --frames 650 --script "$here/tournament_standings.script" --log "$out/standings.log" >/dev/null
pref VLData.Campaign.Velmora.Data.Campaign.StreakTournamentCampaign.AvailabilityRange.Deactivation "'$(date -d '-1 hour' '+%Y-%m-%d %H:%M:%S')'"
run --frames 1110 --script "$here/tournament_claim.script" --log "$out/claim.log" >/dev/null
reached "$out/level.log" "name: level_completed" "the won tournament level"
reached "$out/claim.log" "tournament_completed" "the tournament claim"
echo "screens in $out"
