#!/usr/bin/python3
"""Draws the curtain view's pictures as PNG files at their fixed pixel sizes.

Usage: make_view_pictures.py OUTPUT_DIR

Bar caps (15x5), bodies (15x42) and heads (15x65) of the transmitter and the
receiver, the section marker (36x2) and the grey, green and red status lamps
(15x15). Pixels in magenta (255, 0, 255) are the key colour: left transparent
where a picture is drawn keyed. Only the standard library is used.
"""
import os
import sys
from png_file import write_png

KEY = (255, 0, 255)

# The bar's cross-section, left to right, for the transmitter; the receiver is
# its mirror image (the lens window faces the beams on both bars).
HOUSING = [
    (58, 60, 66), (150, 154, 162), (206, 209, 215), (226, 228, 232), (214, 217, 222),
    (198, 201, 207), (184, 187, 194), (168, 172, 180), (146, 150, 158), (70, 72, 78),
    (34, 36, 40), (26, 27, 31), (22, 23, 27), (26, 27, 31), (44, 46, 52),
]
LENS_COLUMNS = (11, 12, 13)
LENS_PITCH = 7  # one lens per beam of the six-beam family, a fine row for the other
TX_LENS = [(120, 24, 22), (214, 64, 48), (120, 24, 22)]
RX_LENS = [(24, 44, 92), (78, 128, 206), (24, 44, 92)]
END_CAP = (64, 66, 72)
END_CAP_LIGHT = (96, 98, 106)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def mirrored(rows):
    return [list(reversed(row)) for row in rows]


def bar_rows(height, lens):
    """Housing with the lens window; one lens every LENS_PITCH rows, 3 rows tall."""
    rows = []
    for y in range(height):
        row = list(HOUSING)
        phase = y % LENS_PITCH
        if phase < 3:
            for x in LENS_COLUMNS:
                row[x] = lens[phase] if x == 12 else mix(lens[phase], HOUSING[x], 0.45)
        if y == 0:  # the joint between two segments
            row = [mix(px, (0, 0, 0), 0.25) if x < 10 else px for x, px in enumerate(row)]
        rows.append(row)
    return rows


def cap_rows():
    rows = []
    for y in range(5):
        shade = mix(END_CAP_LIGHT, END_CAP, y / 4)
        row = [shade] * 15
        row[0] = row[14] = mix(shade, (0, 0, 0), 0.35)
        rows.append(row)
    for x, y in ((0, 0), (1, 0), (0, 1), (14, 0), (13, 0), (14, 1)):
        rows[y][x] = KEY
    return rows


def head_rows(lens, led):
    rows = bar_rows(42, lens)
    for y in range(42, 65):
        if y < 44:
            row = [(30, 31, 35)] * 15
        elif y < 57:
            shade = mix(END_CAP_LIGHT, END_CAP, (y - 44) / 12)
            row = [shade] * 15
            row[0] = row[14] = mix(shade, (0, 0, 0), 0.35)
            if y in (48, 49):
                row[3] = row[4] = led
        else:
            # cable gland: a narrow nickel-plated nut under the end cap
            row = [KEY] * 15
            nickel = [(110, 112, 118), (176, 178, 184), (214, 216, 220), (196, 198, 204),
                      (160, 162, 170), (130, 132, 140), (92, 94, 100)]
            inset = 1 if y >= 63 else 0
            for i, c in enumerate(nickel):
                x = 4 + i
                if inset and (i == 0 or i == len(nickel) - 1):
                    continue
                row[x] = c if y % 3 else mix(c, (0, 0, 0), 0.2)
        rows.append(row)
    for x, y in ((0, 56), (14, 56)):
        rows[y][x] = KEY
    return rows


def marker_rows():
    dark, light = (98, 56, 22), (206, 150, 92)
    rows = []
    for y in range(2):
        row = []
        for x in range(36):
            t = 1.0 - abs(x - 17.5) / 17.5  # light in the middle, dark at the ends
            c = mix(dark, light, t)
            row.append(c if y == 0 else mix(c, (0, 0, 0), 0.18))
        rows.append(row)
    return rows


def lamp_rows(base):
    """A round lamp with a dark bezel and a highlight up and to the left."""
    rows = []
    cx = cy = 7.0
    for y in range(15):
        row = []
        for x in range(15):
            inside = 0
            for sy in range(4):
                for sx in range(4):
                    dx = x + (sx + 0.5) / 4 - (cx + 0.5)
                    dy = y + (sy + 0.5) / 4 - (cy + 0.5)
                    inside += dx * dx + dy * dy <= 7.5 * 7.5
            if inside < 8:
                row.append(KEY)
                continue
            dx, dy = x - cx, y - cy
            r = (dx * dx + dy * dy) ** 0.5
            if r > 5.8:
                row.append((52, 54, 58))
                continue
            hx, hy = dx + 2.2, dy + 2.2
            glow = max(0.0, 1.0 - (hx * hx + hy * hy) ** 0.5 / 4.0)
            c = mix(mix(base, (0, 0, 0), 0.45), base, 1.0 - r / 6.0)
            row.append(mix(c, (255, 255, 255), 0.75 * glow))
        rows.append(row)
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pictures = {
        "tx_cap": cap_rows(),
        "rx_cap": cap_rows(),
        "tx_body": bar_rows(42, TX_LENS),
        "rx_body": mirrored(bar_rows(42, RX_LENS)),
        "tx_head": head_rows(TX_LENS, (60, 210, 60)),
        "rx_head": mirrored(head_rows(RX_LENS, (240, 170, 30))),
        "marker": marker_rows(),
        "lamp_grey": lamp_rows((150, 150, 150)),
        "lamp_green": lamp_rows((20, 200, 40)),
        "lamp_red": lamp_rows((225, 20, 20)),
    }
    for name, rows in pictures.items():
        write_png(os.path.join(out, name + ".png"), rows)


if __name__ == "__main__":
    main()
