#!/usr/bin/env python3
"""Draws the program's 32 x 32, 16-colour icon: the digits 1 I 1 of the
notation on a golden tile, with the mirror comma below. Writes trisym.png
(indexed colour, 4 bits per pixel) and trisym.ico beside this script, and
the same drawing at the other sizes of the desktop's icon themes as
trisym-SIZE.png (true colour with alpha): each pixel the exact area average
of the 32 x 32 cells it covers, so whole multiples stay sharp."""
import struct
import zlib
from pathlib import Path

PALETTE = [
    (0, 0, 0), (0, 0, 128), (150, 154, 175), (203, 205, 216),
    (255, 255, 255), (212, 175, 55), (160, 120, 20), (128, 0, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (255, 0, 0),
    (255, 255, 0), (0, 128, 0), (0, 128, 128), (128, 0, 128),
]
NAVY, FORM, PROMPT, WHITE, GOLD, DARK_GOLD, MAROON = 1, 2, 3, 4, 5, 6, 7

ART = [
    "................................",
    "..GGGGGGGGGGGGGGGGGGGGGGGGGGGG..",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGGGGNNGGGGGMMMMMMGGGGGGNNGGGGd",
    ".GGGGNNNGGGGGMMMMMMGGGGGNNNGGGGd",
    ".GGGNNNNGGGGGGGMMGGGGGGNNNNGGGGd",
    ".GGNNGNNGGGGGGGMMGGGGGNNGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGGNNGGGGGGGMMGGGGGGGGNNGGGGd",
    ".GGGGNNNNGGGGMMMMMMGGGGGNNNNGGGd",
    ".GGGGNNNNGGGGMMMMMMGGGGGNNNNGGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGPPPPPPPPPPPPNNPPPPPPPPPPPPPGd",
    ".GGPPPPPPPPPPPPNNPPPPPPPPPPPPPGd",
    ".GGPPPPPPPPPPPPPNPPPPPPPPPPPPPGd",
    ".GGPPPPPPPPPPPPNPPPPPPPPPPPPPPGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGWWWWWWWWWWWWWWWWWWWWWWWWWWGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    ".GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGd",
    "..dddddddddddddddddddddddddddd..",
    "................................",
]
INDEX = {".": 2, "G": GOLD, "d": DARK_GOLD, "N": NAVY, "M": MAROON, "P": PROMPT, "W": WHITE}
TRANSPARENT = 2  # palette index of the corners
SIZES = [16, 48, 64, 128]  # beside the 32 x 32 original


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    assert len(ART) == 32 and all(len(row) == 32 for row in ART)
    raw = bytearray()
    for row in ART:
        raw.append(0)  # no filter
        pixels = [INDEX[c] for c in row]
        for i in range(0, 32, 2):
            raw.append(pixels[i] << 4 | pixels[i + 1])
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", bytes(c for rgb in PALETTE for c in rgb))
    png += chunk(b"tRNS", bytes([255, 255, 0] + [255] * 13))  # the corners see through
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    (Path(__file__).with_name("trisym.png")).write_bytes(png)
    # The same image as a Windows icon (an ICO file may hold a PNG).
    ico = struct.pack("<HHH", 0, 1, 1)
    ico += struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(png), 6 + 16)
    (Path(__file__).with_name("trisym.ico")).write_bytes(ico + png)


def coverage(start, end):
    """The 32-grid cells that [start, end) covers, with the share of each."""
    cells = []
    cell = int(start)
    while cell < end:
        share = min(end, cell + 1) - max(start, cell)
        if share > 0:
            cells.append((cell, share))
        cell += 1
    return cells


def resampled(size):
    """RGBA rows of the drawing at size x size, alpha-weighted area averages."""
    step = 32 / size
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            red = green = blue = alpha = area = 0.0
            for cy, wy in coverage(y * step, (y + 1) * step):
                for cx, wx in coverage(x * step, (x + 1) * step):
                    index = INDEX[ART[cy][cx]]
                    weight = wx * wy
                    opaque = 0.0 if index == TRANSPARENT else 1.0
                    r, g, b = PALETTE[index]
                    red += r * weight * opaque
                    green += g * weight * opaque
                    blue += b * weight * opaque
                    alpha += weight * opaque
                    area += weight
            if alpha > 0:
                row += bytes([round(red / alpha), round(green / alpha), round(blue / alpha)])
            else:
                row += bytes([0, 0, 0])
            row.append(round(255 * alpha / area))
        rows.append(bytes(row))
    return rows


def rgba_png(size):
    raw = b"".join(b"\x00" + row for row in resampled(size))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    return png


def main_sizes():
    for size in SIZES:
        (Path(__file__).with_name(f"trisym-{size}.png")).write_bytes(rgba_png(size))


if __name__ == "__main__":
    main()
    main_sizes()
