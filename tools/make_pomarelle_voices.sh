#!/usr/bin/env bash
# Speaks Pomarelle's numbers "uno" ... "nove" into numbers/data/voci/1.wav ... 9.wav: 16-bit mono
# PCM at 22050 Hz, silence trimmed to 40 ms either side, 10 ms fades against clicks, peak -3 dBFS.
#
#   tools/make_pomarelle_voices.sh [espeak|festival] [folder]
#
# espeak-ng (the default, the voice shipped) speaks slowly and cleanly. The festival voice is kept
# for comparison: at the same slow pace its words come out shorter, and its raw output wraps
# around at full scale on some words. Prints each file's length in seconds.
# Needs the Debian packages espeak-ng and sox; festival and festvox-italp16k for the comparison.
set -euo pipefail

engine=${1:-espeak}
out=${2:-"$(dirname "$0")/../numbers/data/voci"}
words=(uno due tre quattro cinque sei sette otto nove)
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
mkdir -p "$out"

for n in 1 2 3 4 5 6 7 8 9; do
  word=${words[n - 1]}
  case $engine in
    espeak) espeak-ng -v it -s 110 -w "$raw/$n.wav" "$word" ;;
    festival)
      echo "$word" | text2wave -eval "(voice_lp_diphone)" \
        -eval "(Parameter.set 'Duration_Stretch 1.3)" -o "$raw/$n.wav" ;;
    *) echo "unknown voice: $engine (espeak or festival)" >&2; exit 2 ;;
  esac
  # Silence below -50 dBFS goes at both ends (a soft first consonant lies well above it), each
  # end fades over 10 ms while the sound is turned round, then 40 ms of silence comes back on
  # either side; the level is set last, on the final samples, and -D keeps the silence exact.
  sox -D "$raw/$n.wav" -b 16 -e signed-integer -c 1 -r 22050 "$out/$n.wav" \
    silence 1 0.005 -50d reverse silence 1 0.005 -50d fade t 0.01 reverse fade t 0.01 \
    pad 0.04 0.04 rate 22050 norm -3
  printf '%s %s %s s\n' "$out/$n.wav" "$word" "$(soxi -D "$out/$n.wav")"
done
