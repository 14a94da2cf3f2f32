#!/usr/bin/env python3
"""Draws Battolo's pictures into rhythm/data/immagini/: the smiling and sad faces of the
exercise windows (the smiling one is also their icon), the blue "avanti" arrow, the stop sign
with a raised hand of the "Esci" button and the splash window's icon, in the look of the other
programs: flat bright colours, thick dark outline, drawn large and scaled down.
Needs python3-pil (Debian)."""
import math
import os

from PIL import Image

from make_maze_pictures import freccia
from picture_kit import INK, S, WHITE, YELLOW, canvas, ellipse, faccia, poly

HERE = os.path.dirname(os.path.abspath(__file__))
PICS = os.path.join(HERE, "..", "rhythm", "data", "immagini")

BLUE = (50, 110, 230)
RED = (225, 40, 45)
SKIN = (255, 220, 175)
GREEN = (40, 170, 60)
ORANGE = (255, 140, 30)


def save(img, name, size):
    path = os.path.join(PICS, name)
    img.resize(size, Image.LANCZOS).save(path, optimize=True)
    print(path, "%dx%d" % size)


def octagon(c, r):
    return [(c + r * math.cos(math.radians(22.5 + 45 * i)),
             c + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]


def stop():
    """A red octagonal stop sign with a white rim and a raised open hand."""
    n = 64 * S
    img, d = canvas(n, n)
    c = n / 2
    poly(d, octagon(c, 0.49 * n), WHITE, 2 * S)
    poly(d, octagon(c, 0.40 * n), RED, 2 * S)
    k = n / 64 * 1.15

    def p(x, y):  # the hand is drawn on a 64-grid around the centre, then enlarged
        return (c + (x - 31.5) * k, c + (y - 30.5) * k)

    def rounded(x0, y0, x1, y1, r):
        d.rounded_rectangle([*p(x0, y0), *p(x1, y1)], r * k, fill=SKIN, outline=INK, width=S)

    # Four fingers and the thumb, fingers up, then the palm over their bottoms.
    for x, top in ((24, 16), (29.5, 13), (35, 14), (40.5, 18)):
        rounded(x - 2.6, top, x + 2.6, 36, 2.6)
    poly(d, [p(19, 36), p(19.5, 29), p(16, 24), p(18, 22), p(24, 28)], SKIN, S)
    rounded(20, 27, 43.5, 47, 6)
    for x in (26.8, 32.3, 37.8):
        d.line([p(x, 27), p(x, 31)], fill=INK, width=S)
    return img


def icona():
    """The splash's four shapes: a red circle, a yellow square, a green oval, an orange circle."""
    n = 64 * S
    img, d = canvas(n, n)
    k = n / 64
    w = 2 * S
    ellipse(d, 17 * k, 17 * k, 13 * k, 13 * k, RED, w)
    d.rectangle([35 * k, 4 * k, 60 * k, 29 * k], fill=YELLOW, outline=INK, width=w)
    ellipse(d, 20 * k, 47 * k, 16 * k, 11 * k, GREEN, w)
    ellipse(d, 48 * k, 47 * k, 12 * k, 12 * k, ORANGE, w)
    return img


if __name__ == "__main__":
    os.makedirs(PICS, exist_ok=True)
    save(faccia(YELLOW, True), "giusto.png", (40, 40))
    save(faccia(YELLOW, False), "sbagliato.png", (40, 40))
    save(freccia(BLUE), "avanti.png", (68, 26))
    save(stop(), "esci.png", (36, 36))
    save(icona(), "icona.png", (64, 64))
