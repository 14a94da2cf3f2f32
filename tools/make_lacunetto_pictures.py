#!/usr/bin/env python3
"""Draws Lacunetto's pictures into gapfill/data/immagini/: the program's icon (a sheet with a
pencil filling a gap), the start button's picture (a green "play" badge) and its pointer (a
large yellow arrow), the word buttons' pointer (a pointing hand), and the worksheet's buttons:
a printer with a sheet coming out ("Stampa") and an open door with an arrow going out ("Esci"). The look of the other
programs: flat bright colours, thick dark outline, drawn large and scaled down.
Needs python3-pil (Debian). Run: python3 tools/make_lacunetto_pictures.py"""
import os

from PIL import Image

from picture_kit import INK, S, YELLOW, arrow_pointer, canvas, ellipse, play_badge, poly

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "gapfill", "data", "immagini")

RED = (230, 70, 60)
PAPER = (255, 252, 235)
BLUE = (70, 140, 230)
SKIN = (250, 200, 160)
WOOD = (245, 190, 120)


def save(img, name, size):
    path = os.path.join(OUT, name)
    os.makedirs(OUT, exist_ok=True)
    img.resize(size, Image.LANCZOS).save(path, optimize=True)
    print(path, "%dx%d" % size)


def icona():
    """A sheet of paper with lines of text, one gap in yellow and a red pencil writing in it."""
    n = 64 * S
    img, d = canvas(n, n)
    k = S
    poly(d, [(8 * k, 4 * k), (46 * k, 4 * k), (56 * k, 14 * k), (56 * k, 60 * k), (8 * k, 60 * k)],
         PAPER, 3 * k)
    for y in (16, 26, 36, 46):
        if y == 36:
            d.line([(14 * k, y * k), (22 * k, y * k)], fill=INK, width=3 * k)
            d.rectangle([24 * k, (y - 4) * k, 40 * k, (y + 3) * k], fill=YELLOW, outline=INK,
                        width=2 * k)
            d.line([(42 * k, y * k), (50 * k, y * k)], fill=INK, width=3 * k)
        else:
            d.line([(14 * k, y * k), (50 * k, y * k)], fill=INK, width=3 * k)
    # The pencil, from the top right down to its tip in the gap.
    tip = (34 * k, 36 * k)
    body = [(60 * k, 8 * k), (64 * k, 12 * k), (42 * k, 34 * k), (38 * k, 30 * k)]
    poly(d, body, RED, 2 * k)
    poly(d, [(38 * k, 30 * k), (42 * k, 34 * k), tip], WOOD, 2 * k)
    return img


def mano():
    """A hand pointing up with its index finger; the fingertip, the hot spot, at (17, 2)."""
    n = 48
    img, d = canvas(n * S, n * S)
    k = S
    # The palm with the folded fingers, then the thumb and the raised index finger.
    d.rounded_rectangle([12 * k, 20 * k, 38 * k, 44 * k], radius=7 * k, fill=SKIN, outline=INK,
                        width=3 * k)
    for x in (23, 29):
        d.line([(x * k, 22 * k), (x * k, 30 * k)], fill=INK, width=2 * k)
    ellipse(d, 10 * k, 30 * k, 5 * k, 8 * k, SKIN, 3 * k)
    d.rounded_rectangle([13 * k, 2 * k, 21 * k, 30 * k], radius=4 * k, fill=SKIN, outline=INK,
                        width=3 * k)
    d.rectangle([14 * k, 22 * k, 20 * k, 27 * k], fill=SKIN)
    d.rectangle([12 * k, 40 * k, 38 * k, 46 * k], fill=BLUE, outline=INK, width=3 * k)
    return img


def stampa():
    """A blue printer with a written sheet coming out at the front."""
    n = 64 * S
    img, d = canvas(n, n)
    k = S
    d.rectangle([16 * k, 4 * k, 48 * k, 24 * k], fill=PAPER, outline=INK, width=3 * k)
    d.rounded_rectangle([4 * k, 20 * k, 60 * k, 46 * k], radius=6 * k, fill=BLUE, outline=INK,
                        width=3 * k)
    ellipse(d, 51 * k, 29 * k, 3 * k, 3 * k, (90, 200, 90), 2 * k)
    d.rectangle([14 * k, 38 * k, 50 * k, 60 * k], fill=PAPER, outline=INK, width=3 * k)
    for y in (45, 51):
        d.line([(20 * k, y * k), (44 * k, y * k)], fill=INK, width=2 * k)
    d.rectangle([26 * k, 54 * k, 36 * k, 57 * k], fill=YELLOW, outline=INK, width=k)
    return img


def esci():
    """An open brown door with a green arrow going out of it."""
    n = 64 * S
    img, d = canvas(n, n)
    k = S
    d.rectangle([6 * k, 6 * k, 36 * k, 60 * k], fill=(60, 45, 70), outline=INK, width=3 * k)
    poly(d, [(6 * k, 6 * k), (26 * k, 12 * k), (26 * k, 58 * k), (6 * k, 60 * k)], WOOD, 3 * k)
    ellipse(d, 22 * k, 35 * k, 2 * k, 2 * k, YELLOW, k)
    poly(d, [(30 * k, 28 * k), (46 * k, 28 * k), (46 * k, 20 * k), (60 * k, 34 * k),
             (46 * k, 48 * k), (46 * k, 40 * k), (30 * k, 40 * k)], (80, 190, 90), 3 * k)
    return img


def main():
    save(icona(), "lacunetto.png", (64, 64))
    save(play_badge(), "avvio.png", (64, 64))
    pointer, size = arrow_pointer()
    save(pointer, "puntatore.png", (size, size))
    save(mano(), "mano.png", (48, 48))
    save(stampa(), "stampa.png", (64, 64))
    save(esci(), "esci.png", (64, 64))


if __name__ == "__main__":
    main()
