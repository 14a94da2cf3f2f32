#!/usr/bin/env python3
"""Makes Vascorel2's picture archives, memory/data/archiviimmagini/1/1.jpg to 10/20.jpg, and
their licenza.txt: ten themes of twenty pictures from Twemoji (by Twitter, Inc. and other
contributors, CC BY 4.0), taken from the npm package @iconify-json/twemoji 1.2.5, each drawn
at 512 px on white with a margin and saved as JPEG. With --sheet PNG it also writes a contact
sheet of all 200 at 33 px, the size of the settings window's previews.
Needs npm, librsvg2-bin (rsvg-convert) and python3-pil (Debian)."""
import argparse
import io
import json
import os
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "memory", "data", "archiviimmagini")
PACKAGE = "@iconify-json/twemoji@1.2.5"
SOURCE = "https://github.com/jdecked/twemoji"

SIZE = 512
ICON = 440          # the picture inside its white margin
QUALITY = 88

# Archive n is line n: twenty pictures a six-year-old names at a glance, none two alike.
ARCHIVES = [
    ("animali", "dog-face cat horse cow pig duck frog elephant giraffe lion monkey penguin "
                "tropical-fish turtle snail butterfly honeybee snake octopus owl"),
    ("frutta e verdura", "red-apple pear banana grapes strawberry cherries lemon watermelon "
                         "pineapple tangerine carrot eggplant ear-of-corn broccoli potato "
                         "mushroom hot-pepper avocado coconut cucumber"),
    ("veicoli", "automobile bus bicycle motorcycle airplane helicopter rocket sailboat ship "
                "locomotive tractor fire-engine delivery-truck kick-scooter racing-car "
                "flying-saucer aerial-tramway parachute vertical-traffic-light tram-car"),
    ("giocattoli", "teddy-bear kite yo-yo balloon puzzle-piece game-die bucket robot "
                   "nesting-dolls video-game wrapped-gift clown-face crayon artist-palette "
                   "bubbles carousel-horse ferris-wheel chess-pawn abacus sled"),
    ("vestiti", "t-shirt jeans dress coat scarf gloves socks billed-cap top-hat running-shoe "
                "womans-boot necktie glasses backpack handbag bikini shorts crown ring "
                "thong-sandal"),
    ("cibo", "pizza hamburger french-fries hot-dog spaghetti bread croissant cheese-wedge "
             "soft-ice-cream doughnut birthday-cake green-salad chocolate-bar lollipop popcorn "
             "sandwich pancakes honey-pot pretzel poultry-leg"),
    ("tempo e natura", "sun rainbow snowflake umbrella-with-rain-drops high-voltage "
                       "crescent-moon star fire droplet cactus deciduous-tree palm-tree "
                       "sunflower tulip maple-leaf four-leaf-clover volcano water-wave "
                       "globe-showing-europe-africa lady-beetle"),
    ("sport", "soccer-ball basketball tennis american-football ping-pong badminton bowling "
              "flag-in-hole ice-hockey skis trophy sports-medal goal-net boxing-glove "
              "bow-and-arrow fishing-pole roller-skate skateboard diving-mask flying-disc"),
    ("musica", "guitar violin trumpet saxophone drum musical-keyboard microphone headphone "
               "musical-note radio harp accordion maracas flute bell woman-dancing "
               "optical-disk ballet-shoes megaphone clapping-hands"),
    ("casa", "house bed couch-and-lamp chair door window light-bulb key alarm-clock teapot "
             "fork-and-knife broom basket toothbrush scissors telephone television potted-plant "
             "framed-picture cooking"),
]

LICENCE = """Le immagini delle cartelle da 1 a 10 sono Twemoji,
di Twitter, Inc. e altri autori ({source}),
distribuite con licenza Creative Commons Attribuzione 4.0 Internazionale (CC BY 4.0):
https://creativecommons.org/licenses/by/4.0/

Modifiche: ogni immagine è stata disegnata a {size} x {size} punti su sfondo bianco
e convertita in formato JPEG.

Temi: {themes}.
"""


def load_icons(folder):
    subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    tarball = next(f for f in os.listdir(folder) if f.endswith(".tgz"))
    subprocess.run(["tar", "xzf", tarball], cwd=folder, check=True)
    with open(os.path.join(folder, "package", "icons.json"), encoding="utf-8") as f:
        data = json.load(f)
    return data


def svg(data, name):
    icon = data["icons"].get(name)
    if icon is None:
        alias = data["aliases"][name]
        icon = data["icons"][alias["parent"]]
    w = icon.get("width", data.get("width", 16))
    h = icon.get("height", data.get("height", 16))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">%s</svg>'
            % (w, h, icon["body"])).encode()


def render(data, name):
    png = subprocess.run(["rsvg-convert", "-w", str(ICON), "-h", str(ICON)],
                         input=svg(data, name), stdout=subprocess.PIPE, check=True).stdout
    icon = Image.open(io.BytesIO(png)).convert("RGBA")
    page = Image.new("RGBA", (SIZE, SIZE), (255, 255, 255, 255))
    page.alpha_composite(icon, ((SIZE - ICON) // 2, (SIZE - ICON) // 2))
    return page.convert("RGB")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sheet", help="also write a contact sheet at 33 px to this PNG")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        data = load_icons(tmp)
        sheet = Image.new("RGB", (20 * 37, 10 * 37), (255, 255, 192))
        for n, (_, names) in enumerate(ARCHIVES, 1):
            names = names.split()
            assert len(names) == 20 and len(set(names)) == 20, n
            folder = os.path.join(OUT, str(n))
            os.makedirs(folder, exist_ok=True)
            for k, name in enumerate(names, 1):
                img = render(data, name)
                img.save(os.path.join(folder, "%d.jpg" % k), quality=QUALITY, optimize=True)
                sheet.paste(img.resize((33, 33), Image.LANCZOS), ((k - 1) * 37 + 2, (n - 1) * 37 + 2))
        themes = ", ".join("%d %s" % (n, t) for n, (t, _) in enumerate(ARCHIVES, 1))
        text = LICENCE.format(source=SOURCE, size=SIZE, themes=themes)
        with open(os.path.join(OUT, "licenza.txt"), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("cp1252"))
        if args.sheet:
            sheet.save(args.sheet)
    print(OUT)


if __name__ == "__main__":
    sys.exit(main())
