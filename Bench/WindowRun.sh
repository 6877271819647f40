#!/bin/sh
# The window's figures under Xvfb (no GPU: the window is drawn by our rasteriser), each the median of three runs:
#   exec to the first frame presented (read by polling the log, a few ms of resolution);
#   exec to the first tap taken, a fresh start's privacy gate, and a returning player's landing screen and
#     the hub after it: taps are sent every few ms at the button (xdotool) from exec on, and the figure is the
#     time of the tap after which the log shows it taken (the lines the accept and play buttons write as
#     their press is taken, not a later line: the gate's close waits for its exit animation);
#   idle CPU (from /proc) on a still hub and in a dealt level nobody touches (main level 30: no tutorial),
#     over 10 s (one clock tick of CPU is 0.1 %);
#   anonymous memory (from the process map) on the hub, and how much of it is the C heap, and in the level.
# Also names the renderer the window chose (its log line).
# Prints the figures; with VELMORA_BENCH_GOALS set, appends their goal lines there (Bench/GoalTable.sh).
# Usage: sh Bench/WindowRun.sh [path/to/velmora]   (skipped when Xvfb is not installed)
# The X display is VELMORA_BENCH_DISPLAY when set (":NN"), else the first free one from :70 + pid % 200.
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$(dirname "${1:-$here/../build/velmora}")" && pwd)/$(basename "${1:-$here/../build/velmora}")
screens=$here/../tools/screens
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: window figures skipped"; exit 0; }
command -v xdotool >/dev/null || { echo "xdotool is not installed: window figures skipped"; exit 0; }
work=$(mktemp -d)
if [ -n "$VELMORA_BENCH_DISPLAY" ]; then
    display=$VELMORA_BENCH_DISPLAY
else
    n=$((70 + $$ % 200))
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    display=":$n"
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display"
cd "$work"

now_ms() { date +%s%3N; }
# Milliseconds from `start` until the log holds the line (0 when it never came within 20 s).
until_logged() { # log, text, start
    while [ $(($(now_ms) - $3)) -lt 20000 ]; do
        grep -qF "$2" "$1" 2>/dev/null && { echo $(($(now_ms) - $3)); return; }
        sleep 0.002
    done
    echo 0
}
median() { sort -n | sed -n 2p; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Where the window lies: it opens centred at the largest 9 : 16 size the screen holds (no window manager), so
# a reference point (1080 x 1920, top left) maps to the screen by that geometry, read once from a first run.
rm -rf data
"$bin" --offline --data-dir data --log geometry.log >/dev/null 2>&1 &
pid=$!
until_logged geometry.log "step 8: privacy gate" "$(now_ms)" >/dev/null
eval "$(xdotool search --name . getwindowgeometry --shell 2>/dev/null | tail -n 5)"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
[ -n "$WIDTH" ] && [ "$WIDTH" -gt 0 ] || { echo "window: no window found on $display" >&2; exit 1; }
to_screen() { echo "$((X + $1 * WIDTH / 1080)) $((Y + $2 * HEIGHT / 1920))"; }
# Taps at the reference point until the log holds the line; prints the milliseconds from `start` to the tap
# after which the line was there (0 when none was taken within 20 s). A tap is a press and a release; the
# next one follows 40 ms on (a few frames), time enough for the line of a tap taken to be written, so the
# figure is the tap taken, 40 ms of resolution, and the game is not sent more input than a hand would send.
tap_taken() { # log, text, start, reference x, reference y
    set -- "$1" "$2" "$3" $(to_screen "$4" "$5")
    while [ $(($(now_ms) - $3)) -lt 20000 ]; do
        at=$(($(now_ms) - $3))
        # In the background: an xdotool taps within a few ms but takes about 100 ms to leave the display.
        xdotool mousemove "$4" "$5" click 1 >/dev/null 2>&1 &
        sleep 0.04
        grep -qF "$2" "$1" 2>/dev/null && { echo "$at"; return; }
    done
    echo 0
}

# Exec to the first frame, and to the first tap taken: the privacy gate's accept button, on a fresh data folder
# each time.
: >first.txt
: >gate.txt
for run in 1 2 3; do
    rm -rf data first.log
    start=$(now_ms)
    "$bin" --offline --data-dir data --log first.log >/dev/null 2>&1 &
    pid=$!
    until_logged first.log "[Application] first frame presented" "$start" >>first.txt
    tap_taken first.log "[PrivacyGateView] accept pressed" "$start" 540 1470 >>gate.txt
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
    renderer=$(sed -n 's/.*\[Application\] renderer: //p' first.log | head -1)
done
first=$(median <first.txt)
gate=$(median <gate.txt)

# A prepared data folder (gate accepted), then still screens in the window.
rm -rf data
"$bin" --headless --offline --data-dir data --frames 300 --script "$screens/first_start.script" >/dev/null 2>&1
grep -v screenshot "$screens/hub.script" | grep -v "^290 " >hub.script
# A returning player: exec to the landing screen's play button taken, then to the hub taking a press of its
# play button (which opens the level set-up), on a copy of the prepared folder each time.
: >landing.txt
: >hubtap.txt
for run in 1 2 3; do
    rm -rf returning returning.log
    cp -r data returning
    start=$(now_ms)
    "$bin" --offline --data-dir returning --log returning.log >/dev/null 2>&1 &
    pid=$!
    tap_taken returning.log "[LandingScreenView] play pressed" "$start" 540 1520 >>landing.txt
    tap_taken returning.log "[HubView] play pressed" "$start" 540 1380 >>hubtap.txt
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
done
landing=$(median <landing.txt)
hubtap=$(median <hubtap.txt)
grep -v screenshot "$screens/level.script" >level.script
# The level run deals main level 30, which opens with no tutorial (a tutorial's pointing hand loops).
cp -r data level-data
if command -v sqlite3 >/dev/null; then
    sqlite3 level-data/prefs.sqlite "INSERT OR REPLACE INTO prefs (key, value) VALUES ('VLData_LvlIndex', 29);"
    sqlite3 level-data/prefs.sqlite "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_BOOSTER_ThreeWildCards', 'Reached');"
    # The hourly gift's introduction would stand over the hub and take the play button's tap.
    sqlite3 level-data/prefs.sqlite "INSERT OR REPLACE INTO prefs (key, value) VALUES ('PTAG_HourlyRewardIntroduced', 'Reached');"
    # The in-level tutorials (a pointing hand loops) count as done: the still level is the table alone.
    # (the saved identifiers, as the introductions' table lists them)
    sed -n -E 's/.*\.Identifier = "([^"]+)".*/\1/p; s/.*Defaults\("[^"]+", "([^"]+)"\).*/\1/p' \
        "$here/../Code/Tutorial/TutorialIntroductions.cpp" | while read -r id; do
        sqlite3 level-data/prefs.sqlite "INSERT OR REPLACE INTO prefs (key, value) VALUES ('$id.Completed', 1);"
    done
fi
# A promotion's popup opens once per cooldown on the way to the level and takes the play button's tap: a
# headless pass on the way to the level lets it open, so the measured run reaches the dealt table.
"$bin" --headless --offline --data-dir level-data --frames 700 --script level.script >/dev/null 2>&1
idle() { # script, settle seconds, data folder → "cpu% anonymous-kB heap-kB"
    "$bin" --offline --data-dir "$3" --script "$1" --log idle.log >/dev/null 2>&1 &
    pid=$!
    sleep "$2"
    t0=$(cpu_ticks $pid)
    sleep 10
    t1=$(cpu_ticks $pid)
    anon=$(sed -n 's/^Anonymous: *\([0-9]*\) kB/\1/p' "/proc/$pid/smaps_rollup")
    heap=$(awk '/^[0-9a-f]+-[0-9a-f]+ / { heap = ($6 == "[heap]") } heap && /^Anonymous:/ { kb += $2 } END { print kb + 0 }' "/proc/$pid/smaps")
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
    echo "$(echo "scale=2; ($t1 - $t0) * 100 / 10 / $(getconf CLK_TCK)" | bc) $anon $heap"
}
: >hub.txt
: >level.txt
for run in 1 2 3; do
    idle hub.script 8 data >>hub.txt
    idle level.script 20 level-data >>level.txt
done
hub_cpu=$(cut -d' ' -f1 hub.txt | median)
hub_anon=$(cut -d' ' -f2 hub.txt | median)
hub_heap=$(cut -d' ' -f3 hub.txt | median)
level_cpu=$(cut -d' ' -f1 level.txt | median)
level_anon=$(cut -d' ' -f2 level.txt | median)

echo "window: renderer: ${renderer:-not logged}"
echo "window: exec to first frame presented: $first ms"
echo "window: exec to the first tap taken: privacy gate $gate ms; returning player's landing $landing ms, hub $hubtap ms"
echo "window: idle CPU, still hub: $hub_cpu %; still level: $level_cpu %"
echo "window: anonymous memory on the hub: $hub_anon kB (C heap $hub_heap kB); in the level: $level_anon kB"

if [ -n "$VELMORA_BENCH_GOALS" ]; then
    verdict() { [ "$(echo "$1" | bc)" = 1 ] && echo PASS || echo FAIL; }
    {
        echo "window: exec to first frame presented (ms)|<= 180|$first|$(verdict "$first > 0 && $first <= 180")"
        echo "window: exec to the privacy gate taking a tap (ms)|<= 450|$gate|$(verdict "$gate > 0 && $gate <= 450")"
        echo "window: exec to the landing taking a tap, returning (ms)|<= 1400|$landing|$(verdict "$landing > 0 && $landing <= 1400")"
        echo "window: exec to the hub taking a press, returning (ms)|<= 2100|$hubtap|$(verdict "$hubtap > 0 && $hubtap <= 2100")"
        echo "window: idle CPU, still hub (% of a core)|<= 0.2|$hub_cpu|$(verdict "$hub_cpu <= 0.2")"
        echo "window: idle CPU, still level (% of a core)|<= 0.2|$level_cpu|$(verdict "$level_cpu <= 0.2")"
        echo "window: anonymous memory on the hub (MB)|<= 35|$((hub_anon / 1024))|$(verdict "$hub_anon <= 35 * 1024")"
        echo "window: anonymous memory in the level (MB)|<= 35|$(echo "scale=1; $level_anon / 1024" | bc)|$(verdict "$level_anon <= 35 * 1024")"
    } >>"$VELMORA_BENCH_GOALS"
fi
