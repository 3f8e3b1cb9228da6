"""Turns a written song into a stereo loop.

Bars are separated by "|". A bar of melody or rhythm has eight steps: "-" holds the step before and
"." rests. A bar of chords has one or two. In a rhythm, "x" is the whole chord, a digit one of its
notes from the bottom, and R, F and O the root, fifth and octave in the bass.
"""

import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

from synth import RATE, band, hertz, key, reverberation, semitone

STEPS_PER_BAR = 8
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
BASS_INTERVALS = {"R": 0, "F": 7, "O": 12}
LOWEST_BASS_KEY = key("A1")
LOWEST_CHORD_KEY = key("G3")
STRUM_SECONDS = .009


@dataclass
class Voice:
    instrument: Callable
    notes: str
    volume: float
    pan: float = 0
    echo: float = .3


@dataclass
class Section:
    chords: str
    voices: list
    drums: list


@dataclass
class Song:
    beats_per_minute: int
    swing: float
    sections: list


def bars(text):
    return [bar.split() for bar in text.split("|")]


def events(text, bar_count):
    """Yields (step, symbol, steps held), repeating the text until it fills the bars."""
    written = bars(text)
    if any(len(bar) != STEPS_PER_BAR for bar in written) or bar_count % len(written):
        raise ValueError(f"does not fill {bar_count} bars: {text}")
    steps = sum(written, []) * (bar_count // len(written))
    for step, symbol in enumerate(steps):
        if symbol not in "-.":
            held = next(i for i, later in enumerate(steps[step + 1:] + ["."], 1) if later != "-")
            yield step, symbol, held


def keys_of(symbol, chord):
    if len(symbol) > 1:
        return [key(symbol)]
    root_name, shape = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root = semitone(root_name)
    if symbol in BASS_INTERVALS:
        return [LOWEST_BASS_KEY + (root - LOWEST_BASS_KEY) % 12 + BASS_INTERVALS[symbol]]
    # Every chord is folded into the same octave, so that each note moves little to the next chord.
    voicing = sorted(LOWEST_CHORD_KEY + (root + interval - LOWEST_CHORD_KEY) % 12 for interval in CHORD_SHAPES[shape])
    return voicing if symbol == "x" else [(voicing + [voicing[0] + 12])[int(symbol) - 1]]


class Tape:
    """A stereo loop: whatever rings past its end is heard at its start."""

    def __init__(self, song):
        self.swing = song.swing
        self.step_seconds = 30 / song.beats_per_minute
        steps = sum(len(bars(section.chords)) for section in song.sections) * STEPS_PER_BAR
        self.dry = np.zeros((2, round(steps * self.step_seconds * RATE)))
        self.to_room = np.zeros(self.dry.shape[1])
        self.hands = np.random.default_rng(1)

    def add(self, signal, step, voice, delay=0):
        offbeat = step % 2
        seconds = (step + self.swing * offbeat) * self.step_seconds + delay + self.hands.uniform(0, .005)
        signal = signal * voice.volume * self.hands.uniform(.88, 1) * (.85 if offbeat else 1)
        where = (round(seconds * RATE) + np.arange(len(signal))) % len(self.to_room)
        self.dry[0, where] += signal * np.sqrt(1 - voice.pan)
        self.dry[1, where] += signal * np.sqrt(1 + voice.pan)
        self.to_room[where] += signal * voice.echo

    def mixed(self):
        sides = (side + reverberation(self.to_room, 1.6, seed) for seed, side in enumerate(self.dry))
        # The instruments are mellow; lifting the treble keeps the mix from sounding muffled.
        return np.array([band(side, 55, 11000) + 1.4 * band(side, 1800, 9000) for side in sides])


def record(tape, section, first_step):
    chords = bars(section.chords)
    for voice in section.voices:
        for step, symbol, held in events(voice.notes, len(chords)):
            bar = chords[step // STEPS_PER_BAR]
            chord = bar[step % STEPS_PER_BAR * len(bar) // STEPS_PER_BAR]
            for string, midi_key in enumerate(keys_of(symbol, chord)):
                note = voice.instrument(hertz(midi_key), held * tape.step_seconds * .92)
                tape.add(note, first_step + step, voice, string * STRUM_SECONDS)
    for drum in section.drums:
        hit = drum.instrument()
        for step, _, _ in events(drum.notes, len(chords)):
            tape.add(hit, first_step + step, drum)
    return first_step + len(chords) * STEPS_PER_BAR


def render(song):
    tape, step = Tape(song), 0
    for section in song.sections:
        step = record(tape, section, step)
    return tape.mixed()
