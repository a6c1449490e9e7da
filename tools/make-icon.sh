#!/bin/sh
# Rebuilds images/LOGO.ico from images/logo.svg (32 px and up) and images/logo-small.svg
# (16, 20, 24 px, drawn on a pixel grid so the small sizes stay sharp).
# Needs rsvg-convert and ImageMagick: apt-get install -y librsvg2-bin imagemagick
# The .ico is committed; the build does not run this script.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
images=$root/images
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-icon: $tool not found" >&2
        exit 1
    }
done

frames=
for size in 256 64 48 40 32 24 20 16; do
    if [ "$size" -le 24 ]; then src=$images/logo-small.svg; else src=$images/logo.svg; fi
    rsvg-convert -w "$size" -h "$size" "$src" -o "$tmp/$size.png"
    frames="$frames $tmp/$size.png"
done

# 32-bit BGRA frames; no date chunks so that the output only changes with the drawings.
# shellcheck disable=SC2086
convert $frames -strip -define png:exclude-chunks=date,time -type TrueColorAlpha \
    "$images/LOGO.ico"
echo "wrote $images/LOGO.ico"
