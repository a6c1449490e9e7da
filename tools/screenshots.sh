#!/bin/sh
# Regenerates the README screenshots from the real windows under Xvfb.
#   tools/screenshots.sh [build-dir] [out-dir]
# Needs: apt-get install -y xvfb xauth
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$(realpath -m "${2:-$root/docs}")
cmake --build "$build" --target pellorin-screenshots -j2 >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tools/pellorin-screenshots" "$out"
