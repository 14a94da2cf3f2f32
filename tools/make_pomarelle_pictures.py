#!/usr/bin/env python3
"""Draws Pomarelle's pictures into numbers/data/: the start button's picture and the large
arrow pointer (immagini/), the nine children holding a blank card and the same children
standing happy on a circle (gif/), the right and wrong faces, the blue "avanti" arrow, the
loudspeaker, and the arc arrows forward and backward (immagini/). The look of the other
programs: flat bright colours, thick dark outline, drawn large and scaled down.
Needs python3-pil (Debian)."""
import math
import os
from dataclasses import dataclass

from PIL import Image, ImageOps

from picture_kit import (GREEN, INK, S, WHITE, YELLOW, arrow_pointer, box, canvas, ellipse,
                         eyes, faccia, play_badge, poly, star_points)

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "numbers", "data")



def save(img, name, size):
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.resize(size, Image.LANCZOS).save(path, optimize=True)
    print(path, "%dx%d" % size)


# --- the nine children ---------------------------------------------------------------
#
# Drawn on a 480 x 640 canvas (the windows stretch them to shapes from 0.65 to 0.85 wide
# for 1 high). The windows lay the number over the middle of the queue picture, so the
# card is blank, white and large; the head stays above it and the feet touch the bottom.
#
# A child on a circle stands over the circle's number: the windows put the number's top as
# far as 16.4% of the picture's height above its bottom edge (in Form7 the place ends 165
# twips below it, of 1005), and the number is drawn unscaled, so on a large screen its digit
# starts close to that top. That child is drawn smaller, feet on the line below, leaving the
# strip under it clear whatever the screen.

CW, CH = 480, 640
ON_CIRCLE = 0.83            # the child on a circle, its size and the height of its feet
OW = 7                        # outline width, in picture pixels
HEAD = (240, 150, 112, 106)   # centre and radii of the head
CARD = (118, 276, 362, 488)   # the card held in front of the body


def u(*v):
    """Picture pixels to drawing scale."""
    return [x * S for x in v]


def pts(*xy):
    return [(x * S, y * S) for x, y in xy]


def oval(d, cx, cy, rx, ry, fill, width=OW):
    ellipse(d, cx * S, cy * S, rx * S, ry * S, fill, width * S)


def shape(d, points, fill, width=OW):
    poly(d, pts(*points), fill, width * S)


def limb(d, a, b, thick, fill):
    """A rounded arm or leg from a to b."""
    for w, col in ((thick + 2 * OW, INK), (thick, fill)):
        d.line(pts(a, b), fill=col, width=w * S)
        for x, y in (a, b):
            d.ellipse(box(x * S, y * S, w * S / 2, w * S / 2), fill=col)


def head_point(angle, grow=0):
    cx, cy, rx, ry = HEAD
    a = math.radians(angle)
    return (cx + (rx + grow) * math.cos(a), cy + (ry + grow) * math.sin(a))


def arc_points(a0, a1, grow=0, steps=24):
    return [head_point(a0 + (a1 - a0) * i / steps, grow) for i in range(steps + 1)]


def darker(col, k=0.25):
    return tuple(round(c * (1 - k)) for c in col)


@dataclass
class Child:
    skin: tuple
    hair: tuple
    style: str          # the hair style, the first thing that tells the children apart
    top: tuple          # shirt or dress: the sleeves show beside the card
    lower: tuple        # skirt, shorts or trousers
    lower_kind: str     # "dress", "skirt", "shorts" or "trousers"
    shoes: tuple
    ribbon: tuple = None  # bows, hair band, hair ties, cap or the star on the shirt
    marks: tuple = ()     # "dots", "stripes", "star", "freckles", "glasses"


# Hair styles: what lies behind the head, and the fringe over it.

def hair_back(d, c):
    cx, cy, rx, ry = HEAD
    if c.style == "pigtails":
        for sx in (-1, 1):
            shape(d, [(cx + sx * 100, cy - 40), (cx + sx * 175, cy - 10), (cx + sx * 200, cy + 70),
                      (cx + sx * 180, cy + 130), (cx + sx * 140, cy + 60), (cx + sx * 105, cy + 20)],
                  c.hair)
    elif c.style == "long":
        shape(d, arc_points(150, 390, 14) + [(cx + rx + 18, cy + 175), (cx - rx - 18, cy + 175)],
              c.hair)
    elif c.style == "puffs":
        for sx in (-1, 1):
            oval(d, cx + sx * 105, cy - 80, 62, 58, c.hair)
    elif c.style == "ponytail":
        shape(d, [(cx + 70, cy - 80), (cx + 150, cy - 120), (cx + 205, cy - 60), (cx + 200, cy + 40),
                  (cx + 175, cy + 110), (cx + 150, cy + 20), (cx + 110, cy - 30)], c.hair)
    elif c.style == "curls":
        for x, y, r in ((-120, -10, 60), (120, -10, 60), (-130, 60, 55), (130, 60, 55),
                        (-120, 125, 50), (120, 125, 50), (-75, -78, 58), (75, -78, 58), (0, -85, 55)):
            oval(d, cx + x, cy + y, r, r, c.hair)


def fringe(d, c):
    cx, cy, rx, ry = HEAD
    if c.style in ("pigtails", "long", "ponytail"):
        part = cx - 30 if c.style == "ponytail" else cx
        shape(d, arc_points(165, 375, 6) + [(cx + rx - 8, cy - 25), (part + 40, cy - 55), (part, cy - 78),
                                           (part - 40, cy - 55), (cx - rx + 8, cy - 25)], c.hair)
    elif c.style == "curly":
        for i in range(11):
            x, y = head_point(170 + 200 * i / 10, -6)
            oval(d, x, y, 30, 28, c.hair, 5)
        d.polygon(pts(*arc_points(200, 340, -8)), fill=c.hair)
    elif c.style == "spiky":
        top = arc_points(175, 365, 0, 10)
        spikes = []
        for i, (x, y) in enumerate(top):
            spikes.append((x, y))
            if i < len(top) - 1:
                nx, ny = top[i + 1]
                mx, my = (x + nx) / 2, (y + ny) / 2
                ox, oy = mx - cx, my - cy
                k = 0.3
                spikes.append((mx + ox * k, my + oy * k))
        shape(d, spikes + [(cx + rx - 10, cy - 30), (cx + 40, cy - 62), (cx - 10, cy - 45),
                           (cx - 55, cy - 65), (cx - rx + 10, cy - 30)], c.hair)
    elif c.style == "puffs":
        shape(d, arc_points(170, 370, 6) + [(cx + rx - 6, cy - 10), (cx + 70, cy - 55), (cx, cy - 68),
                                           (cx - 70, cy - 55), (cx - rx + 6, cy - 10)], c.hair)
    elif c.style == "bowl":
        shape(d, arc_points(160, 380, 10) + [(cx + rx + 10, cy - 30), (cx - rx - 10, cy - 30)], c.hair)
    elif c.style == "cap":
        shape(d, arc_points(160, 380, 4) + [(cx + rx, cy - 10), (cx - rx, cy - 10)], c.hair)
        cap = c.ribbon
        shape(d, arc_points(185, 355, 14) + [(cx + rx + 6, cy - 42), (cx - rx - 6, cy - 42)], cap)
        shape(d, [(cx - rx - 4, cy - 52), (cx - rx - 80, cy - 34), (cx - rx - 70, cy - 20),
                  (cx - rx + 10, cy - 30)], darker(cap, 0.15))
        oval(d, cx, cy - ry - 12, 14, 10, darker(cap, 0.15), 5)
    elif c.style == "curls":
        for i in range(9):
            x, y = head_point(175 + 190 * i / 8, -4)
            oval(d, x, y, 34, 30, c.hair, 5)
        d.polygon(pts(*arc_points(200, 340, -10)), fill=c.hair)


def hair_things(d, c):
    cx, cy, rx, ry = HEAD
    if c.style == "pigtails":
        for sx in (-1, 1):
            bow(d, cx + sx * 125, cy - 30, c.ribbon)
    elif c.style == "long":
        band = c.ribbon
        d.arc(box(cx * S, cy * S, (rx + 2) * S, (ry + 2) * S), 200, 340, fill=INK, width=(20 + 2 * OW) * S)
        d.arc(box(cx * S, cy * S, (rx + 2) * S, (ry + 2) * S), 201, 339, fill=band, width=20 * S)
    elif c.style == "puffs":
        for sx in (-1, 1):
            oval(d, cx + sx * 68, cy - 66, 20, 14, c.ribbon, 5)
    elif c.style == "ponytail":
        oval(d, cx + 150, cy - 105, 24, 20, c.ribbon, 5)
    elif c.style == "curls":
        bow(d, cx + 72, cy - 88, c.ribbon, 1.2)


def bow(d, x, y, col, k=1.0):
    for sx in (-1, 1):
        shape(d, [(x, y), (x + sx * 42 * k, y - 28 * k), (x + sx * 42 * k, y + 28 * k)], col, 5)
    oval(d, x, y, 13 * k, 13 * k, col, 5)


def face(d, c, happy):
    cx, cy, rx, ry = HEAD
    ex, ey = 42, cy + 12
    cheek = (240, 120, 130) if sum(c.skin) > 500 else (205, 85, 85)
    for sx in (-1, 1):
        oval(d, cx + sx * ex, ey, 20, 25, WHITE, 4)
        d.ellipse(box((cx + sx * ex + 3) * S, (ey + 4) * S, 12 * S, 15 * S), fill=INK)
        d.ellipse(box((cx + sx * ex + 7) * S, (ey - 2) * S, 4 * S, 4 * S), fill=WHITE)
        d.ellipse(box((cx + sx * 74) * S, (cy + 52) * S, 18 * S, 11 * S), fill=cheek)
    d.arc(box(cx * S, (cy + 38) * S, 9 * S, 7 * S), 20, 160, fill=INK, width=4 * S)
    if happy:
        # An open laugh: a half disc, red inside.
        d.chord(box(cx * S, (cy + 58) * S, 40 * S, 36 * S), 0, 180, fill=(200, 50, 70), outline=INK,
                width=5 * S)
        d.chord(box(cx * S, (cy + 80) * S, 20 * S, 12 * S), 180, 360, fill=(250, 130, 150))
    else:
        d.arc(box(cx * S, (cy + 50) * S, 34 * S, 26 * S), 25, 155, fill=INK, width=6 * S)
    if "freckles" in c.marks:
        for sx in (-1, 1):
            for fx, fy in ((58, 44), (74, 52), (64, 60), (86, 44)):
                d.ellipse(box((cx + sx * fx) * S, (cy + fy) * S, 4 * S, 4 * S), fill=(190, 100, 60))
    if "glasses" in c.marks:
        for sx in (-1, 1):
            d.ellipse(box((cx + sx * ex) * S, ey * S, 32 * S, 32 * S), outline=INK, width=6 * S)
        d.line(pts((cx - ex + 32, ey), (cx + ex - 32, ey)), fill=INK, width=6 * S)


def legs(d, c):
    """Legs and shoes, the feet on the bottom edge."""
    for sx in (-1, 1):
        x = 240 + sx * 36
        leg = c.lower if c.lower_kind == "trousers" else c.skin
        limb(d, (x, 440), (x, 590), 44, leg)
        if c.lower_kind != "trousers":
            limb(d, (x, 560), (x, 592), 44, WHITE)
        shape(d, [(x - sx * 22, 590), (x + sx * 30, 586), (x + sx * 52, 606), (x + sx * 50, 633),
                  (x - sx * 26, 633)], c.shoes)


def lower_body(d, c):
    if c.lower_kind == "trousers":
        shape(d, [(150, 420), (330, 420), (326, 500), (150, 500)], c.lower)
    elif c.lower_kind == "shorts":
        shape(d, [(150, 420), (330, 420), (334, 505), (248, 505), (240, 480), (232, 505),
                  (146, 505)], c.lower)
    else:
        # A skirt, or the skirt of a dress.
        shape(d, [(158, 420), (322, 420), (372, 535), (108, 535)], c.lower)


def torso(d, c):
    body = [(165, 268), (315, 268), (350, 300), (338, 440), (142, 440), (130, 300)]
    shape(d, body, c.top)
    if "stripes" in c.marks:
        for y in range(290, 440, 30):
            d.line(pts((140, y), (340, y)), fill=WHITE, width=12 * S)
        shape(d, body, None)
    if "dots" in c.marks:
        for x, y in ((180, 320), (240, 300), (300, 320), (200, 380), (280, 380), (240, 420),
                     (150, 500), (330, 500), (240, 505), (195, 460), (285, 460)):
            d.ellipse(box(x * S, y * S, 9 * S, 9 * S), fill=WHITE)
    if "star" in c.marks:
        poly(d, star_points(240 * S, 360 * S, 55 * S, 24 * S), c.ribbon, 5 * S)
    # The collar.
    d.chord(box(240 * S, 268 * S, 40 * S, 22 * S), 0, 180, fill=c.skin, outline=INK, width=5 * S)


def arms(d, c, card):
    if card:
        # Down the sides of the card, the hands on its edges.
        for sx in (-1, 1):
            sh, el, ha = (240 + sx * 95, 300), (240 + sx * 138, 350), (240 + sx * 116, 392)
            limb(d, el, ha, 34, c.skin)
            limb(d, sh, el, 40, c.top)
    else:
        # Both arms up: hooray!
        for sx in (-1, 1):
            sh, el, ha = (240 + sx * 95, 295), (240 + sx * 165, 240), (240 + sx * 190, 150)
            limb(d, el, ha, 34, c.skin)
            limb(d, sh, el, 40, c.top)
            oval(d, ha[0], ha[1] - 8, 26, 26, c.skin)


def hands_on_card(d, c):
    for sx in (-1, 1):
        oval(d, 240 + sx * 120, 392, 24, 26, c.skin)


def child(c, card):
    img, d = canvas(CW * S, CH * S)
    hair_back(d, c)
    legs(d, c)
    lower_body(d, c)
    arms(d, c, card)
    torso(d, c)
    cx, cy, rx, ry = HEAD
    limb(d, (cx, cy + 90), (cx, cy + 120), 50, c.skin)
    for sx in (-1, 1):
        oval(d, cx + sx * (rx - 2), cy + 18, 20, 26, c.skin)
    oval(d, cx, cy, rx, ry, c.skin)
    face(d, c, not card)
    fringe(d, c)
    hair_things(d, c)
    if card:
        x0, y0, x1, y1 = CARD
        d.rounded_rectangle(u(x0, y0, x1, y1), radius=18 * S, fill=WHITE, outline=INK, width=OW * S)
        hands_on_card(d, c)
        return img
    # Smaller, centred, the head where it was and the feet well above the bottom edge.
    w, h = round(img.width * ON_CIRCLE), round(img.height * ON_CIRCLE)
    small, _ = canvas(img.width, img.height)
    small.paste(img.resize((w, h), Image.LANCZOS), ((img.width - w) // 2, 0))
    return small


PEACH, LIGHT, TAN, OLIVE, BROWN, DARK = ((255, 222, 196), (246, 204, 168), (226, 170, 118),
                                         (204, 150, 100), (160, 104, 62), (112, 70, 42))
CHILDREN = [
    # 1: a girl with fair hair in two tails, a red dress with white dots
    Child(PEACH, (250, 205, 70), "pigtails", (225, 45, 55), (225, 45, 55), "dress", (60, 40, 50),
          ribbon=(60, 130, 230), marks=("dots",)),
    # 2: a boy with black curls, a green shirt and blue trousers
    Child(DARK, (35, 30, 35), "curly", (60, 175, 70), (50, 90, 190), "trousers", (245, 245, 245)),
    # 3: a girl with long black hair and a yellow band, purple and turquoise
    Child(TAN, (30, 28, 40), "long", (140, 70, 190), (40, 190, 190), "skirt", (250, 200, 40),
          ribbon=(255, 210, 40)),
    # 4: a boy with spiky red hair and freckles, a striped shirt and shorts
    Child(LIGHT, (225, 105, 35), "spiky", (50, 110, 220), (140, 90, 50), "shorts", (60, 170, 80),
          marks=("stripes", "freckles")),
    # 5: a girl with two puffs of hair, a yellow dress
    Child(BROWN, (45, 30, 25), "puffs", (255, 210, 40), (255, 210, 40), "dress", (240, 120, 30),
          ribbon=(240, 120, 30)),
    # 6: a boy with a black bowl cut and glasses, an orange shirt
    Child((238, 200, 150), (25, 25, 35), "bowl", (250, 140, 30), (120, 125, 135), "trousers",
          (40, 60, 140), marks=("glasses",)),
    # 7: a girl with a brown ponytail, a light blue shirt and a pink skirt
    Child(LIGHT, (125, 75, 40), "ponytail", (120, 190, 250), (250, 120, 180), "skirt",
          (180, 60, 200), ribbon=(250, 120, 180)),
    # 8: a boy in a red cap, a white shirt with a red star
    Child(OLIVE, (40, 30, 30), "cap", (250, 250, 250), (60, 100, 180), "trousers", (220, 40, 40),
          ribbon=(220, 40, 40), marks=("star",)),
    # 9: a girl with long brown curls and a pink bow, a green dress
    Child((218, 160, 110), (110, 60, 30), "curls", (120, 200, 80), (120, 200, 80), "dress",
          (140, 60, 180), ribbon=(235, 70, 160)),
]


def save_gif(img, name):
    """A GIF with one transparent colour. The picture is shrunk with its colours weighted by
    coverage, so the pixels along the edge take the outline's own colour: no halo of any
    background shows around it, whatever it is shown on."""
    small = img.convert("RGBa").resize((CW, CH), Image.LANCZOS).convert("RGBA")
    opaque = small.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    flat = Image.new("RGB", small.size, INK[:3])
    flat.paste(small.convert("RGB"), mask=opaque)
    pal = flat.quantize(255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    clear = Image.new("P", small.size, 255)
    clear.paste(pal, mask=opaque)
    palette = pal.getpalette()[:255 * 3]
    clear.putpalette(palette + [0] * (255 * 3 - len(palette)) + list(INK[:3]))
    path = os.path.join(DATA, "gif", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    clear.save(path, transparency=255, optimize=False)
    print(path, "%dx%d" % clear.size)


# --- feedback faces, "avanti", loudspeaker, arc arrows -------------------------------

RED = (235, 60, 50)
BLUE = (50, 120, 230)


def avanti():
    """A fat blue arrow pointing right."""
    w, h = 88, 48
    img, d = canvas(w * S, h * S)
    shape(d, [(4, 15), (50, 15), (50, 4), (84, 24), (50, 44), (50, 33), (4, 33)], BLUE, 3)
    return img, (w, h)


def altoparlante():
    """A loudspeaker with two waves of sound."""
    n = 72
    img, d = canvas(n * S, n * S)
    shape(d, [(4, 24), (18, 24), (38, 6), (38, 66), (18, 48), (4, 48)], (255, 170, 40), 3)
    d.line(pts((18, 25), (18, 47)), fill=INK, width=3 * S)
    for r in (13, 25):
        for w, col in ((10, INK), (5, BLUE)):
            d.arc(box(40 * S, 36 * S, r * S, r * S), -50, 50, fill=col, width=w * S)
    return img, (n, n)


def freccia():
    """An arc jumping from one number to the next, its head pointing down at the right end."""
    w, h = 238, 121
    img, d = canvas(w * S, h * S)
    cx, cy, rx, ry, band = 119, 90, 90, 76, 16
    outer = [(cx + (rx + band / 2) * math.cos(math.radians(a)),
              cy + (ry + band / 2) * math.sin(math.radians(a))) for a in range(180, 361, 5)]
    inner = [(cx + (rx - band / 2) * math.cos(math.radians(a)),
              cy + (ry - band / 2) * math.sin(math.radians(a))) for a in range(360, 179, -5)]
    tip = cx + rx
    shape(d, outer + [(tip + 24, cy - 2), (tip, h - 5), (tip - 24, cy - 2)] + inner, RED, 3)
    return img, (w, h)


if __name__ == "__main__":
    save(play_badge(), "immagini/avvio.png", (80, 80))
    pointer, size = arrow_pointer()
    save(pointer, "immagini/puntatore.png", (size, size))
    for n, c in enumerate(CHILDREN, 1):
        save_gif(child(c, True), "%d.gif" % n)
        save_gif(child(c, False), "%dp.gif" % n)
    save(faccia(YELLOW, True), "immagini/giusto.png", (128, 128))
    save(faccia(RED, False), "immagini/sbagliato.png", (128, 128))
    arrow, size = avanti()
    save(arrow, "immagini/avanti.png", size)
    speaker, size = altoparlante()
    save(speaker, "immagini/altoparlante.png", size)
    arc, size = freccia()
    save(arc, "immagini/freccia.png", size)
    save(ImageOps.mirror(arc), "immagini/frecciaindietro.png", size)
