#!/bin/sh
# Renders the reward-effects sample headless to a PNG (default /tmp/velmora_reward_sample.png): coins in
# flight into a counter, an arched title and a revealed subtitle.
# Usage: tools/uisample/rewards.sh [build-dir] [output.png]
set -e
here=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-build}
OUT=${2:-/tmp/velmora_reward_sample.png}
VELMORA_ASSETS="$here/../../Assets" VELMORA_REWARD_SAMPLE="$OUT" SDL_VIDEODRIVER=dummy "$BUILD/velmora_tests" \
  --gtest_filter='RewardSampleScreenTest.*'
echo "reward sample: $OUT"
