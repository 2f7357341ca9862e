#!/usr/bin/env python3
"""Draws the program's 32 x 32, 16-colour icon: the digits 1 I 1 of the
notation on a golden tile, with the mirror comma below. Writes trisym.png
(indexed colour, 4 bits per pixel) and trisym.ico beside this script."""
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


if __name__ == "__main__":
    main()
