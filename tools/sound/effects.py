"""The sound effects. The tuned ones keep to G, A and D, or to short runs, to sit well on every song."""

import numpy as np

from instruments import brush, horn, kick, marimba, music_box, rim, ukulele
from synth import RATE, decayed, glide, hertz, key, layered, noise, reverberation, struck, times


def run(instrument, notes, gap, held=.1):
    """The notes one after another; with a gap near zero, a chord."""
    return layered(*((i * gap, instrument(hertz(key(note)), held)) for i, note in enumerate(notes.split())))


def in_room(signal):
    padded = np.pad(signal, (0, round(.7 * RATE)))
    return padded + .25 * reverberation(padded, .7)


def chink(frequency, held):
    return struck(frequency, held + .2, ((1, 1, .07), (2.01, .3, .04), (2.76, .22, .025), (5.4, .06, .01)))


def thud(frequency, lifetime):
    return layered((0, glide(frequency * 1.8, frequency, lifetime * 6, lifetime)),
                   (0, .5 * decayed(noise(lifetime * 4, frequency * 2, frequency * 7), lifetime * .45)))


def whoosh(seconds, low, high):
    share = times(seconds) / seconds
    sweep = noise(seconds, low * .7, low * 1.4) * (1 - share) + noise(seconds, high * .7, high * 1.4, 1) * share
    return sweep * np.sin(np.pi * share) ** 2


def clatter(count, seconds, make):
    """Many small sounds that die away; `make` gets a number from 0 to 1 to vary each."""
    dice = np.random.default_rng(count)
    return layered(*((seconds * (i + dice.uniform(0, .8)) / count, make(dice.random()) * (1 - .8 * i / count))
                     for i in range(count)))


def crunch(count, seconds):
    return clatter(count, seconds, lambda x: decayed(noise(.06, 400 + 1200 * x, 1500 + 2500 * x, int(x * 99)), .012))


def press_hit():
    # Saturation gives the boom the overtones that make it heavy on small speakers too.
    boom = np.tanh(3 * glide(170, 46, .8, .12))
    plate = struck(138, .5, ((1, .4, .12), (2.32, .35, .09), (3.9, .25, .06), (6.7, .12, .04)))
    return layered((0, boom), (0, .7 * plate), (0, .6 * thud(130, .04)), (.01, 1.2 * crunch(13, .26)),
                   (.26, .06 * whoosh(.35, 4500, 2500)))


def sale():
    shower = clatter(12, .6, lambda x: chink(hertz(key("D7") + (-5, -3, 0, 2, 4)[int(x * 5)]), .05))
    return in_room(layered((0, .8 * crunch(3, .07)), (0, .5 * thud(160, .03)), (.09, run(music_box, "G5 D6", .08) * .6),
                           (.25, .5 * run(music_box, "B5 G6", .005)), (.3, .25 * shower)))


def fanfare(lead_in, chord, gap):
    peak = gap * len(lead_in.split())
    return in_room(layered((0, run(horn, lead_in, gap, gap * .8)), (0, .5 * run(marimba, lead_in, gap)),
                           (peak, .55 * run(horn, chord, .004, .6)), (peak, .7 * kick()), (peak, .5 * brush()),
                           (peak + .05, .22 * run(music_box, "G5 B5 D6 G6", .07))))


def failure():
    return in_room(layered((0, run(horn, "D4 C#4 C4", .24, .2)), (.72, .7 * run(horn, "B3 G3", 0, .65)),
                           (.72, .5 * thud(80, .08))))


def build():
    knocks = [(.09 * i, thud(170 + 40 * i, .025)) for i in range(3)]
    return in_room(layered(*knocks, (.05, .3 * whoosh(.3, 500, 2500)), (.3, .4 * run(marimba, "G4 D5 A5 D6", .045))))


def snake_crash():
    t = times(.55)
    dizzy = decayed(np.sin(2 * np.pi * (520 * t - 280 * t ** 2) + 3 * np.sin(2 * np.pi * 13 * t)), .22)
    return layered((0, thud(110, .06)), (0, rim()), (.08, .45 * dizzy))


def effects():
    """Each effect with its loudness in LUFS. The more often one plays, the quieter and shorter it is."""
    return {
        "sale": (sale(), -16),
        "trash_landing": (thud(190, .016), -35),
        "press_hit": (press_hit(), -13),
        "popup": (layered((0, .3 * whoosh(.12, 600, 2000)), (.05, glide(380, 880, .16, .04))), -23),
        "upgrade": (run(chink, "D5 A5 D6", .045, .15), -20),
        "click": (layered((0, glide(480, 880, .08, .016)), (0, .4 * rim())), -25),
        "equip": (layered((0, crunch(2, .06)), (.06, thud(210, .025)), (.08, .5 * run(chink, "A5 D6", .01))), -20),
        "success": (fanfare("D4 G4 B4", "G4 B4 D5 G5", .11), -15),
        "swipe_start": (in_room(run(marimba, "G4 A4 D5 G5", .08)), -19),
        "swipe_info": (run(marimba, "D5 A5", .09), -22),
        "swipe_remove": (layered((0, glide(900, 220, .2, .05)), (0, .6 * whoosh(.22, 3000, 700))), -20),
        "gacha_draw": (layered((0, glide(300, 780, .08, .02)), (.015, .45 * run(chink, "G6", 0, .02))), -24),
        "failure": (failure(), -18),
        "reward": (run(chink, "D6 G6", .035, .02), -25),
        "build": (build(), -17),
        "swipe_merge": (layered((0, .7 * glide(260, 590, .1, .025)), (.02, run(chink, "D5", 0))), -23),
        "swipe_move": (whoosh(.13, 600, 1800), -29),
        "result": (fanfare("G4 A4 B4 D5 B4", "B4 D5 G5", .09), -16),
        "metal_link": (struck(880, .16, ((1, 1, .035), (2.4, .3, .02), (3.9, .1, .01))), -25),
        "metal_break": (layered((0, crunch(3, .05)), (0, .4 * chink(1175, 0)), (0, .5 * thud(240, .015))), -24),
        "ball_landing": (glide(340, 170, .16, .035), -26),
        "ball_merge": (layered((0, glide(240, 660, .12, .03)), (.06, .8 * glide(440, 1175, .2, .04))), -20),
        "ball_shake": (clatter(11, .6, lambda x: layered((0, thud(140 + 220 * x, .02)), (0, .4 * rim()))), -20),
        "ball_countdown": (run(horn, "A5 A5", .14, .07), -20),
        "snake_crash": (snake_crash(), -17),
        "snake_eat": (layered((0, .7 * crunch(2, .05)), (.03, glide(330, 590, .1, .03)),
                              (.11, glide(440, 780, .14, .03))), -21),
        "snake_turn": (decayed(run(ukulele, "A4", 0, 0), .03), -29),
        "book_collapse": (layered((0, .4 * whoosh(.4, 2500, 600)),
                                  (.05, clatter(8, .7, lambda x: thud(95 + 110 * x, .035)))), -18),
        "book_perfect": (in_room(run(music_box, "A5 D6 G6 A6", .05)), -19),
        "book_place": (layered((0, thud(135, .03)), (0, .35 * decayed(noise(.1, 900, 3500), .018))), -21),
    }
