"""Button images of the main window's toolbar, in button order.

Ten images of 16 x 15 (scale 1) or 32 x 30 (scale 2, for high-density
screens), side by side:
  1 red cross (Esci)             6 scope grid with a cyan "P"
  2 diskette with a pulse train  7 scope grid with a white "Q"
  3 diskette with a carrier      8 scope grid with a pulse train
  4 scope grid with a red "A"    9 scope grid with a carrier
  5 scope grid with a yellow "F" 10 yellow question mark
Each scale is drawn for its own size: the small images are hand-placed pixel
maps, the large ones use 1 px outlines and finer detail.
"""

import math

import glyphs
from palette import PALETTE as P
from pixelart import Canvas, from_map

WIDTH, HEIGHT = 16, 15

CROSS_SMALL = [
    "................",
    "..RR........RR..",
    ".RorR......RorR.",
    ".RrrrR....RorrR.",
    "..RrrrR..RorrR..",
    "...RrrrRRorrR...",
    "....RrrrorrR....",
    ".....RrrrrR.....",
    "....RrrrrrrR....",
    "...RrrrRRrrrR...",
    "..RrrrR..RrrrR..",
    ".RrrrR....RrrrR.",
    ".RrrR......RrrR.",
    "..RR........RR..",
    "................",
]

# Diskette: metal shutter at the top, white label below; the label's drawing
# area is columns 2-12, rows 6-12.
DISKETTE_SMALL = [
    "kkkkkkkkkkkkkk..",
    "kbbbhgggddgbbbk.",
    "kbbbhgggddgbbbk.",
    "kbbbhgggddgbbbk.",
    "kbbbGGGGGGGbbbk.",
    "kbbbbbbbbbbbbbk.",
    "kbwwwwwwwwwwwbk.",
    "kbwwwwwwwwwwwbk.",
    "kbwwwwwwwwwwwbk.",
    "kbwwwwwwwwwwwbk.",
    "kbwwwwwwwwwwwbk.",
    "kbwwwwwwwwwwwbk.",
    "kbwwwwwwwwwwwbk.",
    "kBBBBBBBBBBBBBk.",
    "kkkkkkkkkkkkkkk.",
]

PULSES_ON_LABEL_SMALL = [  # columns 2-12, rows 7-11
    ".kkk..kkk..",
    ".k.k..k.k..",
    ".k.k..k.k..",
    ".k.k..k.k..",
    "kk.kkkk.kkk",
]

WAVE_ON_LABEL_SMALL = [  # columns 2-12, rows 7-11: one period and a bit
    "..kk.......",
    ".k..k......",
    "k....k....k",
    "......k..k.",
    ".......kk..",
]

WAVE_ON_SCOPE_SMALL = [  # the screen's columns 1-14, rows 3-11
    "...e..........",
    "..e.e.........",
    ".e...e.......e",
    ".e...e.......e",
    "e.....e.....e.",
    ".......e...e..",
    ".......e...e..",
    "........e.e...",
    ".........e....",
]


# --- scope screen -----------------------------------------------------------

def scope(scale):
    """Bezel, dark screen and graticule; returns (canvas, inner box).
    The inner box (x0, y0, x1, y1) is inclusive."""
    canvas = Canvas(WIDTH * scale, HEIGHT * scale)
    w, h = canvas.width, canvas.height
    if scale == 1:
        canvas.fill_rect(0, 0, w, h, P["d"])
        x0, y0, x1, y1 = 1, 1, w - 2, h - 2
        columns, rows = (5, 10), (4, 7, 10)
    else:
        canvas.fill_rect(0, 0, w, h, P["k"])
        canvas.fill_rect(1, 1, w - 2, h - 2, P["G"])
        canvas.fill_rect(1, 1, w - 2, 1, P["g"])       # light from above
        x0, y0, x1, y1 = 2, 2, w - 3, h - 3
        columns, rows = (9, 16, 23), (8, 15, 21)
    for corner_x, corner_y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        canvas.put(corner_x, corner_y, (0, 0, 0, 0))
    canvas.fill_rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, P["s"])
    for x in columns:
        for y in range(y0, y1 + 1):
            if scale == 1 or y % 2 == 0:
                canvas.put(x, y, P["N" if scale == 1 else "n"])
    for y in rows:
        for x in range(x0, x1 + 1):
            if scale == 1 or x % 2 == 0:
                canvas.put(x, y, P["N" if scale == 1 else "n"])
    return canvas, (x0, y0, x1, y1)


def scope_letter(letter, colour):
    def draw(scale):
        canvas, (x0, y0, x1, y1) = scope(scale)
        glyph = (glyphs.SMALL if scale == 1 else glyphs.LARGE)[letter]
        cap = glyphs.CAP_HEIGHT["small" if scale == 1 else "large"]
        gx = x0 + (x1 - x0 + 1 - len(glyph[0])) // 2
        gy = y0 + (y1 - y0 + 1 - cap) // 2
        glyphs.draw(canvas, glyph, gx, gy, P[colour])
        return canvas
    return draw


def wave_points(x_first, x_last, centre, amplitude, period):
    """Integer points of a sine starting upwards at x_first, one per column."""
    return [(x, int(round(centre - amplitude * math.sin(2 * math.pi * (x - x_first) / period))))
            for x in range(x_first, x_last + 1)]


def glow(canvas, box):
    """Lights the screen pixels next to the trace, as the phosphor does; gives
    the thin diagonal strokes of a small sine some weight."""
    x0, y0, x1, y1 = box
    trace = P["e"]
    spots = []
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if canvas.get(x, y) == trace:
                continue
            if any(canvas.get(x + dx, y + dy) == trace
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                   if x0 <= x + dx <= x1 and y0 <= y + dy <= y1):
                spots.append((x, y))
    for x, y in spots:
        canvas.put(x, y, P["E"])


def scope_pulses(scale):
    canvas, _ = scope(scale)
    if scale == 1:
        points = [(1, 10), (3, 10), (3, 4), (6, 4), (6, 10), (9, 10), (9, 4), (12, 4), (12, 10), (14, 10)]
    else:
        points = [(2, 20), (6, 20), (6, 7), (13, 7), (13, 20), (19, 20), (19, 7), (26, 7), (26, 20), (28, 20)]
    canvas.polyline(points, P["e"], brush=scale)
    return canvas


def scope_wave(scale):
    canvas, box = scope(scale)
    if scale == 1:
        canvas.stamp(WAVE_ON_SCOPE_SMALL, P, 1, 3)
        glow(canvas, box)
    else:
        canvas.polyline(wave_points(2, 28, 14, 8.0, 13.5), P["e"], brush=2)
    return canvas


# --- diskettes --------------------------------------------------------------

def diskette_large():
    """30 x 30 diskette at column 1; the white label spans columns 4-27, rows 13-27."""
    c = Canvas(32, 30)
    c.fill_rect(1, 0, 30, 30, P["k"])
    c.fill_rect(2, 1, 28, 28, P["b"])
    c.fill_rect(2, 1, 1, 28, P["l"])                 # lit left edge
    c.fill_rect(3, 28, 27, 1, P["B"])                # shaded bottom edge
    c.fill_rect(29, 2, 1, 27, P["B"])                # shaded right edge
    for i in range(3):                               # cut corner, top right
        for j in range(3 - i):
            c.put(30 - j, i, (0, 0, 0, 0))
        c.put(30 - (2 - i), i, P["k"])
    c.fill_rect(9, 1, 14, 10, P["g"])                # shutter
    c.fill_rect(9, 1, 1, 10, P["h"])
    c.fill_rect(9, 10, 14, 1, P["G"])
    c.fill_rect(22, 1, 1, 10, P["G"])
    c.fill_rect(17, 2, 3, 7, P["d"])                 # window in the shutter
    c.fill_rect(4, 13, 24, 15, P["w"])               # label
    c.fill_rect(4, 13, 24, 1, P["h"])
    return c


def diskette(scale, small_label, large_label_points):
    """A diskette with a trace on its label: the pixel map at 1x, the trace
    drawn as a polyline at 2x."""
    if scale == 1:
        canvas = from_map(DISKETTE_SMALL, P)
        canvas.stamp(small_label, P, 2, 7)
        return canvas
    canvas = diskette_large()
    canvas.polyline(large_label_points, P["k"], brush=2)
    return canvas


def disk_pulses(scale):
    return diskette(scale, PULSES_ON_LABEL_SMALL,
                    [(5, 24), (8, 24), (8, 16), (13, 16), (13, 24), (19, 24), (19, 16),
                     (24, 16), (24, 24), (26, 24)])


def disk_wave(scale):
    return diskette(scale, WAVE_ON_LABEL_SMALL, wave_points(5, 25, 20, 4.0, 10.5))


# --- exit and about ---------------------------------------------------------

def cross(scale):
    if scale == 1:
        return from_map(CROSS_SMALL, P)
    c = Canvas(32, 30)
    c.diagonal_cross(15.5, 14.5, 12.2, 2.9, P["r"])
    lit = [(x, y) for y in range(1, 30) for x in range(32)
           if c.get(x, y)[3] != 0 and c.get(x, y - 1)[3] == 0]
    for x, y in lit:                                 # light from above
        c.put(x, y, P["o"])
    c.outline(P["R"], lambda pixel: pixel[3] != 0, diagonal=True)
    return c


def question(scale):
    c = Canvas(WIDTH * scale, HEIGHT * scale)
    if scale == 1:
        glyphs.draw(c, glyphs.SMALL["?"], 4, 1, P["y"])
        c.outline(P["Y"], lambda pixel: pixel[3] != 0)
    else:
        glyphs.draw(c, glyphs.LARGE["?"], 9, 4, P["y"])
        c.outline(P["Y"], lambda pixel: pixel[3] != 0, diagonal=True)
    return c


BUTTONS = [
    cross,
    disk_pulses,
    disk_wave,
    scope_letter("A", "a"),
    scope_letter("F", "y"),
    scope_letter("P", "c"),
    scope_letter("Q", "w"),
    scope_pulses,
    scope_wave,
    question,
]
