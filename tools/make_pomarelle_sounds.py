#!/usr/bin/env python3
"""Makes Pomarelle's praise and error sounds in numbers/data/suoni/: 16-bit mono PCM WAV files,
peak -3 dBFS, with soft edges so that nothing clicks. No words: the same sounds serve every
language and two other programs. Pure Python (no package beyond python3), sharing the helpers
of make_maze_sounds.py.

si1.wav - si4.wav  four different short cheerful jingles for a right answer
no.wav             a soft falling two-note sound for a wrong one
"""
import math
import os

from make_maze_sounds import HERE, RATE, bell, envelope, fade_out, normalise, write

OUT = os.path.join(HERE, "..", "numbers", "data", "suoni")
PEAK_DB = -3

# Equal-tempered pitches used below.
C5, D5, E5, G5, A5 = 523.25, 587.33, 659.26, 783.99, 880.00
C6, E6, G6 = 1046.50, 1318.51, 1567.98
A3, E4, C4 = 220.00, 329.63, 261.63


def marimba(t, f):
    """A wooden bar: a short round tone with a bright knock at the start."""
    return (math.sin(2 * math.pi * f * t) * envelope(t, 0.003, 0.16)
            + 0.35 * math.sin(2 * math.pi * f * 4.0 * t) * envelope(t, 0.001, 0.02))


def flute(t, f, held):
    """A soft whistle with a gentle vibrato, held for `held` seconds and then let go."""
    vibrato = 0.004 * math.sin(2 * math.pi * 6 * t) * min(1.0, t / 0.1)
    tone = math.sin(2 * math.pi * f * t * (1 + vibrato)) + 0.15 * math.sin(4 * math.pi * f * t)
    rise = min(1.0, t / 0.02)
    fall = 1.0 if t < held else math.exp(-(t - held) / 0.06)
    return tone * rise * fall


def pluck(t, f):
    """A plucked string: odd and even partials dying away at different speeds."""
    return sum(math.sin(2 * math.pi * f * n * t) * envelope(t, 0.002, 0.22 / n) / n
               for n in (1, 2, 3, 4))


def render(length, notes, voice, fade_ms):
    """Mixes (start, frequency) notes played by voice(t, f) into `length` seconds."""
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        samples.append(sum(voice(t - start, f) for start, f in notes if t >= start))
    return fade_out(normalise(samples, PEAK_DB), fade_ms)


def si1():
    # A quick climb up the chord on a marimba, landing on the top note.
    notes = [(0.00, C5), (0.08, E5), (0.16, G5), (0.24, C6)]
    return render(0.6, notes, marimba, 60)


def si2():
    # "Ta-daa": a short note and a long, higher one on a soft whistle.
    samples = []
    for i in range(int(RATE * 0.75)):
        t = i / RATE
        s = flute(t, G5, 0.08) if t < 0.2 else 0.0
        if t >= 0.12:
            s += flute(t - 0.12, C6, 0.42)
        samples.append(s)
    return fade_out(normalise(samples, PEAK_DB), 80)


def si3():
    # Sparkles: bells bouncing up and back down and up again, the last one ringing.
    notes = [(0.00, E6), (0.06, G6), (0.12, E6), (0.18, G6), (0.24, C6 * 2)]
    return render(0.85, notes, bell, 120)


def si4():
    # A merry plucked tune going up in steps: do re mi sol la, then the high do together with mi.
    notes = [(0.00, C5), (0.07, D5), (0.14, E5), (0.21, G5), (0.28, A5), (0.38, C6), (0.38, E5)]
    return render(0.8, notes, pluck, 100)


def no():
    # Two soft round notes gliding down a fifth, quieter and slower than the praise: "oh-oh".
    samples, phase = [], 0.0
    for i in range(int(RATE * 0.45)):
        t = i / RATE
        f = E4 if t < 0.16 else A3 + (C4 - A3) * math.exp(-(t - 0.16) / 0.05)
        phase += 2 * math.pi * f / RATE
        first = min(1.0, t / 0.015) * (1.0 if t < 0.13 else math.exp(-(t - 0.13) / 0.02))
        second = 0.0 if t < 0.15 else min(1.0, (t - 0.15) / 0.02) * math.exp(-(t - 0.15) / 0.14)
        tone = math.sin(phase) + 0.12 * math.sin(2 * phase)
        samples.append(tone * (first + second))
    return fade_out(normalise(samples, PEAK_DB), 60)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("si1.wav", si1), ("si2.wav", si2), ("si3.wav", si3), ("si4.wav", si4),
                       ("no.wav", no)):
        write(name, make(), OUT)
