#!/bin/sh
# Builds the fuzz targets (save-file reader, configuration parsers, level database reader) with clang's
# libFuzzer (address and undefined-behaviour sanitizers) and runs each for a short time.
# Usage: tools/fuzz/run.sh [seconds per target, default 20]
# Fails when a target does not build or a run finds a crash, leak or sanitizer report; the failing input is
# left in build-fuzz/ as crash-* / leak-*.
set -eu

SECONDS_PER_TARGET="${1:-20}"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
CXX="${FUZZ_CXX:-clang++}"
mkdir -p "$OUT/obj"

if ! command -v "$CXX" >/dev/null 2>&1; then
    echo "fuzz: $CXX not found (install clang)" >&2
    exit 2
fi

FLAGS="-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -I$ROOT"
SOURCES="Engine/Log/Log.cpp Engine/Time/DateTime.cpp Engine/Time/TimeSpan.cpp \
Engine/Text/TextFormat.cpp Engine/Text/Guid.cpp Engine/Text/TimeFormatter.cpp \
Engine/Assets/BoundedJson.cpp Engine/Assets/AssetRoot.cpp Engine/Platform/AppInfo.cpp Engine/Platform/Files.cpp Engine/Platform/Paths.cpp \
$(cd "$ROOT" && ls Code/Serialization/*.cpp Code/Config/*.cpp) \
Code/Data/Level/LevelDatabaseSerializer.cpp Code/Data/Level/LevelDataObject.cpp Code/Data/Level/LevelDatabase.cpp \
Code/Data/Level/LevelReader.cpp Code/Data/Level/CardListReader.cpp Code/Data/Level/StarThresholdReader.cpp Code/Data/Level/LevelReadLog.cpp \
Code/Data/Level/StreakRewardAssets.cpp \
$(cd "$ROOT" && ls Code/Data/Card/*.cpp)"

# The library code is compiled once and linked into every target, FUZZ_JOBS (default: every core) at a time.
OBJECTS=""
STALE=""
for source in $SOURCES; do
    object="$OUT/obj/$(echo "$source" | tr '/' '_' | sed 's/\.cpp$/.o/')"
    if [ ! -f "$object" ] || [ "$ROOT/$source" -nt "$object" ]; then
        STALE="$STALE $source $object"
    fi
    OBJECTS="$OBJECTS $object"
done
export CXX FLAGS ROOT
if [ -n "$STALE" ]; then
    printf '%s\n' $STALE | xargs -P "${FUZZ_JOBS:-$(nproc)}" -n 2 sh -c '$CXX $FLAGS -c "$ROOT/$0" -o "$1"'
fi

status=0
for target in SaveFileReaderFuzz:save ProductsFuzz:products ShopFuzz:shop PromosFuzz:promos LevelDatabaseFuzz:levels; do
    name="${target%%:*}"
    seeds="$ROOT/tools/fuzz/corpus/${target##*:}"
    $CXX $FLAGS -fsanitize=fuzzer "$ROOT/tools/fuzz/$name.cpp" $OBJECTS -o "$OUT/$name"
    work="$OUT/corpus-$name"
    mkdir -p "$work"
    echo "fuzz: $name for ${SECONDS_PER_TARGET}s"
    if ! (cd "$OUT" && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "./$name" -max_total_time="$SECONDS_PER_TARGET" \
            -max_len=65536 -rss_limit_mb=2048 -print_final_stats=0 "$work" "$seeds" >"$OUT/$name.log" 2>&1); then
        echo "fuzz: $name FAILED, see $OUT/$name.log" >&2
        tail -n 40 "$OUT/$name.log" >&2
        status=1
    else
        tail -n 1 "$OUT/$name.log"
    fi
done
exit $status
