"""Instruments take a frequency and how long the note is held; drums take nothing."""

import numpy as np

from synth import band, decayed, glide, layered, noise, phase, shaped, struck, times


def marimba(frequency, held):
    return struck(frequency, min(held + .5, 1.2), ((1, 1, .28), (2, .08, .15), (4, .22, .05), (9.9, .04, .015)))


def music_box(frequency, held):
    return struck(frequency, held + .9, ((1, 1, .5), (2, .2, .25), (3, .06, .14), (5.4, .06, .04)))


def vibraphone(frequency, held):
    tone = struck(frequency, held + .5, ((1, 1, .8), (4, .15, .16), (10, .02, .03)))
    return tone * (.86 + .14 * np.cos(2 * np.pi * 5 * times(held + .5)))


def ukulele(frequency, held):
    return struck(frequency, held + .12, [(n, np.sin(n * .75) / n ** 1.45, .45 / n ** .8) for n in range(1, 11)])


def electric_piano(frequency, held):
    t = times(held + .15)
    angle = 2 * np.pi * frequency * t
    return shaped(np.sin(angle + (.35 + 1.2 * np.exp(-t / .2)) * np.sin(angle)) * np.exp(-t / .9), .004, .14)


def bass(frequency, held):
    # The overtones carry the line on speakers too small for the fundamental.
    return struck(frequency, held + .04, ((1, 1, .7), (2, .55, .35), (3, .25, .18), (4, .1, .1), (5, .05, .06)))


def blown(frequency, seconds, harmonics):
    """A held tone whose vibrato sets in late, like a player's."""
    t = times(seconds)
    angle = phase(frequency * (1 + .005 * np.clip(t * 3 - .5, 0, 1) * np.sin(2 * np.pi * 5.2 * t)))
    return sum(strength * np.sin(n * angle) for n, strength in enumerate(harmonics, 1)) * (.7 + .3 * np.exp(-t / .3))


def flute(frequency, held):
    breath = .04 * noise(held + .06, frequency, frequency * 3)
    return shaped(blown(frequency, held + .06, (.7, .16, .07, .015)) + breath, .035, .1)


def horn(frequency, held):
    tone = blown(frequency, held + .03, [.6 / n for n in range(1, 10)])
    return shaped(band(tone, 40, 2100), .014, .06)


def pad(frequency, held):
    voices = sum(blown(frequency * detune, held + .4, (.5, .16, .07)) for detune in (.997, 1.003))
    return shaped(voices, .35, .5)


def kick():
    return glide(150, 52, .25, .06)


def brush():
    return layered((0, decayed(noise(.2, 900, 5000), .045)), (0, .35 * glide(260, 190, .1, .03)))


def rim():
    return struck(820, .08, ((1, .6, .014), (2.1, .3, .008), (.55, .3, .018)))


def shaker():
    return decayed(noise(.09, 4500, 9000), .02, attack=.012)


def bongo():
    return glide(370, 294, .2, .04)
