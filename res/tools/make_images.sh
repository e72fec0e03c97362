#!/bin/sh
# Regenerates every picture in res/images/ from its source. The build does not
# run this script: it uses the committed pictures. Run it after editing a
# source, look at the results, and commit sources and pictures together.
#
#   res/tools/make_images.sh            (from anywhere; writes into res/images/)
#
# Sources and what they make:
#   toolbar_main.py, toolbar_spectrum.py  pixel maps of the toolbar buttons, drawn
#     (with glyphs.py, palette.py,        for 1x and again for 2x:
#      pixelart.py)                         toolbar_main.png       160 x 15
#                                           toolbar_main@2x.png    320 x 30
#                                           toolbar_spectrum.png    48 x 15
#                                           toolbar_spectrum@2x.png 96 x 30
#   icon_small.py                         icon_16.png (hand-drawn pixels)
#   ../images/icon_small.svg              icon_32.png
#   ../images/icon.svg                    icon_48.png, icon_64.png, icon_128.png,
#                                         icon_256.png
#   ../images/splash.svg                  splash.bmp 380 x 320, 24-bit, uncompressed
#     (png_to_bmp.py)                       (drawn as a PNG, then converted)
# wave_paths.py is not run here: it prints the trace path data pasted into the
# SVG files, for when a waveform has to be redrawn.
#
# Needs: python3 (standard library only), rsvg-convert (Debian: librsvg2-bin)
# and the DejaVu fonts for the splash text (Debian: fonts-dejavu-core). The
# images are written with no time stamps, so rerunning with the same tools
# gives the same files.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
images=$(cd "$tools/../images" && pwd)

for tool in python3 rsvg-convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make_images.sh: $tool not found (see the top of this script)" >&2
        exit 1
    fi
done
if command -v fc-list >/dev/null 2>&1 && ! fc-list | grep -q "DejaVu Sans"; then
    echo "make_images.sh: the DejaVu Sans font is missing; the splash would use another font" >&2
    exit 1
fi

# Pixel art: both toolbars at both scales, and the 16 px icon.
PYTHONDONTWRITEBYTECODE=1 python3 "$tools/make_pixel_images.py" "$images"

# Vector art.
rsvg-convert -w 32 -h 32 "$images/icon_small.svg" -o "$images/icon_32.png"
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$images/icon.svg" -o "$images/icon_$size.png"
done
splash_png=$(mktemp)
trap 'rm -f "$splash_png"' EXIT
rsvg-convert -w 380 -h 320 "$images/splash.svg" -o "$splash_png"
python3 "$tools/png_to_bmp.py" "$splash_png" "$images/splash.bmp"

echo "make_images.sh: images written to $images"
