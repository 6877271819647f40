#!/bin/sh
# Renders the UI toolkit's sample screen headless to a PNG (default /tmp/velmora_ui_sample.png).
# Usage: tools/uisample/render.sh [build-dir] [output.png]
set -e
BUILD=${1:-build}
OUT=${2:-/tmp/velmora_ui_sample.png}
VELMORA_UI_SAMPLE="$OUT" SDL_VIDEODRIVER=dummy "$BUILD/velmora_tests" --gtest_filter='UiSampleScreenTests.*'
echo "sample screen: $OUT"
