#!/usr/bin/env bash
# The GIF fixtures of the tests of pictures with large dimensions in a small file (Qt writes no
# GIF): one colour, so each is a few KB however many pixels it has.
#   platform/tests/data/2048x2048.gif, 5000x5000.gif   the picture reader's bound and past it
#   numbers/tests/data/4000x4000.gif                    a picture of Pomarelle's gif/ folder
# Needs ImageMagick (a package of the tests).
set -euo pipefail
top="$(dirname "$0")/.."
make_gif() { convert -size "$2" xc:'#3080c0' "$top/$1/$2.gif"; }
mkdir -p "$top/platform/tests/data"
make_gif platform/tests/data 2048x2048
make_gif platform/tests/data 5000x5000
make_gif numbers/tests/data 4000x4000
