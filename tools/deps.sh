#!/usr/bin/env bash
# Installs the Debian packages the build needs. As root it installs what is missing; otherwise it
# prints the exact apt-get line and fails, so nothing half-configured is built.
set -euo pipefail
PACKAGES=(clang lld g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core)
# The fuzz targets build with clang's libFuzzer; the sanitizer builds link clang's sanitizer runtimes.
if [ "${WITH_FUZZ:-0}" = 1 ] || [ "${WITH_SANITIZERS:-0}" = 1 ]; then PACKAGES+=(clang libclang-rt-dev); fi
# The window checks (tools/window/check.sh) run the game under Xvfb with a window manager.
if [ "${WITH_XVFB:-0}" = 1 ]; then PACKAGES+=(xvfb xdotool x11-utils wmctrl openbox sqlite3); fi
# The memory run of the benchmarks reads peak memory from GNU time; the window run draws into Xvfb, picks
# its level with sqlite3 and works its figures out with bc.
if [ "${WITH_BENCH:-0}" = 1 ]; then PACKAGES+=(time xvfb bc sqlite3); fi
# One dpkg-query for the whole list (it runs before every build).
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
  sed -n 's/^\([^ :]*\)[^ ]* install ok installed$/\1/p' | tr '\n' ' ') "
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Velmora needs these Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
