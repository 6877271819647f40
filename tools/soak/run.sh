#!/bin/sh
# A seeded random-input soak of the real program: headless, development build (the pause panel's Win and
# Lose are among what it can press), on a data folder with unlimited lives and coins, so it keeps playing.
# Usage: tools/soak/run.sh SEED FRAMES [main|bonus|late] [RUNS]
#   main (default) starts at the first main level; bonus starts past the last main level, in the bonus levels,
#   on a folder whose onboarding was played; late starts three levels before the end of the main levels with
#   the onboarding played, restoration tokens, the restoration half way through its middle area and all four
#   campaign windows open today (in a copy of the assets, SOAK_DIR/assets).
#   RUNS (default 1) restarts the program that many times on the same data folder, FRAMES frames each, with
#   the seed's next script each time (lives are refilled before each run).
# A soak whose runs together start fewer than SOAK_MIN_LEVELS levels (default 5) fails too: a screen that
# waits for ever must not pass as a clean run.
# The program comes from VELMORA_BUILD (default build/; the sanitizer build is build-sanitize/). Fails on a
# crash, a non-zero exit, any sanitizer report or too few levels started; the script, log and output of each run are left in
# SOAK_DIR (default /tmp/velmora-soak-SEED-MODE) to replay with the same command.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: tools/soak/run.sh SEED FRAMES [main|bonus|late] [RUNS]" >&2
    exit 2
fi
SEED=$1
FRAMES=$2
MODE=${3:-main}
RUNS=${4:-1}
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${VELMORA_BUILD:-$ROOT/build}"
case "$BUILD" in /*) ;; *) BUILD="$ROOT/$BUILD" ;; esac
OUT="${SOAK_DIR:-/tmp/velmora-soak-$SEED-$MODE}"
rm -rf "$OUT"
mkdir -p "$OUT/data"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export VELMORA_ASSETS="${VELMORA_ASSETS:-$ROOT/Assets}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}"
MIN_LEVELS="${SOAK_MIN_LEVELS:-5}"

ASSETS="$VELMORA_ASSETS"
if [ "$MODE" = late ]; then
    # Every campaign window opens at today's midnight and lasts two days.
    ASSETS="$OUT/assets"
    cp -r "$VELMORA_ASSETS" "$ASSETS"
    today=$(date +%Y-%m-%d)
    for campaign in HelpingHand LevelClimb StreakTournament TreasureHunt; do
        extra=""
        [ "$campaign" = StreakTournament ] && extra=',"ClaimPeriod":172800'
        printf '{"MinLevelRequirement":1,"ActivationDate":"%s","ActivationTime":"00:00:00","Duration":172800,"Interval":345600%s}\n' \
            "$today" "$extra" >"$ASSETS/Campaign/Configuration/[config] ${campaign}Campaign.json"
    done
fi

status=0
run=1
while [ "$run" -le "$RUNS" ]; do
    "$BUILD/soak" data "$OUT/data" "$MODE" "$ASSETS"
    script="$OUT/run$run.script"
    "$BUILD/soak" script "$((SEED * 1000 + run))" "$FRAMES" >"$script"
    set +e
    (cd "$OUT" && "$BUILD/velmora" --headless --offline --build development --assets "$ASSETS" --data-dir "$OUT/data" \
        --seed "$((SEED * 1000 + run))" --frames "$FRAMES" --script "$script" --log "$OUT/run$run.log" \
        >"$OUT/run$run.out" 2>&1)
    rc=$?
    set -e
    if [ "$rc" -ne 0 ] || grep -q -E "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: .*Sanitizer" "$OUT/run$run.out"; then
        echo "soak: seed $SEED $MODE run $run FAILED (exit $rc); replay: $script" >&2
        if grep -q -E "ERROR: |runtime error:" "$OUT/run$run.out"; then
            grep -E -A30 "ERROR: |runtime error:" "$OUT/run$run.out" | head -n 60 >&2
        else
            tail -n 30 "$OUT/run$run.out" >&2
        fi
        status=1
        break
    fi
    run=$((run + 1))
done
started=$(grep -c '"level_started"' "$OUT/data/analytics.jsonl" 2>/dev/null || true)
completed=$(grep -c '"level_completed"' "$OUT/data/analytics.jsonl" 2>/dev/null || true)
errors=$(cat "$OUT"/run*.log 2>/dev/null | grep -c -i "error" || true)
if [ "$status" -eq 0 ] && [ "${started:-0}" -lt "$MIN_LEVELS" ]; then
    echo "soak: seed $SEED $MODE FAILED: only ${started:-0} levels started (fewer than $MIN_LEVELS: a screen that waits for ever?); replay: $OUT/run1.script" >&2
    status=1
fi
echo "soak: seed $SEED $MODE, $RUNS x $FRAMES frames: ${started:-0} levels started, ${completed:-0} completed, ${errors:-0} error lines logged$( [ $status -eq 0 ] && echo ', no sanitizer report')"
exit $status
