#!/usr/bin/env bash
# What start-up and idling cost each program, measured in one run on a virtual display of its
# own (1920x1080): the first window mapped and drawn against a bare full-screen Qt window, the
# libraries and the resident memory 3 s after the first window, the wake-ups in 10 s idle on
# each program's menu, and what five level-completed musics leave in Trivanti. The machine's
# load is printed with every set of figures: run it on an idle machine. Builds what it needs in
# build/misure; exits non-zero when a target is missed.
#   tools/misura-avvio.sh                  this tree
#   tools/misura-avvio.sh <release build>  first the programs of another release build (of an
#                                          earlier version, say) in the same run, to compare
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/packages.sh test
build=build/misure
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTRALVI_BENCH=ON >/dev/null
cmake --build "$build" --target Trivanti Pomarelle Vascorel2 Lacunetto Battolo Cercavox9x \
  bench_avvio bench_trivanti_musica >/dev/null

screen=(-a -s "-screen 0 1920x1080x24")
if [ $# -ge 1 ]; then
  echo "=== for comparison: $1 ($(uptime))"
  xvfb-run "${screen[@]}" "$build/bench/bench_avvio" "$1/programs" || true
  if [ -x "$1/bench/bench_trivanti_musica" ]; then
    xvfb-run "${screen[@]}" "$1/bench/bench_trivanti_musica" 2>/dev/null || true
  fi
  echo
fi
echo "=== this tree: $build ($(uptime))"
status=0
xvfb-run "${screen[@]}" "$build/bench/bench_avvio" || status=1
xvfb-run "${screen[@]}" "$build/bench/bench_trivanti_musica" 2>/dev/null || status=1
exit $status
