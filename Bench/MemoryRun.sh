#!/bin/sh
# Peak resident memory of a full headless start-up run (first start script, 300 frames), in kB and MB.
# Usage: sh Bench/MemoryRun.sh [path/to/velmora]   (default: build/velmora from the repository root)
set -e
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$(dirname "${1:-$here/../build/velmora}")" && pwd)/$(basename "${1:-$here/../build/velmora}")
script=$here/../tools/screens/first_start.script
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$data" # the script's screenshots land in the working folder
peak=$(/usr/bin/time -v "$bin" --headless --offline --data-dir "$data/data" --frames 300 --script "$script" 2>&1 >/dev/null |
    sed -n 's/.*Maximum resident set size (kbytes): *//p')
[ -n "$peak" ] || { echo "no measurement (is $bin built?)" >&2; exit 1; }
echo "peak RSS: $peak kB ($((peak / 1024)) MB)"
