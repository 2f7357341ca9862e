#!/usr/bin/python3
"""Turns one bitmap strike of a bitmap-only face (fonts-wine's MS Sans
Serif has no outlines, and browsers draw no bitmap strikes) into an outline
face that draws the same pixels: every run of set pixels in a row becomes
a rectangle, one pixel being 1/EM_PIXELS of the em. Drawn at EM_PIXELS CSS
pixels it gives the strike's own pixels, so the page shows the face the
windows were drawn with.

    bitmap_face.py SOURCE.ttf STRIKE_PPEM EM_PIXELS OUTPUT.ttf
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

UNITS_PER_PIXEL = 100


class Metrics:
    """Small and big glyph metrics alike."""

    def __init__(self, metrics):
        self.height, self.width = metrics.height, metrics.width
        self.BearingX = getattr(metrics, "BearingX", getattr(metrics, "horiBearingX", 0))
        self.BearingY = getattr(metrics, "BearingY", getattr(metrics, "horiBearingY", 0))
        self.Advance = getattr(metrics, "Advance", getattr(metrics, "horiAdvance", 0))


def strike_glyphs(font, ppem):
    """The strike's glyphs: name -> (metrics, rows of pixels)."""
    eblc, ebdt = font["EBLC"], font["EBDT"]
    for index, strike in enumerate(eblc.strikes):
        if strike.bitmapSizeTable.ppemY == ppem:
            break
    else:
        raise SystemExit(f"no strike of {ppem} pixels")
    # Glyphs of formats 5 and 7 keep their metrics in the index.
    shared = {}
    for subtable in strike.indexSubTables:
        metrics = getattr(subtable, "metrics", None)
        for name in subtable.names:
            shared[name] = metrics
    glyphs = {}
    for name, bitmap in ebdt.strikeData[index].items():
        metrics = getattr(bitmap, "metrics", None) or shared.get(name)
        data = bitmap.imageData
        rows = []
        for row in range(metrics.height):
            bits = [(data[(row * metrics.width + column) // 8] >> (7 - (row * metrics.width + column) % 8)) & 1
                    for column in range(metrics.width)]
            rows.append(bits)
        glyphs[name] = (Metrics(metrics), rows)
    return strike.bitmapSizeTable.hori, glyphs


def outline(metrics, rows):
    pen = TTGlyphPen(None)
    for row, bits in enumerate(rows):
        top = (metrics.BearingY - row) * UNITS_PER_PIXEL
        bottom = top - UNITS_PER_PIXEL
        column = 0
        while column < len(bits):
            if not bits[column]:
                column += 1
                continue
            start = column
            while column < len(bits) and bits[column]:
                column += 1
            left = (metrics.BearingX + start) * UNITS_PER_PIXEL
            right = (metrics.BearingX + column) * UNITS_PER_PIXEL
            # Clockwise: an outer contour in TrueType.
            pen.moveTo((left, bottom))
            pen.lineTo((left, top))
            pen.lineTo((right, top))
            pen.lineTo((right, bottom))
            pen.closePath()
    return pen.glyph()


def main():
    source, ppem, em_pixels, output = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    font = TTFont(source)
    lines, glyphs = strike_glyphs(font, ppem)
    order = [name for name in font.getGlyphOrder() if name in glyphs or name == ".notdef"]
    builder = FontBuilder(em_pixels * UNITS_PER_PIXEL, isTTF=True)
    builder.setupGlyphOrder(order)
    cmap = {code: name for code, name in font.getBestCmap().items() if name in glyphs}
    builder.setupCharacterMap(cmap)
    outlines, advances = {}, {}
    for name in order:
        if name in glyphs:
            metrics, rows = glyphs[name]
            outlines[name] = outline(metrics, rows)
            advances[name] = (metrics.Advance * UNITS_PER_PIXEL, metrics.BearingX * UNITS_PER_PIXEL)
        else:
            outlines[name] = TTGlyphPen(None).glyph()
            advances[name] = (0, 0)
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(advances)
    ascent, descent = lines.ascender * UNITS_PER_PIXEL, -lines.descender * UNITS_PER_PIXEL
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    names = font["name"]
    builder.setupNameTable({
        "copyright": names.getDebugName(0) or "",
        "familyName": names.getDebugName(1) or "MS Sans Serif",
        "styleName": "Regular",
        "uniqueFontIdentifier": (names.getDebugName(1) or "MS Sans Serif") + " outlines",
        "fullName": names.getDebugName(1) or "MS Sans Serif",
        "psName": (names.getDebugName(6) or "MSSansSerif").replace(" ", ""),
    })
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                     usWinAscent=ascent, usWinDescent=descent, fsType=0)
    builder.setupPost(underlinePosition=-UNITS_PER_PIXEL, underlineThickness=UNITS_PER_PIXEL)
    builder.save(output)


if __name__ == "__main__":
    main()
