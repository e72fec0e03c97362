"""Button images of the spectrum window's toolbar, in button order.

Three images of 16 x 15 (scale 1) or 32 x 30 (scale 2):
  1 red disc with a white cross (Esci)
  2 printer (Stampa)
  3 printer with a gear (Imposta Stampante)
"""

import math

from palette import PALETTE as P
from pixelart import Canvas, from_map

DISC_SMALL = [
    ".....RRRRRR.....",
    "...RRrrrrrrRR...",
    "..RroorrrrrrrR..",
    ".RrorrrrrrrrrrR.",
    ".RrrwwrrrrwwrrR.",
    "RrrrrwwrrwwrrrrR",
    "RrrrrrwwwwrrrrrR",
    "RrrrrrrwwrrrrrrR",
    "RrrrrrwwwwrrrrrR",
    "RrrrrwwrrwwrrrrR",
    ".RrrwwrrrrwwrrR.",
    ".RrrrrrrrrrrrrR.",
    "..RrrrrrrrrrrR..",
    "...RRrrrrrrRR...",
    ".....RRRRRR.....",
]

PRINTER_SMALL = [
    "....kkkkkkkk....",
    "....kwwwwwwk....",
    "....kwGGGGwk....",
    "....kwwwwwwk....",
    ".kkkkkkkkkkkkkk.",
    "khhhhhhhhhhhhhhk",
    "kgggggggggggeegk",
    "kgggggggggggggGk",
    "kGGGGGGGGGGGGGGk",
    "kGGkkkkkkkkkkGGk",
    "kdddkwwwwwwkdddk",
    ".kkkkwGGGGwkkkk.",
    "....kwwwwwwk....",
    "....kwGGGwwk....",
    "....kkkkkkkk....",
]

# The same printer, a little smaller and to the left, so that the gear in the
# lower right corner does not hide the paper.
PRINTER_SETUP_SMALL = [
    "...kkkkkkk......",
    "...kwwwwwk......",
    "...kwGGGwk......",
    "...kwwwwwk......",
    "kkkkkkkkkkkkk...",
    "khhhhhhhhhhhk...",
    "kggggggggeegk...",
    "kgggggggggggk...",
    "kGGGGGGGGGGGk...",
    "kGkkkkkkkkkGk...",
    "kddkwwwwwkddk...",
    ".kkkwGGGwkkk....",
    "...kwwwwwk......",
    "...kwGGwwk......",
    "...kkkkkkk......",
]

GEAR_SMALL = [  # yellow fill, 'O' the hub; the outline is added when it is drawn
    "..X.X..",
    ".XXXXX.",
    "XXX.XXX",
    ".X.O.X.",
    "XXX.XXX",
    ".XXXXX.",
    "..X.X..",
]


def disc(scale):
    if scale == 1:
        return from_map(DISC_SMALL, P)
    c = Canvas(32, 30)
    cx, cy, radius = 15.5, 14.5, 14.2
    for y in range(30):
        for x in range(32):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            if r <= radius - 1.0:
                angle = math.degrees(math.atan2(dy, dx))
                lit = -165 <= angle <= -105 and radius - 3.6 <= r <= radius - 1.8
                c.put(x, y, P["o"] if lit else P["r"])
            elif r <= radius:
                c.put(x, y, P["R"])
    c.diagonal_cross(cx, cy, 7.6, 1.75, P["w"])
    return c


def box(c, x, y, w, h, fill, border="k"):
    c.fill_rect(x, y, w, h, P[border])
    c.fill_rect(x + 1, y + 1, w - 2, h - 2, P[fill])


def printer_large(dx=0, dy=0, width=30):
    """A printer whose body is `width` pixels wide, top-left at (1 + dx, dy)."""
    c = Canvas(32, 30)
    x = 1 + dx
    sheet_w = width - 12
    sx = x + 6
    box(c, sx, dy + 0, sheet_w, 11, "w")                  # sheet going in
    for row in (3, 5, 7):
        c.fill_rect(sx + 3, dy + row, sheet_w - 6 - (3 if row == 7 else 0), 1, P["G"])
    box(c, x, dy + 9, width, 13, "g")                     # body
    c.fill_rect(x + 1, dy + 10, width - 2, 3, P["h"])     # lit top face
    c.fill_rect(x + 1, dy + 13, width - 2, 1, P["G"])     # edge of the top face
    c.fill_rect(x + 1, dy + 17, width - 2, 4, P["G"])     # front panel
    c.fill_rect(x + width - 6, dy + 14, 3, 2, P["e"])     # power light
    c.fill_rect(x + 1, dy + 20, width - 2, 1, P["d"])
    c.fill_rect(x + 4, dy + 18, width - 8, 2, P["k"])     # paper slot
    box(c, sx, dy + 19, sheet_w, 11, "w")                 # printed sheet
    c.fill_rect(sx + 1, dy + 19, sheet_w - 2, 1, P["h"])
    for row, cut in ((22, 0), (24, 2), (26, 5)):
        c.fill_rect(sx + 3, dy + row, sheet_w - 6 - cut, 1, P["G"])
    return c


def printer(scale):
    if scale == 1:
        return from_map(PRINTER_SMALL, P)
    return printer_large()




def printer_setup(scale):
    if scale == 1:
        c = from_map(PRINTER_SETUP_SMALL, P)
        gear = Canvas(9, 9)
        glyph_fill(gear, GEAR_SMALL, 1, 1)
        gear.outline(P["k"], lambda pixel: pixel[3] != 0)
        fill_hub(gear, GEAR_SMALL)
        c.overlay(gear, 7, 6)
        return c
    c = printer_large(dx=-1, width=24)
    c.overlay(gear_large(), 15, 13)
    return c


def glyph_fill(canvas, rows, x, y):
    for dy, row in enumerate(rows):
        for dx, char in enumerate(row):
            if char == "X":
                canvas.put(x + dx, y + dy, P["y"])


def fill_hub(gear, rows):
    """Paints the hub: the 'O' pixels and every transparent pixel that
    touches them, so the printer behind does not show through the gear."""
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            if char != "O":
                continue
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    if gear.get(x + 1 + dx, y + 1 + dy)[3] == 0:
                        gear.put(x + 1 + dx, y + 1 + dy, P["d"])
            gear.put(x + 1, y + 1, P["d"])


GEAR_LARGE = [  # fill; lit from the top left, the outline is added when it is drawn
    "......XXX......",
    "......XXX......",
    "..XX.XXXXX.XX..",
    "..XXXXXXXXXXX..",
    "...XXXXXXXXX...",
    "..XXXX...XXXX..",
    "XXXXX.....XXXXX",
    "XXXXX..O..XXXXX",
    "XXXXX.....XXXXX",
    "..XXXX...XXXX..",
    "...XXXXXXXXX...",
    "..XXXXXXXXXXX..",
    "..XX.XXXXX.XX..",
    "......XXX......",
    "......XXX......",
]


def gear_large():
    """17 x 17 gear with eight teeth and a dark hub ('O')."""
    c = Canvas(17, 17)
    for y, row in enumerate(GEAR_LARGE):
        for x, char in enumerate(row):
            if char == "X":
                shade = "u" if x + y < 9 else ("q" if x + y > 19 else "y")
                c.put(x + 1, y + 1, P[shade])
    c.outline(P["k"], lambda pixel: pixel[3] != 0)
    fill_hub(c, GEAR_LARGE)
    return c


BUTTONS = [disc, printer, printer_setup]
