"""Prints the SVG path data of the keyed carriers drawn in icon.svg and
splash.svg, so that the waveforms in those files can be checked or redrawn.

The SVG files are the sources of the pictures; this script is only a helper
for editing them (make_images.sh does not run it). Usage:
    python3 wave_paths.py icon      # ASK burst of the application icon (bits 1 0 1)
    python3 wave_paths.py icon-small  # the same, for icon_small.svg (1 cycle per bit)
    python3 wave_paths.py splash    # pulse train and PSK wave of the splash
"""

import math
import sys


def fmt(value):
    text = "%.2f" % value
    return text.rstrip("0").rstrip(".")


def without_flat_runs(points):
    """Drops the inner points of horizontal runs (the pauses of ASK)."""
    kept = [points[0]]
    for previous, point, following in zip(points, points[1:], points[2:]):
        if not (previous[1] == point[1] == following[1]):
            kept.append(point)
    kept.append(points[-1])
    return kept


def path(points):
    points = without_flat_runs(points)
    first, rest = points[0], points[1:]
    return "M%s,%s " % (fmt(first[0]), fmt(first[1])) + " ".join(
        "%s,%s" % (fmt(x), fmt(y)) for x, y in rest)


def keyed(bits, x0, bit_width, centre, amplitude, cycles_per_bit, scheme, step=1.0):
    """Points of an ASK (on-off) or PSK (0 and pi) keyed sine, one every
    `step` pixels. y grows downwards, as in SVG."""
    points = []
    samples = int(round(len(bits) * bit_width / step))
    for i in range(samples + 1):
        x = i * step
        bit = bits[min(int(x // bit_width), len(bits) - 1)]
        carrier = math.sin(2 * math.pi * cycles_per_bit * x / bit_width)
        if scheme == "ask":
            value = carrier if bit else 0.0
        else:
            value = carrier if bit else -carrier
        points.append((round(x0 + x, 2), round(centre - amplitude * value, 2)))
    return points


def pulses(bits, x0, bit_width, high, low):
    """Corners of the pulse train of the bits (1 high, 0 low)."""
    points = []
    for i, bit in enumerate(bits):
        y = high if bit else low
        points.append((x0 + i * bit_width, y))
        points.append((x0 + (i + 1) * bit_width, y))
    return points


def main():
    which = sys.argv[1] if len(sys.argv) > 1 else "icon"
    if which == "icon-small":
        print(path(keyed([1, 0, 1], 4, 8, 16, 6.5, 1, "ask", step=0.5)))
    elif which == "icon":
        print(path(keyed([1, 0, 1], 44, 56, 128, 56, 2, "ask")))
    else:
        bits = [1, 0, 1, 1, 0]
        print(path(pulses(bits, 30, 64, 136, 158)))
        print(path(keyed(bits, 30, 64, 210, 40, 2, "psk")))


if __name__ == "__main__":
    main()
