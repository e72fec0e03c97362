"""Tiny RGBA canvas for the toolbar and small-icon pixel art, with a PNG writer.

Only the standard library is used, so the images can be regenerated on any
machine with Python 3. Coordinates are pixels, (0, 0) is the top-left corner,
x grows to the right and y downwards. Every drawing call clips to the canvas.

Pixel maps are lists of equal-length strings, one character per pixel; the
character is looked up in a palette (a dict from character to RGBA tuple).
A character missing from the palette, and '.', leave the pixel untouched.
"""

import math
import struct
import zlib

TRANSPARENT = (0, 0, 0, 0)


def rgb(hex_colour, alpha=255):
    """'#rrggbb' -> (r, g, b, alpha)."""
    value = hex_colour.lstrip("#")
    return (int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16), alpha)


class Canvas:
    """A width x height RGBA image, initially fully transparent."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [TRANSPARENT] * (width * height)

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def fill_rect(self, x, y, w, h, colour):
        for row in range(y, y + h):
            for col in range(x, x + w):
                self.put(col, row, colour)

    def stamp(self, rows, palette, x=0, y=0):
        """Draws a pixel map with its top-left corner at (x, y)."""
        width = len(rows[0])
        for dy, line in enumerate(rows):
            if len(line) != width:
                raise ValueError("pixel map row %d is %d wide, expected %d: %r"
                                 % (dy, len(line), width, line))
            for dx, char in enumerate(line):
                if char != "." and char in palette:
                    self.put(x + dx, y + dy, palette[char])

    def diagonal_cross(self, cx, cy, half_length, half_width, colour):
        """Paints the pixels whose centre lies on either of the two bars of an
        X centred on (cx, cy): each bar half_length from the centre along its
        diagonal and half_width across it."""
        for y in range(self.height):
            for x in range(self.width):
                px, py = x - cx, y - cy
                for ux, uy in ((1, 1), (1, -1)):
                    along = (px * ux + py * uy) / math.sqrt(2)
                    across = (px * uy - py * ux) / math.sqrt(2)
                    if abs(along) <= half_length and abs(across) <= half_width:
                        self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, brush=1):
        """Bresenham line; each point paints a brush x brush square whose
        top-left corner is the point."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.fill_rect(x0, y0, brush, brush, colour)
            if x0 == x1 and y0 == y1:
                return
            twice = 2 * err
            if twice >= dy:
                err += dy
                x0 += sx
            if twice <= dx:
                err += dx
                y0 += sy

    def polyline(self, points, colour, brush=1):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, colour, brush)

    def outline(self, colour, inside, diagonal=False):
        """Paints `colour` on every transparent pixel that touches a pixel for
        which inside(rgba) is true (4-neighbours, or 8 with diagonal)."""
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        targets = []
        for y in range(self.height):
            for x in range(self.width):
                if self.get(x, y)[3] != 0:
                    continue
                for sx, sy in steps:
                    nx, ny = x + sx, y + sy
                    if 0 <= nx < self.width and 0 <= ny < self.height and inside(self.get(nx, ny)):
                        targets.append((x, y))
                        break
        for x, y in targets:
            self.put(x, y, colour)

    def paste(self, other, x, y):
        """Copies another canvas (all its pixels, transparent ones too) at (x, y)."""
        for row in range(other.height):
            for col in range(other.width):
                self.put(x + col, y + row, other.get(col, row))

    def overlay(self, other, x, y):
        """Draws another canvas at (x, y), skipping its transparent pixels."""
        for row in range(other.height):
            for col in range(other.width):
                pixel = other.get(col, row)
                if pixel[3] != 0:
                    self.put(x + col, y + row, pixel)


def from_map(rows, palette):
    """A canvas exactly the size of the pixel map."""
    canvas = Canvas(len(rows[0]), len(rows))
    canvas.stamp(rows, palette)
    return canvas


def strip(images):
    """Puts images of the same height side by side, left to right."""
    height = images[0].height
    for image in images:
        if image.height != height:
            raise ValueError("all images of a strip must have the same height")
    result = Canvas(sum(image.width for image in images), height)
    x = 0
    for image in images:
        result.paste(image, x, 0)
        x += image.width
    return result


def write_png(canvas, path):
    """Writes an 8-bit RGBA, non-interlaced PNG with no ancillary chunks,
    so the same picture always gives the same bytes."""
    raw = bytearray()
    for row in range(canvas.height):
        raw.append(0)  # filter type None
        for col in range(canvas.width):
            raw.extend(canvas.get(col, row))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))
