#!/usr/bin/env bash
# Checks of the desktop window under Xvfb, run by hand (not part of `make test`: they need a virtual
# display and a window manager, installed by `WITH_XVFB=1 tools/deps.sh`).
#   tools/window/check.sh [path/to/velmora]
# For each way of closing the window (the window manager's close, `xdotool windowclose`, SIGINT) in the
# middle of level 1: the program exits with status 0 within 2 s, the store passes SQLite's integrity
# check and still holds the life taken at the level's start. Then: the window carries its icon, and with
# no browser on PATH the privacy link is logged and its notice shown (privacy_notice.png), and the window
# keeps its minimum size when another client sizes it below.
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
BIN="$(realpath "${1:-$ROOT/build/velmora}")"
OUT="${OUT:-/tmp/velmora-window-check}"
SCREEN="${SCREEN:-720x1280x24}"
for tool in Xvfb xdotool xprop xwininfo wmctrl openbox sqlite3; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run WITH_XVFB=1 tools/deps.sh" >&2; exit 1; }
done
rm -rf "$OUT" && mkdir -p "$OUT"
cd "$OUT"

DISPLAY_NO=77
while [ -e "/tmp/.X11-unix/X$DISPLAY_NO" ] || [ -e "/tmp/.X$DISPLAY_NO-lock" ]; do DISPLAY_NO=$((DISPLAY_NO + 1)); done
export DISPLAY=":$DISPLAY_NO"
Xvfb "$DISPLAY" -screen 0 "$SCREEN" -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
openbox >/dev/null 2>&1 &
WM=$!
cleanup() { kill "$WM" 2>/dev/null; kill "$XVFB" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
sleep 1

failures=0
pass() { echo "PASS $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# Starts the game on a fresh data folder with a script; sets APP (pid) and WIN (window id). With PREPARED=1
# the folder first holds a headless first start (privacy gate accepted, the onboarding begun), so the window
# opens on a later start: landing screen, hub.
start() {
  local name="$1" script="$2"
  shift 2
  rm -rf "$OUT/$name" && mkdir -p "$OUT/$name"
  if [ "${PREPARED:-0}" = 1 ]; then
    (cd "$OUT/$name" && "$BIN" --headless --offline --data-dir "$OUT/$name/data" --frames 300 \
      --script "$ROOT/tools/screens/first_start.script" >/dev/null 2>&1)
  fi
  (cd "$OUT/$name" && exec "$@" "$BIN" --offline --build development --data-dir "$OUT/$name/data" \
    --log "$OUT/$name/log.txt" --script "$HERE/$script" >"$OUT/$name/out.txt" 2>&1) &
  APP=$!
  WIN=$(timeout 20 xdotool search --sync --name '^Velmora$' | head -1)
}

# Waits until file $1 exists (at most $2 seconds).
wait_for() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}

# Waits at most 2 s for the program to end; checks its status and the store.
expect_clean_exit() {
  local name="$1" expected_lives="${2:-4}" status i
  for ((i = 0; i < 20; i++)); do kill -0 "$APP" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$APP" 2>/dev/null; then
    fail "$name: still running 2 s after the close"
    kill -9 "$APP" 2>/dev/null
    wait "$APP" 2>/dev/null
    return
  fi
  wait "$APP"
  status=$?
  [ "$status" -eq 0 ] && pass "$name: exit status 0" || fail "$name: exit status $status ($(grep -m1 'X Error' "$OUT/$name/out.txt"))"
  grep -q "X Error" "$OUT/$name/out.txt" && fail "$name: an X error was printed"
  local check lives
  check=$(sqlite3 "$OUT/$name/data/prefs.sqlite" "PRAGMA integrity_check;" 2>&1)
  [ "$check" = "ok" ] && pass "$name: store integrity ok" || fail "$name: store integrity: $check"
  lives=$(sqlite3 "$OUT/$name/data/prefs.sqlite" "SELECT value FROM prefs WHERE key='VLData_LifeCount';" 2>&1)
  if [ "$expected_lives" = 4 ]; then
    [ "$lives" = "4" ] && pass "$name: the life taken at the level's start stays taken" || fail "$name: lives saved '$lives', expected 4"
  fi
}

close_by() {
  local name="$1"
  PREPARED=1 start "$name" to_level.script
  if [ -z "$WIN" ]; then fail "$name: no window"; kill "$APP" 2>/dev/null; return; fi
  if ! wait_for "$OUT/$name/level.png" 60; then fail "$name: level 1 not reached"; fi
  sleep 0.5
  case "$name" in
    wm-close) wmctrl -i -c "$WIN" ;;
    windowclose) xdotool windowclose "$WIN" ;;
    sigint) kill -INT "$APP" ;;
  esac
  expect_clean_exit "$name"
}

close_by wm-close
close_by windowclose
close_by sigint

# The icon and the link notice, with a PATH that has no browser and no xdg-open.
start links privacy.script env -u BROWSER -u XDG_CURRENT_DESKTOP PATH=/nonexistent
if [ -n "$WIN" ]; then
  xprop -id "$WIN" _NET_WM_ICON | head -1 | grep -q "Icon (" && pass "the window carries its icon" || fail "no window icon"
  if wait_for "$OUT/links/privacy_notice.png" 30; then
    sleep 0.3
    grep -q "\[UrlOpener\] cannot open '.*': no web browser found" "$OUT/links/log.txt" &&
      pass "the unopened privacy link is logged" || fail "no log line for the unopened link"
    echo "     the notice: $OUT/links/privacy_notice.png"
  else
    fail "the privacy link script did not reach its screenshot"
  fi
  xdotool windowsize "$WIN" 200 150
  sleep 1
  size=$(xwininfo -id "$WIN" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$size" = "360x640" ] && pass "the window keeps its minimum size (asked for 200x150, has $size)" ||
    fail "the window was sized to $size, below 360x640"
  xdotool windowclose "$WIN"
  expect_clean_exit links none
else
  fail "links: no window"
fi

[ "$failures" -eq 0 ] && echo "all window checks passed" || echo "$failures window check(s) failed"
exit $((failures == 0 ? 0 : 1))
