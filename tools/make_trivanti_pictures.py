#!/usr/bin/env python3
"""Draws the pictures of Trivanti's splash, level menu and about window into maze/data/immagini/:
flat bright shapes with a dark outline, drawn four times larger and scaled down so the
edges are smooth. Needs python3-pil (Debian)."""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "maze", "data", "immagini")

S = 4  # supersampling
INK = (40, 40, 70, 255)
GREEN = (60, 180, 75, 255)
RED = (230, 60, 50, 255)
YELLOW = (255, 205, 40, 255)
BLUE = (60, 120, 220, 255)
WHITE = (255, 255, 255, 255)
WOOD = (170, 110, 60, 255)
SKY = (200, 230, 255, 255)


def canvas(w, h):
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name):
    w, h = img.size
    img = img.resize((w // S, h // S), Image.LANCZOS)
    path = os.path.join(OUT, name)
    img.save(path, optimize=True)
    print(path)


def s(*v):
    return [x * S for x in v]


def badge(d, cx, cy, r, fill):
    d.ellipse(s(cx - r, cy - r, cx + r, cy + r), fill=fill, outline=INK, width=round(r / 10) * S)


def play(name, size):
    img, d = canvas(size, size)
    u = size / 64  # the drawing is made for 64 pixels
    c = size / 2
    r = size / 2 - 3 * u
    badge(d, c, c, r, GREEN)
    k = r * 0.5
    d.polygon(s(c - k * 0.7, c - k, c - k * 0.7, c + k, c + k * 1.05, c), fill=WHITE,
              outline=INK, width=round(2 * u) * S)
    save(img, name)


def esci(name, size):
    img, d = canvas(size, size)
    u = size / 64
    c = size / 2
    r = size / 2 - 3 * u
    badge(d, c, c, r, RED)
    # An open door with an arrow going out of it.
    dw, dh = r * 0.62, r * 1.1
    x0, y0 = c - r * 0.6, c - dh / 2
    d.rectangle(s(x0, y0, x0 + dw, y0 + dh), fill=WOOD, outline=INK, width=round(2 * u) * S)
    d.ellipse(s(x0 + dw * 0.68, c - 2 * u, x0 + dw * 0.68 + 4 * u, c + 2 * u), fill=YELLOW)
    ax = c + r * 0.05
    d.rectangle(s(ax, c - r * 0.12, ax + r * 0.42, c + r * 0.12), fill=WHITE, outline=INK,
                width=round(2 * u) * S)
    d.polygon(s(ax + r * 0.38, c - r * 0.32, ax + r * 0.38, c + r * 0.32, ax + r * 0.76, c),
              fill=WHITE, outline=INK, width=round(2 * u) * S)
    save(img, name)


def maze_picture(name, w, h):
    """A little maze on a sky background: a ball at the entrance, a star at the goal."""
    img, d = canvas(w, h)
    d.rounded_rectangle(s(2, 2, w - 2, h - 2), radius=18 * S, fill=SKY, outline=INK, width=3 * S)
    cols, rows = 5, 4
    m = 22
    cw, ch = (w - 2 * m) / cols, (h - 2 * m) / rows
    x = lambda c: m + c * cw
    y = lambda r: m + r * ch
    walls = [
        ((0, 0), (5, 0)), ((0, 4), (5, 4)), ((0, 1), (0, 4)), ((5, 0), (5, 3)),
        ((1, 1), (3, 1)), ((4, 1), (4, 3)), ((1, 2), (1, 4)), ((2, 2), (3, 2)),
        ((3, 2), (3, 3)), ((2, 3), (2, 4)),
    ]
    for (c0, r0), (c1, r1) in walls:
        d.line(s(x(c0), y(r0), x(c1), y(r1)), fill=BLUE, width=7 * S)
    # The path so far, from the entrance.
    path = [(0.5, -0.2), (0.5, 0.5), (3.5, 0.5), (3.5, 1.5), (2.5, 1.5)]
    pts = []
    for c, r in path:
        pts += s(x(c), y(r))
    d.line(pts, fill=GREEN, width=6 * S, joint="curve")
    cx, cy = x(2.5), y(1.5)
    rr = min(cw, ch) * 0.3
    d.ellipse(s(cx - rr, cy - rr, cx + rr, cy + rr), fill=RED, outline=INK, width=2 * S)
    star(d, x(4.5), y(3.5), min(cw, ch) * 0.38)
    save(img, name)


def star(d, cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts += s(cx + rr * math.cos(a), cy + rr * math.sin(a))
    d.polygon(pts, fill=YELLOW, outline=INK, width=2 * S)


def libro(name, w, h):
    """An open book beside a magnifying glass: the guide for the adult."""
    img, d = canvas(w, h)
    cx, cy = w * 0.38, h / 2
    bw, bh = h * 0.95, h * 0.72
    for side in (-1, 1):
        x0 = cx if side > 0 else cx - bw
        d.rounded_rectangle(s(x0, cy - bh / 2, x0 + bw, cy + bh / 2), radius=6 * S,
                            fill=WHITE, outline=INK, width=3 * S)
        for i in range(4):
            yy = cy - bh / 2 + bh * (0.22 + 0.17 * i)
            d.line(s(x0 + bw * 0.15, yy, x0 + bw * 0.85, yy), fill=BLUE, width=3 * S)
    d.rectangle(s(cx - 3, cy - bh / 2 - 4, cx + 3, cy + bh / 2 + 4), fill=RED)
    mx, my, mr = w * 0.78, h * 0.42, h * 0.26
    d.line(s(mx + mr * 0.7, my + mr * 0.7, mx + mr * 1.6, my + mr * 1.6), fill=WOOD,
           width=12 * S)
    d.ellipse(s(mx - mr, my - mr, mx + mr, my + mr), fill=SKY, outline=INK, width=5 * S)
    save(img, name)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    # Button pictures are drawn large: the windows show them at their design size and let
    # them grow with the screen.
    play("gioca.png", 160)
    esci("esci.png", 160)
    play("avvio.png", 160)
    maze_picture("splash.png", 320, 288)
    libro("info.png", 300, 117)
