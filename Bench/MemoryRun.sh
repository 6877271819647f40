#!/bin/sh
# Peak resident memory (kB and MB) of two headless runs on fresh data folders:
#   start-up: a first start through the privacy gate and the landing screen to the hub (300 frames);
#   full loop: a first start through the onboarding's conversation, level 1, a win and on to the first hub
#   (tools/screens/first_run.script).
# Usage: sh Bench/MemoryRun.sh [path/to/velmora]   (default: build/velmora from the repository root)
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$(dirname "${1:-$here/../build/velmora}")" && pwd)/$(basename "${1:-$here/../build/velmora}")
screens=$here/../tools/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" # the scripts' screenshots land in the working folder

peak() { # name, frames, script, extra options
    rm -rf "$work/data"
    kb=$(/usr/bin/time -v "$bin" --headless --offline $4 --data-dir "$work/data" --frames "$2" --script "$3" 2>&1 >/dev/null |
        sed -n 's/.*Maximum resident set size (kbytes): *//p')
    [ -n "$kb" ] || { echo "no measurement (is $bin built?)" >&2; exit 1; }
    echo "$1 peak RSS: $kb kB ($((kb / 1024)) MB)"
    # With VELMORA_BENCH_GOALS set, the goal line of the run (a limit in MB, or none) goes there too.
    if [ -n "$VELMORA_BENCH_GOALS" ] && [ -n "$5" ]; then
        verdict=FAIL
        [ "$kb" -le $(($5 * 1024)) ] && verdict=PASS
        echo "headless peak RSS, $1 (MB)|<= $5|$((kb / 1024))|$verdict" | sed 's/  *(/ (/' >>"$VELMORA_BENCH_GOALS"
    fi
}
peak "start-up to hub" 300 "$screens/first_start.script" ""
peak "full loop      " 2700 "$screens/first_run.script" "--build development" 40
