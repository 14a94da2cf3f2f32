#!/usr/bin/env python3
"""Draws Trivanti's pictures into maze/data/: the twenty goal pictures, the four wall
textures, the four rewards, the sun of the running game, the next-maze arrow and the
program's pointer. One style: flat bright colours with a thick dark outline, drawn four
times larger and scaled down for smooth edges. Needs python3-pil (Debian)."""
import math
import os

from PIL import Image

from picture_kit import INK, S, W, box, canvas, ellipse, eyes, poly, smile, star_points

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "maze", "data")
PICS = os.path.join(DATA, "immagini")

N = 128 * S      # canvas of a square picture


def save(img, name, size=None):
    if size:
        img = img.resize(size, Image.LANCZOS)
    path = os.path.join(PICS if name != "puntatore.png" else DATA, name)
    img.save(path)
    print(path)


# --- goal pictures -----------------------------------------------------------

def mela(d):
    ellipse(d, 256, 290, 170, 160, (230, 40, 40))
    d.line([(256, 140), (270, 60)], fill=(110, 70, 30), width=24)
    poly(d, [(275, 110), (360, 60), (400, 100), (320, 140)], (70, 180, 60))


def stella(d):
    poly(d, star_points(256, 270, 220, 95), (255, 205, 40))
    eyes(d, 256, 250, 40, 12)
    smile(d, 256, 290, 40, 8)


def casa(d):
    poly(d, [(110, 250), (402, 250), (402, 450), (110, 450)], (250, 220, 150))
    poly(d, [(70, 260), (256, 80), (442, 260)], (220, 60, 50))
    poly(d, [(215, 330), (297, 330), (297, 450), (215, 450)], (130, 80, 40))
    poly(d, [(320, 290), (380, 290), (380, 350), (320, 350)], (140, 200, 255))


def fiore(d):
    d.line([(256, 280), (256, 480)], fill=(60, 160, 60), width=26)
    poly(d, [(256, 420), (340, 360), (370, 400), (290, 440)], (80, 190, 70))
    for i in range(6):
        a = math.radians(i * 60)
        ellipse(d, 256 + 100 * math.cos(a), 200 + 100 * math.sin(a), 62, 62, (250, 120, 190))
    ellipse(d, 256, 200, 60, 60, (255, 215, 40))


def pesce(d):
    poly(d, [(360, 256), (470, 170), (470, 340)], (255, 140, 40))
    ellipse(d, 230, 256, 170, 120, (255, 170, 50))
    d.ellipse(box(150, 230, 20, 20), fill=INK)
    d.arc(box(250, 256, 50, 80), -60, 60, fill=INK, width=W)


def gatto(d):
    for sx in (-1, 1):
        poly(d, [(256 + sx * 170, 110), (256 + sx * 60, 190), (256 + sx * 170, 240)],
             (255, 170, 70))
    ellipse(d, 256, 290, 180, 160, (255, 170, 70))
    eyes(d, 256, 260, 65, 18)
    poly(d, [(236, 310), (276, 310), (256, 335)], (240, 110, 140), 6)
    for sx in (-1, 1):
        for dy in (-15, 15):
            d.line([(256 + sx * 60, 330 + dy), (256 + sx * 170, 320 + dy * 2)], fill=INK, width=6)


def palla(d):
    ellipse(d, 256, 256, 200, 200, (255, 255, 255))
    d.pieslice(box(256, 256, 196, 196), 200, 340, fill=(230, 50, 50))
    d.pieslice(box(256, 256, 196, 196), 20, 160, fill=(40, 120, 230))
    d.ellipse(box(256, 256, 200, 200), outline=INK, width=W)


def cuore(d):
    pts = []
    for i in range(100):
        t = 2 * math.pi * i / 100
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((256 + 12 * x, 250 - 12 * y))
    poly(d, pts, (235, 45, 80))


def torta(d):
    poly(d, [(100, 260), (412, 260), (412, 440), (100, 440)], (250, 200, 140))
    poly(d, [(100, 260), (412, 260), (412, 310), (100, 310)], (250, 130, 180))
    poly(d, [(240, 150), (272, 150), (272, 260), (240, 260)], (120, 180, 255))
    poly(d, [(256, 80), (280, 125), (256, 145), (232, 125)], (255, 200, 40), 6)
    for x in (160, 256, 352):
        ellipse(d, x, 380, 22, 22, (230, 40, 40), 6)


def palloncino(d):
    d.line([(256, 380), (240, 430), (270, 480)], fill=INK, width=8)
    ellipse(d, 256, 220, 150, 175, (150, 90, 230))
    poly(d, [(236, 400), (276, 400), (256, 380)], (150, 90, 230), 6)
    d.ellipse(box(200, 150, 25, 40), fill=(220, 200, 255))


def albero(d):
    poly(d, [(226, 320), (286, 320), (286, 470), (226, 470)], (140, 90, 40))
    ellipse(d, 256, 210, 170, 150, (60, 170, 70))
    for x, y in ((190, 200), (300, 170), (280, 260)):
        ellipse(d, x, y, 20, 20, (230, 40, 40), 6)


def auto(d):
    poly(d, [(150, 200), (340, 200), (400, 270), (100, 270)], (120, 200, 255))
    poly(d, [(50, 270), (460, 270), (460, 380), (50, 380)], (230, 50, 50))
    for x in (140, 370):
        ellipse(d, x, 385, 55, 55, (60, 60, 70))
        d.ellipse(box(x, 385, 20, 20), fill=(200, 200, 210))


def barca(d):
    d.line([(256, 80), (256, 330)], fill=INK, width=14)
    poly(d, [(270, 90), (420, 300), (270, 300)], (255, 255, 255))
    poly(d, [(240, 130), (120, 300), (240, 300)], (255, 220, 60))
    poly(d, [(60, 330), (452, 330), (380, 440), (130, 440)], (200, 90, 40))
    d.line([(20, 470), (492, 470)], fill=(60, 140, 230), width=20)


def gelato(d):
    poly(d, [(160, 250), (352, 250), (256, 490)], (230, 170, 90))
    for y in (300, 360):
        d.line([(180, y), (330, y)], fill=(190, 120, 60), width=6)
    ellipse(d, 200, 220, 80, 75, (255, 170, 200))
    ellipse(d, 310, 220, 80, 75, (130, 220, 150))
    ellipse(d, 256, 140, 85, 75, (250, 240, 200))
    ellipse(d, 256, 70, 22, 22, (230, 30, 50), 6)


def farfalla(d):
    for sx in (-1, 1):
        ellipse(d, 256 + sx * 110, 180, 100, 110, (80, 170, 255))
        ellipse(d, 256 + sx * 95, 340, 75, 80, (255, 140, 60))
        ellipse(d, 256 + sx * 110, 180, 30, 30, (255, 240, 80), 6)
    ellipse(d, 256, 260, 28, 150, (70, 50, 60))
    for sx in (-1, 1):
        d.line([(256, 120), (256 + sx * 70, 50)], fill=INK, width=8)
        d.ellipse(box(256 + sx * 70, 50, 14, 14), fill=INK)


def regalo(d):
    poly(d, [(100, 230), (412, 230), (412, 450), (100, 450)], (60, 180, 230))
    poly(d, [(80, 180), (432, 180), (432, 240), (80, 240)], (70, 200, 250))
    poly(d, [(236, 180), (276, 180), (276, 450), (236, 450)], (250, 60, 80), 6)
    for sx in (-1, 1):
        ellipse(d, 256 + sx * 60, 140, 60, 38, (250, 60, 80))


def luna(d):
    d.ellipse(box(256, 256, 200, 200), fill=(255, 225, 90), outline=INK, width=W)
    d.ellipse(box(340, 200, 170, 175), fill=(0, 0, 0, 0))
    d.arc(box(340, 200, 170, 175), 90, 270, fill=INK, width=W)
    d.ellipse(box(170, 230, 14, 18), fill=INK)
    d.arc(box(190, 300, 40, 30), 20, 160, fill=INK, width=8)


def fungo(d):
    poly(d, [(210, 270), (302, 270), (320, 460), (192, 460)], (250, 240, 220))
    d.chord(box(256, 280, 210, 190), 180, 360, fill=(230, 40, 40), outline=INK, width=W)
    d.line([(46, 280), (466, 280)], fill=INK, width=W)
    for x, y, r in ((180, 190, 30), (300, 150, 25), (370, 230, 22), (256, 240, 18)):
        ellipse(d, x, y, r, r, (255, 255, 255), 6)


def fragola(d):
    pts = [(256, 470), (120, 280), (140, 170), (256, 140), (372, 170), (392, 280)]
    poly(d, pts, (235, 40, 60))
    for i in range(5):
        a = math.radians(-90 + (i - 2) * 35)
        poly(d, [(256, 150), (256 + 110 * math.cos(a) - 20, 150 + 60 * math.sin(a)),
                 (256 + 110 * math.cos(a) + 20, 150 + 60 * math.sin(a))], (70, 180, 60), 6)
    for x, y in ((200, 240), (300, 240), (256, 300), (210, 350), (300, 350), (256, 410)):
        d.ellipse(box(x, y, 8, 12), fill=(255, 230, 120))


def papera(d):
    ellipse(d, 240, 340, 180, 120, (255, 220, 50))
    ellipse(d, 330, 190, 95, 90, (255, 220, 50))
    poly(d, [(410, 190), (490, 210), (410, 235)], (255, 140, 30), 6)
    d.ellipse(box(350, 170, 14, 18), fill=INK)
    d.arc(box(220, 330, 90, 60), 200, 340, fill=INK, width=8)


GOALS = [mela, stella, casa, fiore, pesce, gatto, palla, cuore, torta, palloncino,
         albero, auto, barca, gelato, farfalla, regalo, luna, fungo, fragola, papera]


# --- wall textures: read at any thickness, tiled in rows and columns -------------------

def mattoni(seed_colour, mortar, rows=32, length=64):
    img, d = canvas(512, 512, mortar)
    for r in range(512 // rows):
        off = (length // 2) * (r % 2)
        for c in range(-1, 512 // length + 1):
            x0 = c * length + off + 3
            y0 = r * rows + 3
            shade = ((r * 7 + c * 13) % 5) * 6
            col = tuple(max(0, v - shade) for v in seed_colour) + (255,)
            d.rectangle([x0, y0, x0 + length - 7, y0 + rows - 7], fill=col)
            d.line([(x0 + 4, y0 + 4), (x0 + length - 14, y0 + 4)],
                   fill=tuple(min(255, v + 40) for v in seed_colour) + (255,), width=3)
    return img


def siepe():
    img, d = canvas(512, 512, (40, 120, 45, 255))
    for i in range(700):
        x = (i * 97) % 520 - 4
        y = (i * 53 + (i // 9) * 31) % 520 - 4
        g = 150 + (i * 37) % 80
        d.ellipse(box(x, y, 14, 10), fill=(50, g, 60, 255))
    for i in range(60):
        x = (i * 131) % 512
        y = (i * 71) % 512
        d.ellipse(box(x, y, 5, 5), fill=(250, 90, 120, 255))
    return img


def legno():
    img, d = canvas(512, 512, (120, 70, 30, 255))
    plank = 32
    for r in range(512 // plank):
        col = (205 - (r % 3) * 15, 140 - (r % 3) * 10, 70, 255)
        d.rectangle([0, r * plank + 2, 512, r * plank + plank - 3], fill=col)
        for k in range(3):
            y = r * plank + 8 + k * 7
            d.line([(0, y), (512, y + (k - 1) * 2)], fill=(170, 105, 50, 255), width=2)
        for x in range((r * 90) % 200 + 40, 512, 220):
            d.line([(x, r * plank + 2), (x, r * plank + plank - 3)], fill=(110, 60, 25, 255),
                   width=4)
    return img


# --- rewards, sun, arrow, pointer ----------------------------------------------------

def coppa(d):
    poly(d, [(130, 90), (382, 90), (350, 260), (256, 300), (162, 260)], (255, 200, 40))
    for sx in (-1, 1):
        d.arc(box(256 + sx * 140, 170, 60, 60), 90 if sx > 0 else -90,
              270 if sx > 0 else 90, fill=INK, width=W)
    poly(d, [(230, 300), (282, 300), (282, 380), (230, 380)], (255, 200, 40))
    poly(d, [(160, 380), (352, 380), (352, 440), (160, 440)], (180, 110, 60))
    poly(d, star_points(256, 180, 50, 22), (255, 255, 255), 6)


def medaglia(d):
    poly(d, [(180, 40), (240, 40), (280, 220), (220, 220)], (230, 50, 60))
    poly(d, [(332, 40), (272, 40), (232, 220), (292, 220)], (50, 110, 230))
    ellipse(d, 256, 320, 140, 140, (255, 200, 40))
    poly(d, star_points(256, 325, 85, 38), (255, 235, 130), 6)


def corona(d):
    pts = [(80, 400), (80, 180), (170, 280), (256, 130), (342, 280), (432, 180), (432, 400)]
    poly(d, pts, (255, 200, 40))
    for x, col in ((160, (230, 40, 60)), (256, (60, 130, 240)), (352, (60, 190, 90))):
        ellipse(d, x, 350, 28, 28, col, 6)
    for x, y in ((80, 180), (256, 130), (432, 180)):
        ellipse(d, x, y, 22, 22, (255, 255, 255), 6)


def stellina(d):
    poly(d, star_points(256, 270, 220, 100), (255, 180, 30))
    poly(d, star_points(256, 270, 120, 55), (255, 230, 120), 6)


def sole(d):
    for i in range(12):
        a = math.radians(i * 30)
        a1, a2 = a - 0.16, a + 0.16
        poly(d, [(256 + 150 * math.cos(a1), 256 + 150 * math.sin(a1)),
                 (256 + 240 * math.cos(a), 256 + 240 * math.sin(a)),
                 (256 + 150 * math.cos(a2), 256 + 150 * math.sin(a2))], (255, 150, 30), 6)
    ellipse(d, 256, 256, 150, 150, (255, 215, 40))
    eyes(d, 256, 225, 50, 15)
    smile(d, 256, 280, 55, 9)


def freccia(fill=(60, 190, 70)):
    img, d = canvas(104 * S, 40 * S)
    h = 40 * S
    pts = [(8 * S, 12 * S), (60 * S, 12 * S), (60 * S, 2 * S), (100 * S, h // 2),
           (60 * S, 38 * S), (60 * S, 28 * S), (8 * S, 28 * S)]
    poly(d, pts, fill, 3 * S)
    return img


def puntatore():
    img, d = canvas(32 * S, 32 * S)
    k = S
    # A hand pointing up: the fingertip at a third of the width, on the top edge.
    hand = [(8 * k, 12 * k), (8 * k, 2 * k), (10.5 * k, 0.5 * k), (13 * k, 2 * k),
            (13 * k, 11 * k), (17 * k, 11 * k), (21 * k, 12 * k), (25 * k, 13.5 * k),
            (27 * k, 16 * k), (27 * k, 23 * k), (24 * k, 30 * k), (10 * k, 30 * k),
            (4 * k, 21 * k), (3 * k, 17 * k), (5 * k, 15.5 * k), (8 * k, 18 * k)]
    poly(d, hand, (255, 225, 170), int(1.6 * k))
    for x in (17, 21):
        d.line([(x * k, 12 * k), (x * k, 18 * k)], fill=INK, width=k)
    return img


def picture(draw):
    img, d = canvas(N, N)
    draw(d)
    return img


if __name__ == "__main__":
    os.makedirs(PICS, exist_ok=True)
    for i, draw in enumerate(GOALS):
        save(picture(draw), f"arrivo{i:02d}.png", (128, 128))
    walls = [mattoni((200, 70, 50), (225, 215, 195, 255)),
             siepe(),
             legno(),
             mattoni((110, 140, 200), (60, 70, 90, 255), rows=40, length=80)]
    for i, img in enumerate(walls):
        save(img.convert("RGB"), f"muro{i}.png")
    for i, draw in enumerate([stellina, medaglia, corona, coppa]):
        save(picture(draw), f"premio{i}.png", (128, 128))
    save(picture(sole), "sole.png", (96, 96))
    save(freccia(), "avanti.png", (104, 40))
    save(puntatore(), "puntatore.png", (32, 32))
