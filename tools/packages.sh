#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, run and test; only the missing ones.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev
  libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n
  qt6-webengine-dev zlib1g-dev
  libfluidsynth-dev timgm6mb-soundfont
  libcups2-dev cups cups-client printer-driver-cups-pdf poppler-utils
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  libbenchmark-dev
  xvfb xauth imagemagick
)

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
