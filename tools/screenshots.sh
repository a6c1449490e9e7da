#!/bin/sh
# Regenerates the README screenshots from the real windows under Xvfb.
#   tools/screenshots.sh [build-dir] [out-dir]
# Needs: apt-get install -y xvfb xauth x11-utils; with openbox installed the
# pictures show the window frames and title bars.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$(realpath -m "${2:-$root/docs}")

if [ -z "${SCREENSHOTS_INSIDE_X:-}" ]; then
    cmake --build "$build" --target pellorin-screenshots -j2 >/dev/null
    SCREENSHOTS_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi

. "$root/tools/start-openbox.sh"
start_openbox || {
    echo "screenshots: openbox did not start" >&2
    exit 1
}
if [ -n "$wm" ]; then
    export SCREENSHOTS_FRAMED=1
    trap 'kill "$wm" 2>/dev/null || true' EXIT
fi
"$build/tools/pellorin-screenshots" "$out"
# The main window and the settings dialog in German and French as well.
for language in de fr; do
    "$build/tools/pellorin-screenshots" "$out" "$language"
done
