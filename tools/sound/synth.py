"""The building blocks of every sound. A signal is a numpy array of samples between -1 and 1."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def semitone(name):
    """The place of "F#" or "Bb" within the octave."""
    return (SEMITONES[name[0]] + name.count("#") - name.count("b")) % 12


def key(name):
    """The MIDI key of a note such as "F#4"."""
    return 12 * (int(name[-1]) + 1) + semitone(name[:-1])


def hertz(midi_key):
    return 440 * 2 ** ((midi_key - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(signal, attack=.002, release=.02):
    """The signal faded in and out, so that it neither starts nor ends with a click."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)


def decayed(signal, lifetime, attack=.002):
    return shaped(signal * np.exp(-np.arange(len(signal)) / RATE / lifetime), attack)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(start, end, seconds, lifetime):
    """A fading sine that slides from one frequency to another: a thump, a bubble, a chirp."""
    t = times(seconds)
    return decayed(np.sin(phase(end + (start - end) * np.exp(-t / (lifetime * .6)))), lifetime)


def struck(frequency, seconds, partials):
    """Something hit or plucked, as (frequency ratio, strength, lifetime) of each partial."""
    t = times(seconds)
    return shaped(sum(strength * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / lifetime)
                      for ratio, strength, lifetime in partials if frequency * ratio < 14000), release=seconds / 5)


def band(signal, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    f = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high, seed=0):
    signal = band(np.random.default_rng(seed).standard_normal(round(seconds * RATE)), low, high)
    return signal / signal.std() / 3


def layered(*layers):
    """Mixes (start in seconds, signal) pairs."""
    placed = [(round(start * RATE), signal) for start, signal in layers]
    mix = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        mix[start:start + len(signal)] += signal
    return mix


def reverberation(signal, seconds, seed=0):
    """The echo of a warm room. What rings past the end comes round to the start, as a loop needs."""
    room = decayed(noise(seconds, 220, 3800, seed), seconds / 6, attack=.025)
    room /= np.sqrt(np.sum(room ** 2))
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))


def loudness(signal, window=None):
    """Loudness in LUFS, ungated: of the whole signal, or of its loudest stretch of `window` seconds."""
    channels = np.atleast_2d(signal)
    if len(channels) == 1:
        channels = np.repeat(channels, 2, axis=0)
    f = np.fft.rfftfreq(channels.shape[1], 1 / RATE)
    ear = f ** 2 / (f ** 2 + 38 ** 2) * np.sqrt((1 + 2.51 * (f / 1680) ** 4) / (1 + (f / 1680) ** 4))
    power = np.sum(np.fft.irfft(np.fft.rfft(channels) * ear) ** 2, axis=0)
    if window:
        span = round(window * RATE)
        energy = np.cumsum(np.pad(power, span))
        power = np.max(energy[span:] - energy[:-span]) / span
    return 10 * np.log10(np.mean(power)) - .691
