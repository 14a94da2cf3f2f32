#!/usr/bin/env python3
"""Draws the print window's pictures: the printer shown before a preview exists and the
magnifying-glass pointer over the preview sheet. Output: printpreview/ui/pictures/."""
import os

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(__file__), "..", "printpreview", "ui", "pictures")
S = 4  # drawn large, then reduced for smooth edges


def printer():
    w, h = 176, 142
    im = Image.new("RGB", (w * S, h * S), (255, 255, 255))
    d = ImageDraw.Draw(im)

    def r(x0, y0, x1, y1, fill, outline=(60, 60, 70), width=3, radius=0):
        d.rounded_rectangle([x0 * S, y0 * S, x1 * S, y1 * S], radius=radius * S, fill=fill,
                            outline=outline, width=width * S)

    # paper going in at the back
    r(50, 8, 126, 50, (255, 255, 255), radius=2)
    # body
    r(18, 42, 158, 104, (120, 170, 230), radius=12)
    r(18, 42, 158, 60, (150, 195, 245), radius=10)
    # control panel: a green light and two buttons
    d.ellipse([132 * S, 70 * S, 142 * S, 80 * S], fill=(80, 200, 90), outline=(40, 90, 40),
              width=2 * S)
    r(112, 72, 126, 78, (250, 210, 80), width=2, radius=2)
    # output slot and the printed sheet with a small maze and its red path
    r(34, 92, 142, 102, (70, 90, 120), radius=3)
    r(46, 96, 130, 134, (255, 255, 255), radius=2)
    for x0, y0, x1, y1 in [(54, 104, 122, 104), (54, 104, 54, 126), (122, 104, 122, 126),
                           (54, 126, 100, 126), (76, 104, 76, 118), (98, 112, 98, 126),
                           (108, 118, 122, 118)]:
        d.line([x0 * S, y0 * S, x1 * S, y1 * S], fill=(40, 40, 50), width=3 * S)
    d.line([60 * S, 110 * S, 68 * S, 110 * S, 68 * S, 122 * S, 88 * S, 122 * S, 88 * S,
            110 * S, 114 * S, 110 * S], fill=(230, 50, 50), width=3 * S, joint="curve")
    im = im.resize((w, h), Image.LANCZOS)
    # the picture's own thin border
    ImageDraw.Draw(im).rectangle([0, 0, w - 1, h - 1], outline=(90, 90, 90))
    im.save(os.path.join(OUT, "stampante.png"), optimize=True)


def lens():
    n = 32
    im = Image.new("RGBA", (n * S, n * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    # handle, then glass with a dark rim and a light glint
    d.line([19 * S, 19 * S, 29 * S, 29 * S], fill=(0, 0, 0, 255), width=7 * S)
    d.line([19 * S, 19 * S, 29 * S, 29 * S], fill=(150, 90, 40, 255), width=4 * S)
    d.ellipse([1 * S, 1 * S, 23 * S, 23 * S], fill=(0, 0, 0, 255))
    d.ellipse([3 * S, 3 * S, 21 * S, 21 * S], fill=(255, 255, 255, 255))
    d.ellipse([5 * S, 5 * S, 19 * S, 19 * S], fill=(205, 232, 255, 235))
    d.arc([7 * S, 7 * S, 17 * S, 17 * S], 190, 260, fill=(255, 255, 255, 255), width=2 * S)
    # a plus: this enlarges
    d.line([12 * S, 8 * S, 12 * S, 16 * S], fill=(20, 60, 140, 255), width=2 * S)
    d.line([8 * S, 12 * S, 16 * S, 12 * S], fill=(20, 60, 140, 255), width=2 * S)
    im = im.resize((n, n), Image.LANCZOS)
    im.save(os.path.join(OUT, "lente.png"), optimize=True)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    printer()
    lens()
