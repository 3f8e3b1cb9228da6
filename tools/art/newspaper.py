"""The newspaper: its sheet, its two mastheads, and a photograph of each theme on the day it was cleaned."""

from goods import twinkle
from svg import *
from world_figures import figure, outfits
from world_motifs import motif
from world_props import birds
from world_themes import SCENES, layers, pictured

WIDTH, HEIGHT = 560, 360
NEWSPRINT = "#fbf4e2"

# Strokes in a box 40 wide and 60 high.
LATIN = {
    "G": "M38 8C10-12 0 14 0 30S10 70 40 54V34H24", "O": "M20 0C-7 0-7 60 20 60S47 0 20 0",
    "R": "M2 60V0H18C44 0 44 32 18 32H2M20 32L38 60", "V": "M0 0L20 60L40 0", "I": "M20 0V60M8 0H32M8 60H32",
    "K": "M2 0V60M38 0L4 34M16 24L40 60", "N": "M2 60V0L38 60V0", "E": "M36 0H4V60H36M4 29H30",
    "W": "M-2 0L8 60L20 18L32 60L42 0", "S": "M36 6C0-14-12 26 20 30S42 74 2 54",
}
# The five syllables of the Korean name, in a box 64 wide and high.
HANGUL = (
    "M8 4H56V38M28 30V60M0 60H64",
    "M10 0H54V20H10V40H56M0 62H64",
    "M4 0V32H36V0M4 15H36M58-2V34M14 48H58V66",
    "M20-2a14 12 0 1 0 .1 0M58-4V22M12 35H58V51H12V67H60",
    "M10 0V38H54V0M10 18H54M32 38V60M0 62H64",
)


def sheet():
    columns = "".join(line("".join(f"M{x} {y}h{166 if y < 796 else 110}" for y in range(704, 812, 19)), "#c3bfbf", 8)
                      for x in (48, 241, 434))
    return (rect(18, 18, 636, 836, dark(NEWSPRINT, .18), 10), rect(6, 6, 636, 836, soft(NEWSPRINT), 10),
            line("M42 148H606", width=7), line("M42 160H606", width=2.5), columns)


def korean_masthead():
    name = "".join(place(line(strokes, width=10), 82 + i * 83, 18) for i, strokes in enumerate(HANGUL))
    return name + mirrored(motif("star", 34, 50, .5), WIDTH / 2)


def latin_masthead():
    return "".join(place(line(LATIN[letter], width=11), 14 + i * 49.5, 20, .92)
                   for i, letter in enumerate("GORVIK NEWS") if letter != " ")


def pigeon(x, y, scale):
    case = line("M2 30v12") + rect(-20, 40, 44, 30, soft(BROWN), 6)
    return place(case + path("M-26 0L-64-14L-56 18Z", STEEL) + ellipse(0, 6, 38, 25, soft(SILVER))
                 + path("M48-20L68-12L48-6Z", ORANGE) + circle(34, -16, 18, soft(STEEL))
                 + path("M8 4Q10-46-34-52Q-40-10-16 8Z", soft(STEEL)) + flat(circle(39, -19, 3.5, INK)), x, y, scale)


def deck_chair():
    return (tube("M150 330L172 170", WOOD, 6) + path("M70 176Q180 70 276 204Z", soft(RED))
            + path("M140 186Q168 122 182 124Q204 140 208 195Z", CREAM)
            + tube("M70 236L160 338M84 338L226 292L240 338", WOOD, 8) + tube("M74 236Q120 330 222 288", TEAL, 14))


def litter_mountain():
    scraps = (("apple", 120, 300), ("candy", 170, 226), ("cup", 218, 296), ("letter", 66, 326), ("ball", 166, 322))
    return (path("M20 356L140 170Q164 138 188 170L310 356Z", soft(STEEL)) + line("M164 150V92")
            + path("M164 92L216 108L164 126Z", RED)
            + "".join(motif(name, x, y, .48, x % 50 - 25) for name, x, y in scraps))


def key():
    return place(tube("M-30 0H96M64 0V34M92 0V28", GOLD, 18, 6) + circle(-62, 0, 44, soft(GOLD))
                 + circle(-62, 0, 16, CREAM), 170, 220, angle=-24)


def peaks_on_a_cart():
    return ("".join(motif("peak", x, y, scale) for x, y, scale in ((160, 218, 1.5), (92, 244, 1), (232, 246, 1)))
            + rect(30, 280, 264, 26, soft(RED), 8) + line("M294 292L346 262", width=7)
            + "".join(circle(x, 318, 24, SLATE) + circle(x, 318, 9, SILVER) for x in (84, 240)))


def telescope():
    return (tube("M150 250L112 344M150 250L188 344", WOOD, 8)
            + place(rect(-92, -13, 40, 26, SLATE, 5) + rect(-60, -24, 130, 48, soft(SILVER), 8)
                    + rect(60, -31, 30, 62, soft(GOLD), 8), 150, 232, angle=-32))


def stories():
    """For each theme, the height at which its scenery is cropped, and what the headline is about."""
    return (
        (1130, twinkle(130, 290, 30, YELLOW) + twinkle(226, 262, 20, YELLOW)),
        (1020, "".join(ellipse(150, 326 - i * 17, 84, 20, soft(WHITE)) for i in range(5))
         + ellipse(150, 258, 50, 9, GLASS, stroke="none")),
        (950, deck_chair()),
        (980, pigeon(96, 150, 1.1) + pigeon(236, 80, .85) + birds(300, 50)),
        (930, litter_mountain()),
        (960, motif("drop", 150, 230, 1.6, outline=4) + motif("fish", 256, 290, .8, -30)),
        (1000, path("M70 220L84 340H216L230 220Z", soft(STEEL)) + ellipse(150, 220, 80, 22, SLATE)
         + tube("M120 110C120 66 190 70 180 114Q174 132 150 142V156M150 184v1", YELLOW, 14, 6)),
        (900, key() + motif("cycle", 84, 110, 1)),
        (880, peaks_on_a_cart()),
        (480, motif("note", 70, 90, .7, -14) + motif("note", 150, 290, .6, 12) + motif("heart", 290, 50, .55, 10)),
        (420, telescope()),
    )


def photograph(scene, ink, top, subject, outfit):
    scenery = place(group("".join(pictured(layers(scene()))).replace(INK, ink), stroke=ink, stroke_width=3), 0, -top * .56, .56)
    gleam = "".join(twinkle(x, y, size) for x, y, size in ((44, 236, 20), (300, 170, 24), (330, 320, 14), (510, 44, 18)))
    frame = rect(4, 4, WIDTH - 8, HEIGHT - 8, "none", 10)
    return clipped("frame", rect(4, 4, WIDTH - 8, HEIGHT - 8, WHITE, 10), scenery, subject, gleam,
                   place("".join(figure(*outfit)), 342, 84, .84)) + frame


def generate():
    save("newspaper/news_paper", 660, 860, *sheet(), outline=6)
    save("newspaper/news_title_ko", WIDTH, 100, korean_masthead())
    save("newspaper/news_title_en", WIDTH, 100, latin_masthead())
    for number, ((scene, ink), story, outfit) in enumerate(zip(SCENES, stories(), outfits()), 1):
        save(f"newspaper/news_{number}", WIDTH, HEIGHT, photograph(scene, ink, *story, outfit), outline=6)
