#!/usr/bin/python3
"""Renders assets/Sound/ from effects.py and music/*.abc, and prints each file's length and levels.

Needs python3-numpy, abcmidi, fluidsynth, musescore-general-soundfont-small and vorbis-tools.
The results are committed, so building the game needs none of them.
"""
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import synth
from effects import EFFECTS

HERE = Path(__file__).resolve().parent
OUT = HERE.parent.parent / "assets" / "Sound"
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
MUSIC_LOUDNESS = -18  # decibels below full scale
PEAK_LIMIT = 0.85


def decibels(level):
    return 20 * np.log10(level)


def loudest_moment(samples):
    window = min(len(samples), synth.RATE // 10)
    energy = np.cumsum(np.concatenate([[0], samples ** 2]))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def write(name, samples, gain):
    samples = samples * min(gain, PEAK_LIMIT / abs(samples).max())
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={samples.ndim}", "--serial=1",
                    "--quality=3", "--output", OUT / f"{name}.ogg", "-"],
                   input=(samples * 32767).astype("<i2").tobytes(), check=True)
    print(f"{name:40} {len(samples) / synth.RATE:5.1f} s  peak {decibels(abs(samples).max()):5.1f}"
          f"  mean {decibels(samples.std()):5.1f} dB")


def loop_length(score):
    """Seconds: the first voice's bars at the score's metre and tempo."""
    beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", score, re.M).groups())
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.M)[1])
    bars = score.split("\nV:")[1].count("|")
    return bars * beats * (4 / unit) * 60 / tempo


def render_music(source):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = f"{folder}/tune.mid", f"{folder}/tune.raw"
        subprocess.run(["abc2midi", source, "-quiet", "-o", midi], check=True)
        subprocess.run(["fluidsynth", "-niq", "-r", str(synth.RATE), "-T", "raw", "-O", "float",
                        "-F", raw, SOUNDFONT, midi], check=True)
        samples = np.fromfile(raw, "<f4").reshape(-1, 2)
    # What rings on past the last bar is folded onto the first, so the loop has no seam.
    length = round(loop_length(source.read_text()) * synth.RATE)
    loop, tail = samples[:length].copy(), samples[length:]
    loop[:len(tail)] += tail
    return loop


def main():
    for name, (loudness, make) in EFFECTS.items():
        synth.reseed(name)
        samples = make()
        write(name, samples, 10 ** (loudness / 20) / loudest_moment(samples))
    for source in sorted((HERE / "music").glob("*.abc")):
        samples = render_music(source)
        write(source.stem, samples, 10 ** (MUSIC_LOUDNESS / 20) / samples.std())


if __name__ == "__main__":
    main()
