#!/usr/bin/python3
"""Builds the seven-segment digit font of the curtain view's displays.

Usage: make_digit_font.py SEGMENTS.json OUTPUT.ttf

The glyphs come from the segment table: each glyph lists which of the seven
segments (a top, b upper right, c lower right, d bottom, e lower left,
f upper left, g middle) it lights. Needs python3-fonttools.
"""
import json
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def segment_polygons(design):
    box = design["box"]
    x0, x1, y0, y1 = box["left"], box["right"], box["bottom"], box["top"]
    h = design["thickness"] // 2
    g = design["gap"]
    ym = (y0 + y1) // 2

    def horizontal(yc):
        # Clockwise in y-up coordinates: left tip, along the top, right tip, back along the bottom.
        return [(x0 + h + g, yc), (x0 + 2 * h + g, yc + h), (x1 - 2 * h - g, yc + h),
                (x1 - h - g, yc), (x1 - 2 * h - g, yc - h), (x0 + 2 * h + g, yc - h)]

    def vertical(xc, ya, yb):
        # Clockwise: bottom tip, up the left side, top tip, down the right side.
        return [(xc, ya + g), (xc - h, ya + h + g), (xc - h, yb - h - g),
                (xc, yb - g), (xc + h, yb - h - g), (xc + h, ya + h + g)]

    left, right = x0 + h, x1 - h
    bottom, top = y0 + h, y1 - h
    return {
        "a": horizontal(top),
        "b": vertical(right, ym, top),
        "c": vertical(right, bottom, ym),
        "d": horizontal(bottom),
        "e": vertical(left, bottom, ym),
        "f": vertical(left, ym, top),
        "g": horizontal(ym),
    }


GLYPH_NAMES = {"-": "hyphen", " ": "space"}


def glyph_name(ch):
    if ch.isdigit():
        return ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
                "nine"][int(ch)]
    return GLYPH_NAMES[ch]


def draw(polygons):
    pen = TTGlyphPen(None)
    for poly in polygons:
        pen.moveTo(poly[0])
        for point in poly[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        design = json.load(f)
    segments = segment_polygons(design)
    advance = design["advance"]

    order = [".notdef"]
    glyphs = {".notdef": draw([])}
    cmap = {}
    metrics = {".notdef": (advance, 0)}
    for ch, lit in design["glyphs"].items():
        name = glyph_name(ch)
        order.append(name)
        polygons = [segments[s] for s in lit]
        glyphs[name] = draw(polygons)
        cmap[ord(ch)] = name
        # The bearing must be where the outline starts, or the glyph moves in its cell.
        metrics[name] = (advance, min((x for poly in polygons for x, _ in poly), default=0))

    family = design["family"]
    fb = FontBuilder(design["unitsPerEm"], isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    ascent, descent = design["ascent"], design["descent"]
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                usWinAscent=ascent, usWinDescent=descent, achVendID="QX4 ")
    fb.setupPost()
    fb.save(sys.argv[2])


if __name__ == "__main__":
    main()
