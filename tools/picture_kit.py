"""The drawing kit of the picture scripts: one look for every program, flat bright colours
with a thick dark outline, drawn S times larger than the picture and scaled down so the
edges come out smooth. Needs python3-pil (Debian)."""
import math

from PIL import Image, ImageDraw

S = 4                      # drawing scale
INK = (40, 30, 50, 255)    # the outline colour
W = 16                     # outline width at drawing scale


def canvas(w, h, bg=(0, 0, 0, 0)):
    img = Image.new("RGBA", (w, h), bg)
    return img, ImageDraw.Draw(img)


def box(cx, cy, rx, ry):
    return [cx - rx, cy - ry, cx + rx, cy + ry]


def ellipse(d, cx, cy, rx, ry, fill, width=W):
    d.ellipse(box(cx, cy, rx, ry), fill=fill, outline=INK, width=width)


def poly(d, pts, fill, width=W):
    d.polygon(pts, fill=fill)
    d.line(pts + [pts[0]], fill=INK, width=width, joint="curve")


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def smile(d, cx, cy, r, width=W):
    d.arc(box(cx, cy, r, r * 0.8), 20, 160, fill=INK, width=width)


def eyes(d, cx, cy, gap, r):
    for sx in (-1, 1):
        d.ellipse(box(cx + sx * gap, cy, r, r * 1.3), fill=INK)


GREEN = (60, 185, 75)
WHITE = (255, 255, 255)
YELLOW = (255, 205, 40)


def play_badge():
    """A green round badge with a white "play" triangle: the picture of a start button."""
    n = 80 * S
    img, d = canvas(n, n)
    c, r = n / 2, n / 2 - 3 * S
    ellipse(d, c, c, r, r, GREEN, 5 * S)
    k = r * 0.48
    poly(d, [(c - k * 0.7, c - k), (c - k * 0.7, c + k), (c + k * 1.05, c)], WHITE, 4 * S)
    return img


# The pointer's tip, its hot spot, in pixels of the 48 x 48 picture.
POINTER_TIP = (2, 2)


def arrow_pointer():
    """A large arrow pointing up and left, its tip on the hot spot; the picture and its size."""
    n = 48
    img, d = canvas(n * S, n * S)
    tx, ty = POINTER_TIP
    shape = [(0, 0), (0, 36), (9, 28), (15, 43), (22, 40), (16, 26), (28, 26)]
    poly(d, [((tx + x) * S, (ty + y) * S) for x, y in shape], YELLOW, 3 * S)
    return img, n


def faccia(fill, happy):
    """A round face of colour `fill`, smiling when `happy`, else sad: the programs' answer faces."""
    n = 128 * S
    img, d = canvas(n, n)
    c, r = n / 2, n / 2 - 4 * S
    ellipse(d, c, c, r, r, fill, 5 * S)
    eyes(d, c, c - 0.18 * n, 0.16 * n, 0.06 * n)
    if happy:
        for sx in (-1, 1):
            d.ellipse(box(c + sx * 0.3 * n, c + 0.1 * n, 0.07 * n, 0.045 * n), fill=(250, 150, 60))
        d.chord(box(c, c + 0.06 * n, 0.26 * n, 0.24 * n), 10, 170, fill=(200, 50, 70), outline=INK,
                width=4 * S)
    else:
        d.arc(box(c, c + 0.32 * n, 0.22 * n, 0.16 * n), 205, 335, fill=INK, width=5 * S)
        for sx in (-1, 1):
            d.line([(c + sx * 0.1 * n, c - 0.37 * n), (c + sx * 0.24 * n, c - 0.31 * n)], fill=INK,
                   width=4 * S)
    return img
