#!/usr/bin/env python3
"""Draws the boards of some levels of a level database into one PNG sheet, to check layouts by eye.

Usage: python3 tools/levelgen/preview.py DATABASE.json OUT.png [FIRST [COUNT]]
Standard library only. Cards are drawn back to front; a darker edge marks each card, the colour its kind.
"""

import json
import math
import struct
import sys
import zlib

PPU = 24  # pixels per world unit
BOX = (-4.95, 4.95, -2.1, 3.1)  # the board area the table camera frames, and a margin
AREA = (-4.65, 4.65, -1.8, 2.8)
COLOURS = {
    "RankCardModel": (245, 242, 232), "RankShiftRankCardModel": (180, 220, 250), "MegaCardModel": (250, 210, 150),
    "SuitCardModel": (200, 240, 190), "ColorCardModel": (240, 180, 200), "WildCardModel": (200, 170, 250),
    "ExtraCardModel": (250, 250, 120), "KeyCardModel": (255, 200, 60), "LockCardModel": (150, 150, 160),
}


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw_level(level, img, ox, oy, w, h):
    for y in range(h):
        for x in range(w):
            img[oy + y][(ox + x) * 3:(ox + x) * 3 + 3] = [40, 90, 60]
    # visible board area outline
    for i, record in enumerate(level["m_BoardCards"]):
        cx, cy = record["m_Position"]["x"], record["m_Position"]["y"]
        a = math.radians(record["m_Angle"])
        c, s = math.cos(a), math.sin(a)
        col = COLOURS.get(record["type"], (255, 0, 255))
        if 1 in record["m_Behaviours"]:
            col = tuple(min(255, v + 0) for v in col)
        edge = tuple(v // 2 for v in col)
        r = 0.95
        for py in range(h):
            wy = BOX[3] - (py + 0.5) / PPU
            if abs(wy - cy) > r:
                continue
            for px in range(w):
                wx = BOX[0] + (px + 0.5) / PPU
                dx, dy = wx - cx, wy - cy
                lx, ly = dx * c + dy * s, -dx * s + dy * c
                if abs(lx) <= 0.5 and abs(ly) <= 0.775:
                    border = abs(lx) > 0.46 or abs(ly) > 0.735
                    back = 2 in record["m_Behaviours"] and abs(ly) < 0.05
                    img[oy + py][(ox + px) * 3:(ox + px) * 3 + 3] = list(edge if border or back else col)
    for px in range(w):
        for wy in AREA[2:]:
            py = int((BOX[3] - wy) * PPU)
            if 0 <= py < h:
                img[oy + py][(ox + px) * 3:(ox + px) * 3 + 3] = [255, 80, 80]
    for py in range(h):
        for wx in AREA[:2]:
            px = int((wx - BOX[0]) * PPU)
            if 0 <= px < w:
                img[oy + py][(ox + px) * 3:(ox + px) * 3 + 3] = [255, 80, 80]


def main():
    db = json.load(open(sys.argv[1]))
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 12
    levels = db["Levels"][first:first + count]
    w, h = int((BOX[1] - BOX[0]) * PPU), int((BOX[3] - BOX[2]) * PPU)
    cols = 4
    rows_n = (len(levels) + cols - 1) // cols
    img = [[20] * (w * cols * 3 + 3 * cols) for _ in range(h * rows_n + rows_n)]
    for i, level in enumerate(levels):
        draw_level(level, img, (i % cols) * (w + 1), (i // cols) * (h + 1), w, h)
    with open(sys.argv[2], "wb") as f:
        f.write(png(w * cols + cols, h * rows_n + rows_n, img))


if __name__ == "__main__":
    main()
