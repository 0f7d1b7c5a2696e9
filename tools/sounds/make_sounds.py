#!/usr/bin/env python3
"""Writes the program's six short sounds into resources/sounds/ as mono 16-bit PCM WAV files.

Every sound is synthesised here from sine waves and a little noise: no recording is used. The
build embeds sonNNN.wav as the resource ":/SONS/NNN". The output is the same bytes at each run.

  make_sounds.py           write the six files
  make_sounds.py --check   verify that the committed files are up to date
"""

import argparse
import io
import math
import random
import struct
import sys
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "resources" / "sounds"


def note(freq, start, length, rate, volume=1.0, decay=6.0, harmonics=(1.0, 0.3)):
    """A struck note: a few harmonics under an exponential decay, as (first sample, samples)."""
    first = int(round(start * rate))
    samples = []
    for i in range(int(round(length * rate))):
        t = i / rate
        attack = min(1.0, t / 0.004)
        envelope = attack * math.exp(-decay * t)
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        samples.append(volume * envelope * value / sum(harmonics))
    return first, samples


def mix(total, rate, notes, noise=None):
    """Adds the notes (and an optional noise burst: (seconds, volume)) into one track."""
    track = [0.0] * int(round(total * rate))
    for first, samples in notes:
        for i, value in enumerate(samples):
            if first + i < len(track):
                track[first + i] += value
    if noise:
        length, volume = noise
        draw = random.Random(101)
        for i in range(min(len(track), int(round(length * rate)))):
            track[i] += volume * (draw.random() * 2 - 1) * math.exp(-60 * i / rate)
    fade = int(0.01 * rate)
    for i in range(fade):
        track[-1 - i] *= i / fade
    return track


def drop(rate):
    """101: a tile put down on the board, a short wooden knock."""
    return mix(0.24, rate, [note(330, 0, 0.24, rate, 0.7, 28, (1.0, 0.5, 0.2))], (0.03, 0.35))


def chime(rate):
    """102: two soft notes."""
    return mix(0.99, rate, [note(660, 0, 0.99, rate, 0.5, 4), note(880, 0.25, 0.74, rate, 0.5, 4)])


def found(rate):
    """103: the best move is shown, or sounds are switched on: a bright rising ding-ding."""
    return mix(0.52, rate, [note(988, 0, 0.52, rate, 0.5, 9), note(1319, 0.12, 0.40, rate, 0.5, 9)])


def sweep(rate):
    """104: a slow falling sweep."""
    total = 1.85
    track = []
    phase = 0.0
    for i in range(int(round(total * rate))):
        t = i / rate
        freq = 700 - 350 * t / total
        phase += 2 * math.pi * freq / rate
        track.append(0.4 * math.sin(phase) * math.exp(-1.2 * t) * min(1.0, t / 0.01))
    return mix(total, rate, [(0, track)])


def arpeggio(rate):
    """105: a broken chord going up and down."""
    freqs = (523, 659, 784, 1047, 784, 659, 523)
    return mix(2.83, rate, [note(f, 0.3 * k, 2.83 - 0.3 * k, rate, 0.35, 3)
                            for k, f in enumerate(freqs)])


def fanfare(rate):
    """106: the end of a game, three rising notes and a held chord."""
    return mix(1.40, rate, [note(523, 0, 0.3, rate, 0.4, 5), note(659, 0.15, 0.3, rate, 0.4, 5),
                            note(784, 0.30, 1.1, rate, 0.4, 3), note(1047, 0.45, 0.95, rate, 0.4, 3)])


# Number, generator, sample rate; the lengths are set by each generator.
SOUNDS = ((101, drop, 11025), (102, chime, 11025), (103, found, 22050),
          (104, sweep, 11025), (105, arpeggio, 11025), (106, fanfare, 22050))


def wav_bytes(track, rate):
    peak = max(1e-9, max(abs(v) for v in track))
    scale = 0.8 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in track)
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    stale = []
    for number, make, rate in SOUNDS:
        data = wav_bytes(make(rate), rate)
        path = OUTPUT / f"son{number}.wav"
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path.name)
        else:
            OUTPUT.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if stale:
        print("Out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
