#!/usr/bin/env python3
"""Writes coppa.mid, Trivanti's short cheerful tune for a completed level, into
maze/data/suoni/: a General MIDI file (format 1) of eight bars, about 14 seconds.
Our own small MIDI writer: no library needed."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "maze", "data", "suoni", "coppa.mid")

PPQ = 480
TEMPO_BPM = 136

NOTE = {n: i for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def midi_note(name):
    """"C5" -> 72 (middle C is C4 = 60)."""
    return NOTE[name[:-1]] + 12 * (int(name[-1]) + 1)


# (note or None for a rest, beats); every bar holds four beats.
MELODY = [
    [("C5", .5), ("E5", .5), ("G5", 1), ("E5", .5), ("G5", .5), ("C6", 1)],
    [("A5", 1), ("F5", .5), ("A5", .5), ("C6", 1.5), ("A5", .5)],
    [("B5", .5), ("A5", .5), ("G5", .5), ("F5", .5), ("E5", 1), ("D5", 1)],
    [("E5", .5), ("G5", .5), ("C6", 1), ("G5", 1), (None, 1)],
    [("A5", .5), ("C6", .5), ("E6", 1), ("D6", .5), ("C6", .5), ("A5", 1)],
    [("F5", .5), ("A5", .5), ("C6", 1), ("D6", .5), ("C6", .5), ("A5", 1)],
    [("G5", .5), ("B5", .5), ("D6", 1), ("F6", .5), ("E6", .5), ("D6", 1)],
    [("C6", 1), ("G5", .5), ("E5", .5), ("C6", 2)],
]
# One chord a bar, from its root up.
CHORDS = [
    ["C4", "E4", "G4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"], ["C4", "E4", "G4"],
    ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4", "F4"], ["C4", "E4", "G4"],
]
BASS = [["C3", "G2"], ["F2", "C3"], ["G2", "D3"], ["C3", "G2"],
        ["A2", "E3"], ["F2", "C3"], ["G2", "B2"], ["C3", "C3"]]


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (tick, order, bytes); note-offs (order 0) come before note-ons at one tick."""
    data, now = b"", 0
    for tick, _, msg in sorted(events, key=lambda e: (e[0], e[1])):
        data += vlq(tick - now) + msg
        now = tick
    data += vlq(0) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def note(events, channel, pitch, start, beats, velocity):
    on, off = int(start * PPQ), int((start + beats) * PPQ) - 10
    events.append((on, 1, bytes([0x90 | channel, pitch, velocity])))
    events.append((off, 0, bytes([0x80 | channel, pitch, 0])))


def instrument(channel, program, name, volume):
    return [(0, 0, b"\xFF\x03" + vlq(len(name)) + name.encode("ascii")),
            (0, 0, bytes([0xC0 | channel, program])),
            (0, 0, bytes([0xB0 | channel, 7, volume]))]


def main():
    conductor = [(0, 0, b"\xFF\x03\x05Coppa"),
                 (0, 0, b"\xFF\x51\x03" + struct.pack(">I", 60_000_000 // TEMPO_BPM)[1:]),
                 (0, 0, b"\xFF\x58\x04\x04\x02\x18\x08")]

    flute = instrument(0, 73, "Flauto", 110)       # the tune
    glock = instrument(1, 9, "Glockenspiel", 70)   # the tune again, an octave up, softly
    piano = instrument(2, 0, "Pianoforte", 85)     # chords on beats 1 and 3
    bass = instrument(3, 32, "Basso", 100)
    drums = [(0, 0, b"\xFF\x03\x08Batteria"), (0, 0, bytes([0xB9, 7, 80]))]

    for bar, notes in enumerate(MELODY):
        beat = bar * 4
        for name, beats in notes:
            if name:
                last = bar == len(MELODY) - 1 and beats == 2
                note(flute, 0, midi_note(name), beat, beats, 100 if last else 92)
                note(glock, 1, midi_note(name) + 12, beat, min(beats, 1), 64)
            beat += beats
    for bar, chord in enumerate(CHORDS):
        final = bar == len(CHORDS) - 1
        for half in ([0] if final else [0, 2]):
            for name in chord:
                note(piano, 2, midi_note(name), bar * 4 + half, 4 if final else 1.8, 62)
    for bar, (first, second) in enumerate(BASS):
        final = bar == len(BASS) - 1
        note(bass, 3, midi_note(first), bar * 4, 4 if final else 1.9, 96)
        if not final:
            note(bass, 3, midi_note(second), bar * 4 + 2, 1.9, 88)
    for bar in range(len(MELODY)):
        for eighth in range(8):
            start = bar * 4 + eighth / 2
            if bar == len(MELODY) - 1 and eighth > 0:
                break
            note(drums, 9, 42, start, .25, 46 if eighth % 2 else 58)   # closed hi-hat
            if eighth in (0, 4):
                note(drums, 9, 36, start, .25, 84)                     # bass drum
            if eighth in (2, 6):
                note(drums, 9, 38, start, .25, 52)                     # snare, lightly
    note(drums, 9, 49, len(MELODY) * 4 - 4, 2, 90)                     # crash on the last bar

    tracks = [conductor, flute, glock, piano, bass, drums]
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    with open(OUT, "wb") as f:
        f.write(head + b"".join(track(t) for t in tracks))
    seconds = len(MELODY) * 4 * 60 / TEMPO_BPM
    print(f"{OUT}: {len(tracks)} tracks, {seconds:.1f} s")


if __name__ == "__main__":
    main()
