#!/usr/bin/env bash
# Installs the Debian packages of the suite, only the missing ones:
#   tools/packages.sh          what building and running the programs needs (./run)
#   tools/packages.sh test     that, and what building and running the tests adds (./run-tests)
#   tools/packages.sh assets   what the scripts that make the pictures, sounds, texts and
#                              documents need; their outputs are committed, so only whoever
#                              makes them again needs these
# The asset scripts run from the top folder, each writing its own files:
#   python3 tools/make_<what>.py   (python3-pil draws, python3-reportlab makes the PDFs,
#                                  librsvg2-bin and npm (from tools/npm-setup.sh) fetch and
#                                  draw Vascorel2's pictures, hunspell-it checks Lacunetto's
#                                  texts)
#   tools/make_pomarelle_voices.sh (espeak-ng speaks, sox trims)
set -euo pipefail

run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev
  libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n
  qt6-webengine-dev zlib1g-dev liblzma-dev
  libfluidsynth-dev timgm6mb-soundfont
  libcups2-dev libfontconfig-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
)
test=(
  clang libbenchmark-dev
  cups cups-client printer-driver-cups-pdf poppler-utils
  xvfb xauth imagemagick openbox pulseaudio
  libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev libxcb-xfixes0-dev
)
assets=(
  python3 python3-pil python3-reportlab librsvg2-bin hunspell hunspell-it espeak-ng sox
)

case "${1:-run}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  assets) packages=("${assets[@]}") ;;
  *) echo "usage: $0 [run|test|assets]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
