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
