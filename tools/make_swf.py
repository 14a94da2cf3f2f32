#!/usr/bin/env python3
"""Writes the SWF movies of Cercavox9x byte by byte, with the standard library only.

flashplayer/tests/data/:
  griglia30.swf       30 frames on a 300 x 250 stage; frame i shows one coloured square in cell i
                      of a 6 x 5 grid of 50-pixel cells, so a picture of the player tells the frame
  griglia30-cws.swf   the same movie, zlib-compressed ("CWS")
  griglia30-as3.swf   the same frames flagged as an ActionScript 3 movie (FileAttributes)
  griglia30-stop.swf  the same frames with a Stop action of its own in frame 1
  griglia30-zws.swf   the same movie, LZMA-compressed ("ZWS", version 13), its stream ending in
                      an end marker
  bomba-3g.swf        an LZMA movie declaring 1 KiB whose stream gives 3 GiB of zeros (454 KB)
  bomba-400m.swf      an LZMA movie declaring 64 MiB whose stream gives 400 MiB of zeros (59 KB)
flashplayer/data/swf/:
  Esempio.swf         the demo puzzle: a 6 x 6 letter grid with three hidden words marked,
                      shown from frame 20 on (the player goes to frame 20 when a movie is chosen)
"""
import colorsys
import lzma
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.join(HERE, "..", "flashplayer", "tests", "data")
DEMO = os.path.join(HERE, "..", "flashplayer", "data", "swf")

TWIPS = 20
INK = (40, 30, 50)


class Bits:
    """Big-endian bit writer for SWF's packed records."""

    def __init__(self):
        self.bits = []

    def ub(self, value, n):
        for i in range(n - 1, -1, -1):
            self.bits.append((value >> i) & 1)

    def sb(self, value, n):
        self.ub(value & ((1 << n) - 1), n)

    def data(self):
        out = bytearray()
        padded = self.bits + [0] * (-len(self.bits) % 8)
        for i in range(0, len(padded), 8):
            byte = 0
            for b in padded[i:i + 8]:
                byte = byte << 1 | b
            out.append(byte)
        return bytes(out)


def signed_bits(*values):
    """Bits enough to hold every value as a signed number."""
    return max(max(abs(v) for v in values).bit_length() + 1, 2)


def rect(xmin, xmax, ymin, ymax):
    n = signed_bits(xmin, xmax, ymin, ymax)
    b = Bits()
    b.ub(n, 5)
    for v in (xmin, xmax, ymin, ymax):
        b.sb(v, n)
    return b.data()


def tag(code, body=b""):
    if len(body) < 0x3F:
        return struct.pack("<H", code << 6 | len(body)) + body
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body


def show_frame():
    return tag(1)


def set_background(rgb):
    return tag(9, bytes(rgb))


def do_action(actions):
    return tag(12, actions + b"\x00")


ACTION_STOP = b"\x07"


def place(char_id, depth):
    # PlaceObject2 with a character and an identity matrix.
    return tag(26, struct.pack("<BHH", 0x06, depth, char_id) + b"\x00")


def remove(depth):
    return tag(28, struct.pack("<H", depth))


def file_attributes_as3():
    return tag(69, struct.pack("<I", 0x08))


def define_shape(char_id, paths, fills, line=None):
    """One DefineShape. paths: list of (fill index from 1, closed polygon in pixels).
    fills: RGB colours; line: (width in pixels, RGB) drawn around every path, or None."""
    xs = [x for _, pts in paths for x, _ in pts]
    ys = [y for _, pts in paths for _, y in pts]
    pad = line[0] if line else 0
    bounds = rect(round((min(xs) - pad) * TWIPS), round((max(xs) + pad) * TWIPS),
                  round((min(ys) - pad) * TWIPS), round((max(ys) + pad) * TWIPS))
    body = bytearray(struct.pack("<H", char_id) + bounds)
    body.append(len(fills))
    for rgb in fills:
        body += b"\x00" + bytes(rgb)
    if line:
        body += b"\x01" + struct.pack("<H", round(line[0] * TWIPS)) + bytes(line[1])
    else:
        body.append(0)
    fill_bits = max(len(fills).bit_length(), 1)
    line_bits = 1 if line else 0
    b = Bits()
    b.ub(fill_bits, 4)
    b.ub(line_bits, 4)
    for fill, pts in paths:
        tw = [(round(x * TWIPS), round(y * TWIPS)) for x, y in pts]
        x0, y0 = tw[0]
        n = signed_bits(x0, y0)
        b.ub(0, 1)  # style change
        b.ub(0, 1)  # no new styles
        b.ub(line_bits, 1)
        b.ub(1, 1)  # fill style 1 (right of the clockwise path)
        b.ub(1, 1)  # fill style 0
        b.ub(1, 1)  # move to
        b.ub(n, 5)
        b.sb(x0, n)
        b.sb(y0, n)
        b.ub(0, fill_bits)
        b.ub(fill, fill_bits)
        if line_bits:
            b.ub(1, line_bits)
        for (xa, ya), (xb, yb) in zip(tw, tw[1:] + tw[:1]):
            dx, dy = xb - xa, yb - ya
            if dx == 0 and dy == 0:
                continue
            n = signed_bits(dx, dy)
            b.ub(1, 1)  # edge
            b.ub(1, 1)  # straight
            b.ub(n - 2, 4)
            if dx != 0 and dy != 0:
                b.ub(1, 1)
                b.sb(dx, n)
                b.sb(dy, n)
            else:
                b.ub(0, 1)
                b.ub(1 if dx == 0 else 0, 1)
                b.sb(dy if dx == 0 else dx, n)
    b.ub(0, 6)  # end of shape
    return tag(2, bytes(body) + b.data())


def box(x, y, w, h):
    """A clockwise rectangle (y grows downwards)."""
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def movie(width, height, frames, tags, version=6, compressed=False):
    head = rect(0, width * TWIPS, 0, height * TWIPS) + struct.pack("<HH", 12 << 8, frames)
    rest = head + b"".join(tags) + tag(0)
    length = 8 + len(rest)
    if compressed:
        return b"CWS" + bytes([version]) + struct.pack("<I", length) + zlib.compress(rest, 9)
    return b"FWS" + bytes([version]) + struct.pack("<I", length) + rest


def zws(version, declared, chunks):
    """An LZMA movie: the header declaring `declared` bytes in all, the stream's length, its
    5 bytes of properties and the raw stream of the bytes that `chunks` yields."""
    packer = lzma.LZMACompressor(format=lzma.FORMAT_ALONE, preset=0)
    alone = b"".join(packer.compress(c) for c in chunks) + packer.flush()
    # The .lzma header is the properties, then an 8-byte size that a ZWS movie does not have.
    props, stream = alone[:5], alone[13:]
    return (b"ZWS" + bytes([version]) + struct.pack("<II", declared, len(stream)) + props
            + stream)


def zws_movie(width, height, frames, tags, version=13):
    head = rect(0, width * TWIPS, 0, height * TWIPS) + struct.pack("<HH", 12 << 8, frames)
    rest = head + b"".join(tags) + tag(0)
    return zws(version, 8 + len(rest), [rest])


def zeros(total):
    chunk = bytes(1 << 24)
    for _ in range(total // len(chunk)):
        yield chunk


def cell_colour(i):
    r, g, b = colorsys.hsv_to_rgb((i * 7 % 30) / 30, 0.85, 0.95)
    return (round(r * 255), round(g * 255), round(b * 255))


def grid_frames(stop_in_first=False):
    tags = [set_background((255, 255, 255))]
    for i in range(30):
        col, row = i % 6, i // 6
        tags.append(define_shape(i + 1, [(1, box(col * 50 + 5, row * 50 + 5, 40, 40))],
                                 [cell_colour(i)]))
        if i > 0:
            tags.append(remove(1))
        tags.append(place(i + 1, 1))
        if i == 0 and stop_in_first:
            tags.append(do_action(ACTION_STOP))
        tags.append(show_frame())
    return tags


# 5 x 7 capitals for the demo grid.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
}

# SOLE across the first row, MARE down the last column, CANE across the fifth row.
GRID = ["SOLEPM",
        "TRUIOA",
        "PINTUR",
        "ULCOSE",
        "CANEIT",
        "ROTSPL"]
WORDS = [((0, 0), (3, 0), (255, 214, 64)),    # SOLE
         ((5, 0), (5, 3), (120, 200, 255)),   # MARE
         ((0, 4), (3, 4), (255, 150, 170))]   # CANE


def demo_frames():
    cell, left, top = 60, 120, 45
    size = cell * 6
    tags = [set_background((250, 236, 200))]
    # The empty board from frame 1; the marked words and the letters from frame 20.
    tags.append(define_shape(1, [(1, box(left - 15, top - 15, size + 30, size + 30))],
                             [(255, 255, 255)], line=(6, INK)))
    tags.append(place(1, 1))
    for w, ((c0, r0), (c1, r1), colour) in enumerate(WORDS):
        x, y = left + c0 * cell + 4, top + r0 * cell + 4
        tags.append(define_shape(2 + w, [(1, box(x, y, (c1 - c0 + 1) * cell - 8,
                                                 (r1 - r0 + 1) * cell - 8))],
                                 [colour], line=(4, INK)))
    pixel = 6
    letters = []
    for r, row in enumerate(GRID):
        for c, ch in enumerate(row):
            gx = left + c * cell + (cell - 5 * pixel) // 2
            gy = top + r * cell + (cell - 7 * pixel) // 2
            for py, bits in enumerate(FONT[ch]):
                px = 0
                while px < 5:
                    if bits[px] == "1":
                        run = px
                        while run < 5 and bits[run] == "1":
                            run += 1
                        letters.append((1, box(gx + px * pixel, gy + py * pixel,
                                               (run - px) * pixel, pixel)))
                        px = run
                    else:
                        px += 1
    tags.append(define_shape(5, letters, [INK]))
    for frame in range(30):
        if frame == 19:
            for w in range(len(WORDS)):
                tags.append(place(2 + w, 2 + w))
            tags.append(place(5, 10))
        tags.append(show_frame())
    return tags


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    print(path, len(data))


def main():
    write(TESTS, "griglia30.swf", movie(300, 250, 30, grid_frames()))
    write(TESTS, "griglia30-cws.swf", movie(300, 250, 30, grid_frames(), compressed=True))
    write(TESTS, "griglia30-as3.swf",
          movie(300, 250, 30, [file_attributes_as3()] + grid_frames(), version=9))
    write(TESTS, "griglia30-stop.swf", movie(300, 250, 30, grid_frames(stop_in_first=True)))
    write(TESTS, "griglia30-zws.swf", zws_movie(300, 250, 30, grid_frames()))
    write(TESTS, "bomba-3g.swf", zws(13, 1024, zeros(3 << 30)))
    write(TESTS, "bomba-400m.swf", zws(13, 64 << 20, zeros(400 << 20)))
    write(DEMO, "Esempio.swf", movie(600, 450, 30, demo_frames(), compressed=True))


if __name__ == "__main__":
    main()
