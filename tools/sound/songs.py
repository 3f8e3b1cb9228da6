"""The three pieces of music, in the notation that arranger.py explains."""

from arranger import Section, Song, Voice
from instruments import (bass, bongo, brush, electric_piano, flute, horn, kick, marimba, music_box, pad, rim,
                         shaker, ukulele, vibraphone)


def first_stage():
    """A toy band strolling in F major."""
    opening = "A4 - C5 A4 F5 - . C5 | E5 - C5 - A4 - . . | D5 - F5 D5 Bb4 - C5 D5 | C5 - - G4 - - . . |"
    tune = opening + "A4 - C5 A4 F5 - . G5 | A5 - F5 - D5 - . F5 | G5 - D5 F5 E5 - D5 E5 | C5 - - - . . G4 Bb4"
    answer = opening + "A4 - C5 F5 E5 - C#5 E5 | F5 - A5 F5 D5 - F5 - | G5 F5 D5 Bb4 C5 - E5 - | F5 - - - . . . ."
    bridge = ("D5 - - F5 Bb5 - A5 - | G5 - - E5 C5 - - . | C5 - - E5 A5 - G5 - | F5 - - E5 D5 - - . |"
              "Bb4 - D5 - F5 - - D5 | E5 - G5 - - - F5 G5 | A5 - - - G5 - F5 - | Eb5 - - - C5 - - .")
    lull = (". . A5 - F5 - D5 - | E5 - - - - - . . | . . F5 - D5 - Bb4 - | C5 - - - - - . . |"
            ". . D5 - F5 - A5 - | G5 - E5 - F5 - - . | D5 - - - Bb4 - D5 - | C5 - - - . . G4 Bb4")
    strum = Voice(ukulele, ". . x - . x x .", .2, -.4)
    walk = Voice(bass, "R - - . F - . . | R - - . R - F .", .42, echo=0)
    shake = Voice(shaker, "x x x x x x x x", .09, .45)
    drums = [Voice(kick, "x . . . x . . .", .36, echo=0), Voice(rim, ". . x . . . x .", .17, -.2), shake]
    return Song(104, .22, [
        Section("F | Am | Bb | C | F | Dm | Gm7 C7 | C7", [Voice(marimba, tune, .5, .1), strum, walk], drums),
        Section("F | Am | Bb | C | F A7 | Dm Bb | Gm7 C7 | F",
                [Voice(marimba, answer, .5, .1), strum, walk, Voice(pad, "x - - - x - - -", .05, .4)], drums),
        Section("Bb | C | Am | Dm | Gm7 | C | F | F7",
                [Voice(flute, bridge, .36, .1, .45), Voice(ukulele, "1 2 3 4 3 2 3 2", .33, -.4), walk],
                drums + [Voice(bongo, ". . . . . . . . | . . . . . x . x", .14, .3)]),
        Section("Bbmaj7 | Am7 | Gm7 | Fmaj7 | Bbmaj7 | Am7 Dm7 | Gm7 | C7",
                [Voice(music_box, lull, .32, .2, .6), Voice(electric_piano, "x - - - x - - .", .085, -.3),
                 Voice(bass, "R - - - R - - .", .36, echo=0)], [shake]),
    ])


def stage():
    """An easy-going bossa in D major, the longest piece because it is heard the most."""
    opening = ". F#4 A4 C#5 - - A4 - | B4 - - F#4 - - . . | . G4 B4 D5 - - B4 D5 | E5 - - C#5 - - . . |"
    tune = opening + ". A4 C#5 E5 - - F#5 E5 | D5 - - B4 - - A4 B4 | D5 - B4 G4 - - F#4 G4 | A4 - - - - - . ."
    answer = opening + ". A4 C#5 E5 - - F#5 A5 | F#5 - - D#5 - - B4 - | G5 - F#5 E5 C#5 - A4 C#5 | D5 - - - - - . ."
    chorus = ("B4 - D5 - F#5 - - G5 | E5 - - - . C#5 D5 E5 | A5 - - E5 - - C#5 - | D5 - - - - . B4 C#5 |"
              "D5 - E5 - G5 - - F#5 | E5 - - C#5 - - A4 - | F#5 - - E5 - - D5 - | C5 - - - A4 - - .")
    lull = (". . . . B4 - D5 - | D5 - - - Bb4 - - - | A4 - - - - - . . | . . . . F#4 - A4 - |"
            "B4 - - - G#4 - - - | . . . . E4 - G#4 - | B4 - - - D5 - - - | C#5 - - - - - . .")
    # The last time round, the tune and the bass lead back into the start, so the loop does not fall silent.
    homeward = answer.removesuffix(". .") + "A4 C#5"
    tune_chords = "Dmaj7 | Bm7 | Em7 | A7 | F#m7 | Bm7 | Em7 | A7"
    answer_chords = "Dmaj7 | Bm7 | Em7 | A7 | F#m7 | B7 | Em7 A7 | D"
    comp = Voice(electric_piano, "x - . x - . x . | . x - . x - . .", .085, -.35)
    sway = Voice(bass, "R - - F F - - .", .4, echo=0)
    picking = Voice(ukulele, "1 3 2 4 . 3 2 .", .25, .45)
    strings = Voice(pad, "x - - - - - - -", .055, .3, .6)
    shake = Voice(shaker, "x x x x x x x x", .09, .4)
    drums = [Voice(kick, "x . . x x . . .", .3, echo=0), shake,
             Voice(rim, "x . . x . . x . | . . x . . x . .", .15, -.25)]
    lively = drums + [Voice(bongo, ". . x . . . x x | . . x . . . . x", .12, .3)]
    return Song(112, .04, [
        Section(tune_chords, [Voice(vibraphone, tune, .38, .1), comp, sway], drums),
        Section(answer_chords, [Voice(vibraphone, answer, .38, .1), comp, sway, picking], drums),
        Section("Gmaj7 | A7 | F#m7 | Bm7 | Em7 | A7 | Dmaj7 | D7",
                [Voice(flute, chorus, .38, .1, .45), comp, sway, strings], lively),
        Section("Gmaj7 | Gm | F#m7 | Bm7 | E7 | E7 | Em7 | A7",
                [Voice(music_box, lull, .32, -.1, .6), strings, picking,
                 Voice(bass, "R - - - - - F .", .36, echo=0)], [shake]),
        Section(answer_chords, [Voice(marimba, homeward, .42, -.1), Voice(flute, homeward, .16, .3), comp,
                                Voice(bass, "R - - F F - - . |" * 7 + "R - - F F - F O", .4, echo=0)], lively),
    ])


def fever():
    """A brass band at a run, for the fever and the challenge."""
    opening = "G4 C5 . E5 - C5 E5 G5 | F5 - D5 Bb4 - . D5 F5 | A5 - F5 C5 - . A4 C5 | D5 . D5 . G5 - - . |"
    tune = opening + "G4 C5 . E5 - C5 E5 G5 | A5 - E5 C5 - . E5 A5 | F5 - A5 F5 G5 - D5 B4 | C5 . E5 . C5 - . ."
    chorus = ("A5 - - F5 - - C5 - | B4 - D5 - G5 - - . | G5 - - E5 - - B4 - | C5 - E5 - A5 - - . |"
              "F5 . F5 E5 D5 - A4 - | G5 . G5 F5 E5 - B4 - | Ab5 - - Eb5 F5 - - Bb5 | G5 - - . G4 A4 B4 D5")
    tune_chords = "C | Bb | F | G | C | Am | F G | C"
    band = [Voice(bass, "R O R O R O F O", .42, echo=0), Voice(electric_piano, ". x . x . x . x", .1, -.35)]
    drums = [Voice(kick, "x . x . x . x .", .5, echo=0), Voice(brush, ". . x . . . x .", .36, -.1),
             Voice(shaker, ". x . x . x . x", .2, .4)]
    lively = drums + [Voice(bongo, ". . . x . . . . | . . . x . x x x", .2, .3)]
    ripple = Voice(marimba, "1 2 3 4 3 2 3 4", .2, .45)
    return Song(150, 0, [
        Section(tune_chords, [Voice(horn, tune, .45)] + band, drums),
        Section(tune_chords, [Voice(marimba, tune, .5), Voice(horn, "x . . x . . . .", .13, .35)] + band, lively),
        Section("F | G | Em | Am | Dm | Em | Ab Bb | G", [Voice(horn, chorus, .42), ripple] + band, lively),
    ])


# Each song with its loudness in LUFS.
SONGS = {"music_first_stage": (first_stage, -22), "music_stage": (stage, -22), "music_fever": (fever, -20)}
