#!/bin/sh
# Renders the application icon for the desktop's hicolor theme into
# packaging/icons/<size>.png: images/logo-small.svg (drawn on a 16-pixel grid)
# for 16 to 24 px, images/logo.svg above. The PNGs are committed, so the build
# and the package need no SVG renderer; run this after changing either drawing.
# Needs rsvg-convert: apt-get install -y librsvg2-bin
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
images=$root/images
out=$root/packaging/icons

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "make-app-icons: rsvg-convert not found" >&2
    exit 1
}
mkdir -p "$out"
for size in 16 22 24 32 48 64 128 256; do
    if [ "$size" -le 24 ]; then src=$images/logo-small.svg; else src=$images/logo.svg; fi
    rsvg-convert -w "$size" -h "$size" "$src" -o "$out/$size.png"
done
echo "wrote $out/{16,22,24,32,48,64,128,256}.png"
