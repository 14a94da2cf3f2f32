#!/usr/bin/env python3
"""Writes Lacunetto's sample texts into gapfill/data/testilacunetto/ from the UTF-8 sources in
tools/lacunetto_testi/: Windows-1252 with CR LF line ends, as the program reads them.

Each text is checked before it is written: an optional "#PAR=" first line, a title line, body
lines whose marks "#" pair up within the line, no empty hole, at most 121 holes, separator
lines "######", characters that Windows-1252 can hold, and the spelling of every word
(hunspell -d it_IT; packages hunspell and hunspell-it, for this script only). Together the
samples must show every feature of the format to a teacher who opens them.

Run: python3 tools/make_lacunetto_texts.py"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "lacunetto_testi")
OUT = os.path.join(HERE, "..", "gapfill", "data", "testilacunetto")
MAX_HOLES = 121
BUTTONS = 22
# Names of people and pets, which the dictionary does not hold.
NAMES = {"Micio", "Luca", "Marta", "Sara"}


def holes_of(line, where):
    if line.count("#") % 2:
        sys.exit(f"{where}: a mark '#' without its pair")
    words = line.split("#")[1::2]
    if any(w in ("", "@") for w in words):
        sys.exit(f"{where}: an empty hole")
    return words


def check(name, lines):
    """The text's features: holes, separator, names, two-word hole, accents, parameter."""
    features = set()
    if lines and lines[0][:5].upper() == "#PAR=":
        features.add("parameter")
        lines = lines[1:]
    if not lines or not lines[0].strip() or "#" in lines[0]:
        sys.exit(f"{name}: the title line is missing or holds a mark")
    holes = []
    for n, line in enumerate(lines[1:], start=2):
        if line.strip() == "######":
            features.add("separator")
            continue
        holes += holes_of(line, f"{name}, line {n}")
    if not holes or len(holes) > MAX_HOLES:
        sys.exit(f"{name}: {len(holes)} holes")
    features.add("many holes" if len(holes) > BUTTONS else "few holes")
    if any(h.startswith("@") for h in holes):
        features.add("names")
    if any(" " in h for h in holes):
        features.add("two-word hole")
    text = "\n".join(lines)
    if re.search("[àèéìòù]", text) and "’" in text:
        features.add("accents and ’")
    return features, len(holes)


def misspelt(lines):
    plain = "\n".join(l for l in lines if not l.upper().startswith("#PAR="))
    plain = plain.replace("#@", "").replace("#", "").replace("’", "'")
    # The dictionary lacks the elided articulated prepositions ("all'aperto").
    plain = re.sub(r"\b(all|dall|dell|nell|sull)'", "", plain, flags=re.IGNORECASE)
    found = subprocess.run(["hunspell", "-d", "it_IT", "-l"], input=plain, capture_output=True,
                           text=True, check=True).stdout.split()
    return sorted(set(w for w in found if w not in NAMES))


def main():
    os.makedirs(OUT, exist_ok=True)
    features = set()
    for name in sorted(os.listdir(SOURCES)):
        with open(os.path.join(SOURCES, name), encoding="utf-8") as f:
            lines = f.read().splitlines()
        got, count = check(name, lines)
        features |= got
        wrong = misspelt(lines)
        if wrong:
            sys.exit(f"{name}: unknown words {wrong}")
        data = "".join(l + "\r\n" for l in lines).encode("cp1252")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
        print(f"{name}: {count} holes, {', '.join(sorted(got))}", flush=True)
    wanted = {"few holes", "many holes", "separator", "names", "two-word hole",
              "accents and ’", "parameter"}
    if wanted - features:
        sys.exit(f"no sample shows {sorted(wanted - features)}")


if __name__ == "__main__":
    main()
