"""The application icon at 16 x 16, drawn by hand on the pixel grid.

icon.svg shrunk that far turns its trace into a green smear, so the smallest
size is drawn here: the same scope (grey case, dark screen) with the same
on-off keyed carrier, bits 1 0 1, one cycle per burst. (32 px comes from
icon_small.svg, the larger sizes from icon.svg.)
"""

from palette import PALETTE as P
from pixelart import Canvas

# Trace on the 12 x 12 screen (columns 2-13, rows 2-13), zero line on row 8:
# a carrier cycle, a pause, a carrier cycle.
TRACE_16 = [
    "............",
    "............",
    "............",
    ".e......e...",
    ".e......e...",
    "e.e....e.e..",
    "e.e.eee..e.e",
    "..e.e....e.e",
    "...e......e.",
    "...e......e.",
    "............",
    "............",
]


def icon16():
    canvas = Canvas(16, 16)
    canvas.fill_rect(0, 0, 16, 16, P["k"])
    canvas.fill_rect(1, 1, 14, 14, P["G"])
    canvas.fill_rect(1, 1, 14, 1, P["g"])            # lit top edge of the case
    canvas.fill_rect(1, 14, 14, 1, P["d"])           # shaded bottom edge
    for x, y in ((0, 0), (15, 0), (0, 15), (15, 15)):
        canvas.put(x, y, (0, 0, 0, 0))
    canvas.fill_rect(2, 2, 12, 12, P["s"])
    canvas.stamp(TRACE_16, P, 2, 2)
    return canvas
