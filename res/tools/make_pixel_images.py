"""Writes the pixel-art PNGs: both toolbar strips at 1x and 2x, and the
hand-drawn 16 px application icon.

Usage: python3 make_pixel_images.py OUTPUT_DIR
"""

import os
import sys

import icon_small
import toolbar_main
import toolbar_spectrum
from pixelart import strip, write_png


BUTTON_WIDTH, BUTTON_HEIGHT = 16, 15  # the toolbar cuts its strip into these


def write_strip(buttons, name, out_dir):
    for scale, suffix in ((1, ""), (2, "@2x")):
        images = [draw(scale) for draw in buttons]
        for number, image in enumerate(images, 1):
            if (image.width, image.height) != (BUTTON_WIDTH * scale, BUTTON_HEIGHT * scale):
                raise SystemExit("%s%s: button %d is %d x %d" % (name, suffix, number, image.width, image.height))
        write_png(strip(images), os.path.join(out_dir, name + suffix + ".png"))


def main():
    out_dir = sys.argv[1]
    write_strip(toolbar_main.BUTTONS, "toolbar_main", out_dir)
    write_strip(toolbar_spectrum.BUTTONS, "toolbar_spectrum", out_dir)
    write_png(icon_small.icon16(), os.path.join(out_dir, "icon_16.png"))


if __name__ == "__main__":
    main()
