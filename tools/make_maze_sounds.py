#!/usr/bin/env python3
"""Makes Trivanti's three short sounds in maze/data/suoni/: 16-bit mono PCM WAV files.

boing.wav  a soft springy "boing" for a wall hit
si.wav     a happy three-note chime for a solved maze
muovi.wav  a light, soft pop for a step
"""
import math
import os
import struct
import wave

RATE = 44100
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "maze", "data", "suoni")


def envelope(t, attack, decay):
    """Quick rise, then an exponential fall."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-t / decay)


def fade_out(samples, ms):
    n = int(RATE * ms / 1000)
    for i in range(min(n, len(samples))):
        samples[-1 - i] *= i / n
    return samples


def normalise(samples, peak_db):
    peak = max(abs(s) for s in samples) or 1.0
    gain = 10 ** (peak_db / 20) / peak
    return [s * gain for s in samples]


def write(name, samples, folder=OUT):
    path = os.path.join(folder, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in samples))
    print(f"{path}: {len(samples) / RATE:.2f} s")


def boing():
    # A low tone that springs down in pitch while its wobble dies away.
    length = 0.6
    samples, phase = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        wobble = 1 + 0.18 * math.exp(-t / 0.18) * math.sin(2 * math.pi * 11 * t)
        f = (150 + 190 * math.exp(-t / 0.09)) * wobble
        phase += 2 * math.pi * f / RATE
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        samples.append(tone * envelope(t, 0.006, 0.2))
    return fade_out(normalise(samples, -4), 40)


def bell(t, f):
    """A soft bell: the fundamental with a quiet, quickly fading upper partial."""
    return (math.sin(2 * math.pi * f * t) * envelope(t, 0.004, 0.35)
            + 0.3 * math.sin(2 * math.pi * f * 2.0 * t) * envelope(t, 0.002, 0.12)
            + 0.1 * math.sin(2 * math.pi * f * 3.0 * t) * envelope(t, 0.002, 0.06))


def si():
    # C6, E6, G6 one after the other, the last one held: "well done!"
    notes = [(0.00, 1046.50), (0.12, 1318.51), (0.24, 1567.98)]
    length = 1.1
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        samples.append(sum(bell(t - start, f) for start, f in notes if t >= start))
    return fade_out(normalise(samples, -5), 80)


def muovi():
    # A short drop in pitch with a very fast decay: a soft bubble-like pop.
    length = 0.07
    samples, phase = [], 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        f = 520 + 600 * math.exp(-t / 0.012)
        phase += 2 * math.pi * f / RATE
        samples.append(math.sin(phase) * envelope(t, 0.002, 0.018))
    return fade_out(normalise(samples, -10), 10)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("boing.wav", boing())
    write("si.wav", si())
    write("muovi.wav", muovi())
