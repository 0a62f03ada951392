#!/usr/bin/python3
"""Draws the custom controls' pictures as PNG files at their fixed pixel sizes.

Usage: make_control_pictures.py OUTPUT_DIR

OUTPUT_DIR/frame/: the skinned frame's header left piece (10x85), header tile
(40x85), banner (330x85), the caption buttons (113x28: minimize, maximize and
close in thirds) plain and with each third lit, and the footer's left piece,
tile and right piece (4x26, 40x26, 4x26).
OUTPUT_DIR/icons/: the 32x32 icons with transparency: 128 the curtain (the
program's icon), 152 the remote programming page's tab, 154 the stop sign in
the curtain. Only the standard library is used.
"""
import math
import os
import sys
from png_file import write_png

HEADER_TOP = (44, 70, 122)
HEADER_BOTTOM = (16, 28, 58)
HEADER_RULE = (112, 146, 206)
FOOTER_TOP = (58, 78, 118)
FOOTER_BOTTOM = (30, 42, 70)
BEAM = (255, 96, 80)
BAR_LIGHT = (214, 217, 222)
BAR_DARK = (70, 72, 78)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def gradient_rows(width, height, top, bottom, rule=None):
    rows = []
    for y in range(height):
        colour = mix(top, bottom, y / max(1, height - 1))
        if rule is not None and y == height - 2:
            colour = rule
        rows.append([colour] * width)
    return rows


def header_left():
    rows = gradient_rows(10, 85, HEADER_TOP, HEADER_BOTTOM, HEADER_RULE)
    for y in range(85):
        rows[y][0] = mix(rows[y][0], (0, 0, 0), 0.5)
        rows[y][1] = mix(rows[y][1], (255, 255, 255), 0.15)
    return rows


def banner():
    """The header's right end: both bars of a curtain with its beams."""
    width, height = 330, 85
    rows = gradient_rows(width, height, HEADER_TOP, HEADER_BOTTOM, HEADER_RULE)
    tx, rx = 150, 300  # left edges of the two bars, 8 pixels wide
    for y in range(34, 80):
        for x in range(width):
            if tx <= x < tx + 8 or rx <= x < rx + 8:
                edge = min(x - tx, x - rx if x >= rx else 99)
                rows[y][x] = mix(BAR_LIGHT, BAR_DARK, abs(edge - 3) / 5)
        if y % 4 == 0 and 38 <= y <= 76:
            broken = 54 <= y <= 64  # an object interrupts some beams
            for x in range(tx + 8, rx):
                if broken and 200 <= x:
                    continue
                fade = (x - tx) / (rx - tx)
                rows[y][x] = mix(BEAM, rows[y][x], 0.15 + 0.4 * fade)
    # The banner melts into the tile on its left.
    for y in range(height - 2):
        for x in range(40):
            rows[y][x] = mix(rows[y][40], rows[y][x], x / 40)
    return rows


def caption_buttons(lit):
    """Three 37- or 38-pixel thirds: minimize, maximize, close; `lit` 0 none, 1-3."""
    width, height = 113, 28
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            third = min(2, x * 3 // width)
            base = (70, 98, 156) if third < 2 else (150, 62, 56)
            if lit == third + 1:
                base = (110, 146, 214) if third < 2 else (222, 84, 70)
            colour = mix(base, mix(base, (0, 0, 0), 0.35), y / (height - 1))
            left = third * width // 3
            if x == left or y == 0:
                colour = mix(colour, (255, 255, 255), 0.35)
            if x == (third + 1) * width // 3 - 1 or y == height - 1:
                colour = mix(colour, (0, 0, 0), 0.5)
            row.append(colour)
        rows.append(row)
    white = (255, 255, 255)
    for third in range(3):
        cx = third * width // 3 + width // 6
        cy = height // 2
        for d in range(-5, 6):
            if third == 0:
                for t in (0, 1):
                    rows[cy + 4 + t][cx + d] = white
            elif third == 1:
                rows[cy - 5][cx + d] = rows[cy - 4][cx + d] = white
                rows[cy + 5][cx + d] = white
                rows[cy + d][cx - 5] = rows[cy + d][cx + 5] = white
            else:
                for t in (0, 1):
                    rows[cy + d][cx + d + t - 0] = white
                    rows[cy + d][cx - d + t - 1] = white
    return rows


def footer(width, shade_left=False, shade_right=False):
    rows = gradient_rows(width, 26, FOOTER_TOP, FOOTER_BOTTOM)
    for y in range(26):
        if y == 0:
            rows[y] = [HEADER_RULE] * width
        if shade_left:
            rows[y][0] = mix(rows[y][0], (0, 0, 0), 0.5)
        if shade_right:
            rows[y][width - 1] = mix(rows[y][width - 1], (0, 0, 0), 0.5)
    return rows


def blank_icon():
    return [[(0, 0, 0, 0)] * 32 for _ in range(32)]


def curtain_icon(rows, broken=()):
    for y in range(2, 30):
        for x in list(range(3, 8)) + list(range(24, 29)):
            edge = x - 3 if x < 8 else x - 24
            rows[y][x] = mix(BAR_LIGHT, BAR_DARK, abs(edge - 1) / 3) + (255,)
    for y in range(5, 28, 3):
        for x in range(8, 24):
            if y in broken:
                continue
            rows[y][x] = BEAM + (255,)
    return rows


def stop_icon():
    rows = curtain_icon(blank_icon())
    cx, cy, r = 15.5, 15.5, 9.5
    for y in range(32):
        for x in range(32):
            dx, dy = abs(x - cx), abs(y - cy)
            # An octagon: inside both the square and the square turned by 45 degrees.
            if max(dx, dy) <= r and dx + dy <= r * 1.41:
                inner = max(dx, dy) <= r - 1.5 and dx + dy <= (r - 1.5) * 1.41
                rows[y][x] = ((200, 24, 24, 255) if inner else (255, 255, 255, 255))
    for y in range(14, 18):  # the white bar of the sign
        for x in range(10, 22):
            rows[y][x] = (255, 255, 255, 255)
    return rows


def remote_icon():
    """The curtain with a wrench across it: its settings."""
    rows = curtain_icon(blank_icon())
    for t in range(4, 28):
        for w in (-1, 0, 1):
            x, y = t, 31 - t + w
            if 0 <= y < 32:
                rows[y][x] = (60, 64, 72, 255)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 24, y - 7)
            if 3 <= d <= 6 and not (x < 26 and y < 5):
                rows[y][x] = (60, 64, 72, 255)
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    frame = os.path.join(out, "frame")
    icons = os.path.join(out, "icons")
    os.makedirs(frame, exist_ok=True)
    os.makedirs(icons, exist_ok=True)
    pictures = {
        "header_left": header_left(),
        "header_tile": gradient_rows(40, 85, HEADER_TOP, HEADER_BOTTOM, HEADER_RULE),
        "header_banner": banner(),
        "caption": caption_buttons(0),
        "caption_min": caption_buttons(1),
        "caption_max": caption_buttons(2),
        "caption_close": caption_buttons(3),
        "footer_left": footer(4, shade_left=True),
        "footer_tile": footer(40),
        "footer_right": footer(4, shade_right=True),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(frame, name + ".png"), rows)
    write_png(os.path.join(icons, "128.png"), curtain_icon(blank_icon()), alpha=True)
    write_png(os.path.join(icons, "152.png"), remote_icon(), alpha=True)
    write_png(os.path.join(icons, "154.png"), stop_icon(), alpha=True)


if __name__ == "__main__":
    main()
