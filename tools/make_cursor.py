#!/usr/bin/env python3
"""Writes Cercavox9x's pointer flashplayer/data/Hwarrow.cur: a 32 x 32 arrow in the suite's
style (flat bright fill, thick dark outline), its hot spot at the tip. Standard library only."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "flashplayer", "data", "Hwarrow.cur")

SIZE = 32
HOT = (2, 2)
INK = (40, 30, 50)
FILL = (255, 200, 40)
# The arrow as a polygon in pixels, tip first.
ARROW = [(2, 2), (2, 25), (7.5, 20), (11, 28.5), (16.5, 26.2), (13, 18.5), (20.5, 18.5)]
OUTLINE = 1.8
SUB = 4  # samples per pixel side


def inside(x, y, poly):
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def edge_distance(x, y, poly):
    best = float("inf")
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, ((x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2) ** 0.5)
    return best


def pixel(px, py):
    """Straight (not premultiplied) BGRA of one pixel, averaged over SUB x SUB samples."""
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SUB):
        for sx in range(SUB):
            x, y = px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB
            d = edge_distance(x, y, ARROW)
            if inside(x, y, ARROW):
                colour = INK if d < OUTLINE else FILL
            elif d < OUTLINE / 2:
                colour = INK
            else:
                continue
            for i in range(3):
                acc[i] += colour[i]
            acc[3] += 1
    n = SUB * SUB
    if acc[3] == 0:
        return (0, 0, 0, 0)
    r, g, b = (acc[i] / acc[3] for i in range(3))
    return (round(b), round(g), round(r), round(255 * acc[3] / n))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    xor = b"".join(bytes(p) for row in reversed(rows) for p in row)
    mask = bytearray()
    for row in reversed(rows):
        bits = 0
        for p in row:
            bits = bits << 1 | (1 if p[3] == 0 else 0)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask),
                         0, 0, 0, 0)
    image = header + xor + bytes(mask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOT[0], HOT[1], len(image), 6 + 16)
    with open(OUT, "wb") as f:
        f.write(directory + entry + image)
    print(OUT)


if __name__ == "__main__":
    main()
