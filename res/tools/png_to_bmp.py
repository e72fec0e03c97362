"""Converts an 8-bit RGB or RGBA PNG (as rsvg-convert writes them) into an
uncompressed 24-bit BMP with the same pixels, alpha dropped.

The splash is stored this way: the program shows it before anything else,
and reading an uncompressed bitmap takes about a quarter of the time that
inflating and unfiltering the PNG does.

Usage: python3 png_to_bmp.py INPUT.png OUTPUT.bmp
"""

import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PIXELS_PER_METRE = 3780  # 96 dots per inch, as Qt writes


def read_chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise SystemExit("png_to_bmp: not a PNG file")
    pos = len(PNG_SIGNATURE)
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, channels):
    """The PNG's rows of bytes, each row's filter undone."""
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            upper_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                row[x] = (row[x] + paeth(left, up, upper_left)) & 0xFF
            elif kind != 0:
                raise SystemExit("png_to_bmp: unknown filter %d" % kind)
        rows.append(bytes(row))
        previous = row
    return rows


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    compressed = b""
    for kind, body in read_chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                raise SystemExit("png_to_bmp: only 8-bit RGB or RGBA, non-interlaced PNGs")
        elif kind == b"IDAT":
            compressed += body
    channels = 3 if colour == 2 else 4
    return width, height, channels, unfilter(zlib.decompress(compressed), width, height, channels)


def write_bmp(path, width, height, channels, rows):
    padding = b"\0" * ((4 - width * 3 % 4) % 4)
    body = bytearray()
    for row in reversed(rows):  # a BMP stores its rows bottom-up
        for x in range(0, width * channels, channels):
            r, g, b = row[x:x + 3]
            body += bytes((b, g, r))
        body += padding
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(body), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body),
                              PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)
    with open(path, "wb") as f:
        f.write(file_header + info_header + body)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    write_bmp(sys.argv[2], *read_png(sys.argv[1]))


if __name__ == "__main__":
    main()
