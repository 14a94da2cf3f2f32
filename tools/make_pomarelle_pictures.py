#!/usr/bin/env python3
"""Draws Pomarelle's pictures into numbers/data/: the start button's picture and the large
arrow pointer (immagini/), the nine children holding a blank card and the same children
standing happy on a circle (gif/), the right and wrong faces, the blue "avanti" arrow, the
loudspeaker, and the arc arrows forward and backward (immagini/). The look of the other
programs: flat bright colours, thick dark outline, drawn large and scaled down.
Needs python3-pil (Debian)."""
import os

from PIL import Image

from picture_kit import INK, S, box, canvas, ellipse, poly

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "numbers", "data")

GREEN = (60, 185, 75)
WHITE = (255, 255, 255)
YELLOW = (255, 205, 40)


def save(img, name, size):
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.resize(size, Image.LANCZOS).save(path, optimize=True)
    print(path, "%dx%d" % size)


def avvio():
    """A green round badge with a white "play" triangle: the picture of the start button."""
    n = 80 * S
    img, d = canvas(n, n)
    c, r = n / 2, n / 2 - 3 * S
    ellipse(d, c, c, r, r, GREEN, 5 * S)
    k = r * 0.48
    poly(d, [(c - k * 0.7, c - k), (c - k * 0.7, c + k), (c + k * 1.05, c)], WHITE, 4 * S)
    return img


# The pointer's tip, its hot spot, in pixels of the 48 x 48 picture.
POINTER_TIP = (2, 2)


def puntatore():
    """A large arrow pointing up and left, its tip on the hot spot."""
    n = 48
    img, d = canvas(n * S, n * S)
    tx, ty = POINTER_TIP
    shape = [(0, 0), (0, 36), (9, 28), (15, 43), (22, 40), (16, 26), (28, 26)]
    poly(d, [((tx + x) * S, (ty + y) * S) for x, y in shape], YELLOW, 3 * S)
    return img, n


if __name__ == "__main__":
    save(avvio(), "immagini/avvio.png", (80, 80))
    pointer, size = puntatore()
    save(pointer, "immagini/puntatore.png", (size, size))
