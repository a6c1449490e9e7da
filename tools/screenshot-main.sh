#!/bin/sh
# Starts the program on a virtual X display and saves a picture of the main window.
#   tools/screenshot-main.sh [path/to/pellorin] [out.png]
# Needs: apt-get install -y xvfb xauth imagemagick xdotool x11-utils
# With openbox installed the picture includes the title bar and the window icon.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
app=$(realpath "${1:-$root/build/pellorin}")
out=$(realpath -m "${2:-$root/docs/screenshot-main.png}")
[ -x "$app" ] || {
    echo "screenshot-main: no program at $app" >&2
    exit 1
}
mkdir -p "$(dirname "$out")"

if [ -z "${SCREENSHOT_INSIDE_X:-}" ]; then
    SCREENSHOT_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$app" "$out"
fi

tmp=$(mktemp -d)
frame=
. "$root/tools/start-openbox.sh"
start_openbox || {
    echo "screenshot-main: openbox did not start" >&2
    exit 1
}
[ -z "$wm" ] || frame=-frame

# Its scan journal goes to the scratch folder, never the user's data.
XDG_DATA_HOME="$tmp" "$app" >"$tmp/app.log" 2>&1 &
pid=$!
trap 'kill "$pid" $wm 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The window exists once it is mapped; give up after 30 s.
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pellorin' | head -n 1) || {
    echo "screenshot-main: the window did not appear" >&2
    cat "$tmp/app.log" >&2
    exit 1
}

# First paint may lag the map: take pictures until two in a row agree (at most 20).
i=0
import $frame -window "$win" "$tmp/a.png"
while [ $i -lt 20 ]; do
    import $frame -window "$win" "$tmp/b.png"
    if [ "$(compare -metric AE "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true)" = 0 ]; then
        break
    fi
    mv "$tmp/b.png" "$tmp/a.png"
    i=$((i + 1))
done
convert "$tmp/a.png" -strip "$out"
echo "wrote $out"
