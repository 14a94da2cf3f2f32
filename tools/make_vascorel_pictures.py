#!/usr/bin/env python3
"""Draws Vascorel2's pictures into memory/data/immagini/: the pictures of the "Avvio",
"Configurazione" and "Esci" buttons, the window icon, the hand pointer of the buttons and
the choices, the next-exercise arrow and the right and wrong answer faces,
in the look of the other programs: flat bright colours, thick dark outline, drawn large and
scaled down. Needs python3-pil (Debian)."""
import math
import os

from PIL import Image

from make_maze_pictures import freccia, puntatore
from picture_kit import INK, S, YELLOW, canvas, ellipse, faccia, play_badge, poly, star_points

HERE = os.path.dirname(os.path.abspath(__file__))
PICS = os.path.join(HERE, "..", "memory", "data", "immagini")

GREY = (150, 160, 175)
ORANGE = (255, 160, 40)
GREEN = (60, 185, 75)
BROWN = (170, 100, 50)
BLUE = (70, 150, 235)


def save(img, name, size):
    path = os.path.join(PICS, name)
    img.resize(size, Image.LANCZOS).save(path, optimize=True)
    print(path, "%dx%d" % size)


def configurazione():
    """An orange gear: the settings."""
    n = 64 * S
    img, d = canvas(n, n)
    c = n / 2
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 / teeth)
        r = (0.46 if i % 4 in (1, 2) else 0.34) * n
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    poly(d, pts, ORANGE, 3 * S)
    ellipse(d, c, c, 0.13 * n, 0.13 * n, (255, 255, 255), 3 * S)
    return img


def esci():
    """An open brown door with a green arrow going out of it."""
    n = 64 * S
    img, d = canvas(n, n)
    k = n / 64
    d.rectangle([6 * k, 6 * k, 36 * k, 60 * k], fill=(60, 45, 70), outline=INK, width=3 * S)
    poly(d, [(6 * k, 6 * k), (26 * k, 12 * k), (26 * k, 58 * k), (6 * k, 60 * k)], BROWN, 3 * S)
    ellipse(d, 22 * k, 35 * k, 2 * k, 2 * k, YELLOW, S)
    poly(d, [(30 * k, 28 * k), (46 * k, 28 * k), (46 * k, 20 * k), (60 * k, 34 * k),
             (46 * k, 48 * k), (46 * k, 40 * k), (30 * k, 40 * k)], GREEN, 3 * S)
    return img


def icona():
    """Two picture cards, one showing a star and one hiding its picture: remember and find."""
    n = 64 * S
    img, d = canvas(n, n)
    k = n / 64
    d.rounded_rectangle([4 * k, 10 * k, 34 * k, 54 * k], 5 * k, fill=BLUE, outline=INK,
                        width=3 * S)
    for x, y in ((12, 20), (26, 20), (12, 44), (26, 44)):
        ellipse(d, x * k, y * k, 3 * k, 3 * k, (255, 255, 255), S)
    d.rounded_rectangle([30 * k, 10 * k, 60 * k, 54 * k], 5 * k, fill=(255, 255, 255), outline=INK,
                        width=3 * S)
    poly(d, star_points(45 * k, 33 * k, 13 * k, 6 * k), YELLOW, 2 * S)
    return img


if __name__ == "__main__":
    os.makedirs(PICS, exist_ok=True)
    save(play_badge(), "avvio.png", (64, 64))
    save(configurazione(), "configurazione.png", (48, 48))
    save(esci(), "esci.png", (48, 48))
    save(icona(), "icona.png", (64, 64))
    save(puntatore(), "puntatore.png", (32, 32))
    save(freccia(), "avanti.png", (104, 40))
    save(faccia(YELLOW, True), "giusto.png", (128, 128))
    save(faccia(YELLOW, False), "sbagliato.png", (128, 128))
