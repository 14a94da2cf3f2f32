#!/usr/bin/env python3
"""Draws the picture of Trivanti's level-completed window, maze/data/immagini/finale.png: a
smiling golden cup on a podium among stars and confetti, with a light plate at its foot under
the player's name (the window's name label lies over it), in the style of the other maze
pictures (flat bright colours, thick dark outline, drawn four times larger and scaled down).
Needs python3-pil (Debian)."""
import math
import os
import random

from make_maze_pictures import save
from picture_kit import INK, S, W, box, canvas, ellipse, eyes, poly, smile, star_points

# The window shows it 4515 x 5475 twips: 301 x 365 pixels at 96 dpi.
WIDTH, HEIGHT = 301, 365
CW, CH = WIDTH * S, HEIGHT * S
GOLD = (255, 200, 40)
GOLD_LIGHT = (255, 235, 130)
CONFETTI = [(230, 50, 60), (50, 110, 230), (60, 190, 90), (255, 150, 30), (190, 80, 210)]


def confetti(d, rng):
    # Small tilted strips around the cup, kept off its middle.
    placed = 0
    while placed < 22:
        x, y = rng.uniform(40, CW - 40), rng.uniform(40, CH * 0.62)
        if abs(x - CW / 2) < 330 and 260 < y < CH * 0.62:
            continue
        a = rng.uniform(0, math.pi)
        dx, dy = 34 * math.cos(a), 34 * math.sin(a)
        nx, ny = -12 * math.sin(a), 12 * math.cos(a)
        pts = [(x - dx - nx, y - dy - ny), (x + dx - nx, y + dy - ny),
               (x + dx + nx, y + dy + ny), (x - dx + nx, y - dy + ny)]
        poly(d, pts, CONFETTI[placed % len(CONFETTI)], 6)
        placed += 1


def cup(d):
    cx = CW // 2
    top, bowl = 330, 760
    # Handles behind the bowl.
    for sx in (-1, 1):
        start, end = (-90, 90) if sx > 0 else (90, 270)
        handle = box(cx + sx * 330, 490, 140, 130)
        d.arc(handle, start, end, fill=INK, width=2 * W + 28)
        d.arc(handle, start, end, fill=GOLD, width=28)
    bowl_pts = [(cx - 360, top), (cx + 360, top)]
    for i in range(1, 20):
        a = math.pi * i / 20
        bowl_pts.append((cx + 360 * math.cos(a), top + (bowl - top) * math.sin(a) ** 0.8))
    poly(d, bowl_pts, GOLD)
    # The rim and a shine.
    ellipse(d, cx, top, 360, 46, GOLD_LIGHT)
    d.arc(box(cx - 230, 520, 60, 150), 110, 250, fill=(255, 250, 210), width=20)
    # A friendly face.
    eyes(d, cx, 480, 110, 30)
    smile(d, cx, 560, 120, W)
    for sx in (-1, 1):
        ellipse(d, cx + sx * 200, 590, 42, 26, (255, 150, 120), 0)
    # Stem and podium.
    poly(d, [(cx - 60, bowl - 20), (cx + 60, bowl - 20), (cx + 80, 930), (cx - 80, 930)], GOLD)
    poly(d, [(cx - 200, 930), (cx + 200, 930), (cx + 230, 1010), (cx - 230, 1010)], GOLD)
    poly(d, [(cx - 420, 1010), (cx + 420, 1010), (cx + 420, 1230), (cx - 420, 1230)],
         (60, 110, 220))
    poly(d, star_points(cx, 1118, 90, 40), GOLD_LIGHT, 10)
    # A light plate at the foot, where the window writes the player's name.
    poly(d, [(cx - 540, 1230), (cx + 540, 1230), (cx + 540, 1440), (cx - 540, 1440)],
         (255, 245, 215))


def picture():
    img, d = canvas(CW, CH)
    rng = random.Random(16)
    confetti(d, rng)
    for x, y, r in ((230, 200, 90), (CW - 230, 200, 90), (CW // 2, 120, 70)):
        poly(d, star_points(x, y, r, r * 0.45), GOLD, 10)
    cup(d)
    return img


if __name__ == "__main__":
    save(picture(), "finale.png", (WIDTH, HEIGHT))
