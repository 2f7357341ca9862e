#!/usr/bin/env python3
"""Draws the program's 32 x 32, 16-colour icon: the digits 1 I 1 of the
notation on a golden tile, with the mirror comma below. Writes trisym.png
(indexed colour, 4 bits per pixel) and trisym.ico, and the same drawing at
the other sizes of the desktop's icon themes, and the web page's 192 and
512, as trisym-SIZE.png (true colour with alpha): each pixel the exact area average of the 32 x 32 cells it
covers, so whole multiples stay sharp. For the Windows installer it draws
the same tile on the pictures of its wizard (the welcome and finish pages'
164 x 314 side picture, trisym-wizard.bmp, and the 150 x 57 picture at the
right of every other page's header, trisym-header.bmp; 24-bit BMP, as NSIS
takes them). Everything goes beside this script, or into the folder given.
Usage: make_icon.py [FOLDER]"""
import struct
import sys
import zlib
from pathlib import Path

OUT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent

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
WEB_SIZES = [192, 512]  # the web page's manifest and touch icons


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
    (OUT / "trisym.png").write_bytes(png)
    # The same image as a Windows icon (an ICO file may hold a PNG).
    ico = struct.pack("<HHH", 0, 1, 1)
    ico += struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(png), 6 + 16)
    (OUT / "trisym.ico").write_bytes(ico + png)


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
    for size in SIZES + WEB_SIZES:
        (OUT / f"trisym-{size}.png").write_bytes(rgba_png(size))


def bmp(rows):
    """A 24-bit BMP of RGB rows (top first): bottom-up, each row padded to
    four bytes."""
    height, width = len(rows), len(rows[0]) // 3
    pad = (4 - width * 3 % 4) % 4
    pixels = b"".join(
        bytes(c for x in range(width) for c in reversed(row[3 * x:3 * x + 3])) + b"\0" * pad
        for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) + header + pixels


def blend(top, bottom, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(top, bottom))


def canvas(width, height, colour_at):
    """RGB rows filled by colour_at(x, y)."""
    return [bytearray(c for x in range(width) for c in colour_at(x, y)) for y in range(height)]


def put(rows, left, top, drawing):
    """Lays RGBA rows over the canvas at (left, top), alpha-blended."""
    for y, row in enumerate(drawing):
        target = rows[top + y]
        for x in range(len(row) // 4):
            r, g, b, a = row[4 * x:4 * x + 4]
            at = 3 * (left + x)
            under = target[at:at + 3]
            target[at:at + 3] = bytes(blend(under, (r, g, b), a / 255))


def sharp(scale):
    """RGBA rows of the 32 x 32 drawing with each cell a scale x scale block."""
    rows = []
    for art_row in ART:
        row = bytearray()
        for c in art_row:
            index = INDEX[c]
            row += bytes(PALETTE[index]) + bytes([0 if index == TRANSPARENT else 255])
        rows += [bytes(b for x in range(32) for b in row[4 * x:4 * x + 4] * scale)] * scale
    return rows


def glyph(rows, columns, mark):
    """The cells of the drawing marked `mark` in a block of it, as booleans."""
    return [[ART[row][column] == mark for column in columns] for row in rows]


# The digits as the tile draws them, and its comma.
ONE = glyph(range(5, 19), range(2, 9), "N")
EYE = glyph(range(5, 19), range(13, 19), "M")
COMMA = glyph(range(21, 25), range(15, 17), "N")


def put_line(rows, left, top, scale, marks):
    """Draws glyphs side by side, a cell apart, each (glyph, colour, drop)
    with `drop` cells below the line's top."""
    for cells, colour, drop in marks:
        for y, line in enumerate(cells):
            for x, on in enumerate(line):
                if on:
                    for dy in range(scale):
                        at = 3 * (left + x * scale)
                        rows[top + (y + drop) * scale + dy][at:at + 3 * scale] = bytes(PALETTE[colour]) * scale
        left += (len(cells[0]) + 1) * scale


def main_installer():
    # The side picture: the program's form colour fading into its prompt
    # panel's, the tile four times over near the top, a gold rule below it
    # and under that five in the notation, 1I1,I1, in the tile's digits.
    width, height = 164, 314
    side = canvas(width, height, lambda x, y: blend(PALETTE[FORM], PALETTE[PROMPT], y / (height - 1)))
    put(side, (width - 128) // 2, 40, sharp(4))
    for y in (200, 201):
        side[y][3 * 18:3 * (width - 18)] = bytes(PALETTE[GOLD]) * (width - 36)
    for y in (202,):
        side[y][3 * 18:3 * (width - 18)] = bytes(PALETTE[DARK_GOLD]) * (width - 36)
    five = [(ONE, NAVY, 0), (EYE, MAROON, 0), (ONE, NAVY, 0), (COMMA, NAVY, 12), (EYE, MAROON, 0), (ONE, NAVY, 0)]
    cells = sum(len(cells[0]) + 1 for cells, _, _ in five) - 1
    put_line(side, (width - 2 * cells) // 2, 222, 2, five)
    (OUT / "trisym-wizard.bmp").write_bytes(bmp(side))
    # The header picture: the 48-pixel tile at the right, on the header's
    # white.
    width, height = 150, 57
    header = canvas(width, height, lambda x, y: PALETTE[WHITE])
    put(header, width - 48 - 6, (height - 48) // 2, resampled(48))
    (OUT / "trisym-header.bmp").write_bytes(bmp(header))


if __name__ == "__main__":
    main()
    main_sizes()
    main_installer()
