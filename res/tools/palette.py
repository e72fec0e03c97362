"""Colours shared by all pixel-art images (toolbar strips and the 16 px icon).

One character per colour, so pixel maps stay readable as text. The toolbar is
light grey; every shape therefore has a dark outline ('k', or a darker shade of
its own colour) so it reads on light and dark toolbars alike. '.' is
transparent.
"""

from pixelart import rgb

PALETTE = {
    # neutrals
    "k": rgb("#1e1e1e"),   # outline
    "d": rgb("#4b4f55"),   # dark grey: scope bezel, printer shadow
    "G": rgb("#80858c"),   # mid grey
    "g": rgb("#b9bdc2"),   # light grey: metal, printer body
    "h": rgb("#e4e6e8"),   # highlight grey
    "w": rgb("#ffffff"),   # white: paper, labels, the Q
    # red: exit, the A
    "R": rgb("#8e1212"),
    "r": rgb("#dc2b2b"),
    "o": rgb("#ff7b6b"),   # red highlight
    "a": rgb("#ff4a3d"),   # red letter on the dark screen (brighter than 'r')
    # yellow: the F, the question mark
    "Y": rgb("#8a5a00"),
    "y": rgb("#ffd21f"),
    "u": rgb("#fff1a0"),   # yellow highlight
    "q": rgb("#d9a100"),   # yellow in shade
    # cyan: the P
    "c": rgb("#38e8f5"),
    # blue: diskette body, gear
    "B": rgb("#17305e"),
    "b": rgb("#2f62b8"),
    "l": rgb("#7fa9e9"),
    # scope screen
    "s": rgb("#0a1a12"),   # screen
    "n": rgb("#2b5a40"),   # graticule (dotted, 2x)
    "N": rgb("#21442f"),   # graticule (solid, 1x)
    "e": rgb("#62ff7e"),   # trace
    "E": rgb("#1f6b35"),   # phosphor glow next to the trace
    # label traces on the diskettes
    "t": rgb("#c01818"),   # pulse train (red ink)
    "v": rgb("#1c4fb0"),   # modulated wave (blue ink)
}
