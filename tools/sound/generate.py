#!/usr/bin/python3
"""Renders every clip into assets/audio, and measures what the encoded files really hold.

Needs the Debian packages python3-numpy and vorbis-tools. Fails if a clip comes near clipping, or a
song clicks or falls silent where it loops. `gorvik-dev check-assets` holds the files to the same rules.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

from arranger import render
from effects import effects
from songs import SONGS
from synth import RATE, gain, loudness, shaped

AUDIO_DIR = Path(__file__).resolve().parents[2] / "assets" / "audio"

# Leaves room for an effect on top of the music.
HIGHEST_PEAK = gain(-4)
EFFECT_WINDOW = .2
# The seam of a loop may hold a quieter moment, but not a silence.
LARGEST_DROP_AT_SEAM = 12


def encode(name, signal):
    """Writes the clip and returns it as a player will decode it."""
    channels = np.atleast_2d(signal)
    file = AUDIO_DIR / f"{name}.ogg"
    samples = np.round(np.clip(channels.T, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                    "--quality=4", "--serial=1", "-o", file, "-"], input=samples, check=True)
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", file], capture_output=True, check=True)
    return np.frombuffer(decoded.stdout, "<i2").reshape(-1, len(channels)).T / 32768


def without_silent_tail(signal):
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(-54))
    return shaped(signal[:audible[-1]], attack=.0005, release=.01)


def loops_cleanly(clip):
    """Whether the step from the last sample to the first is no larger than the music's own steps."""
    seam, usual = np.abs(clip[:, 0] - clip[:, -1]).max(), np.percentile(np.abs(np.diff(clip)), 95)
    print(f"{'':18} seam {seam:.4f}, ordinary step up to {usual:.4f}")
    return seam <= usual


def keeps_sounding(clip):
    """Whether the quietest tenth of a second within half a second of the seam is near the song's usual level."""
    window = RATE // 10
    powers = np.mean(clip[:, :clip.shape[1] // window * window].reshape(len(clip), -1, window) ** 2, axis=(0, 2))
    drop = 10 * np.log10(np.median(powers) / min(powers[:5].min(), powers[-5:].min()))
    print(f"{'':18} {drop:.1f} dB quieter at the seam than usual")
    return drop <= LARGEST_DROP_AT_SEAM


def publish(name, signal, target, window=None):
    clip = encode(name, signal * gain(target - loudness(signal, window)))
    peak = np.abs(clip).max()
    print(f"{name:18} {clip.shape[1] / RATE:5.2f} s  peak {20 * np.log10(peak):5.1f} dB"
          f"  {loudness(clip, window):5.1f} LUFS")
    if peak > HIGHEST_PEAK:
        sys.exit(f"{name} is too loud")
    return clip


def main():
    AUDIO_DIR.mkdir(parents=True, exist_ok=True)
    for name, (signal, target) in effects().items():
        publish(name, without_silent_tail(signal), target, EFFECT_WINDOW)
    for name, (song, target) in SONGS.items():
        clip = publish(name, render(song()), target)
        if not loops_cleanly(clip):
            sys.exit(f"{name} clicks where it loops")
        if not keeps_sounding(clip):
            sys.exit(f"{name} falls silent where it loops")


if __name__ == "__main__":
    main()
