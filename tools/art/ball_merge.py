"""The ball-merge game: nine heavenly bodies, their jar and their sky."""

import math
import random

from events import BANNER_SIZE, GUIDE_SIZE, framed_scene, pointing_hand
from faces import face
from svg import *

NIGHT = gradient("#1d1b52", "#45308f", "#8a4fc0")


def spots(colour, *circles):
    return "".join(circle(x, y, radius, colour) for x, y, radius in circles)


def bands(colour, *rows):
    return "".join(line(f"M-70 {y}Q-35 {y - 9} 0 {y}T70 {y}", colour, width) for y, width in rows)


CONTINENTS = path("M-62-30Q-40-62-12-56Q-2-40-20-32Q-30-30-36-16Q-52-8-62-30ZM18-46Q44-56 62-20Q48-10 40-24Q20-26 18-46Z"
                  "M-34 40Q-14 28 4 40Q24 32 34 20Q56 22 50 42Q10 74-34 56Z", GREEN)
RING = line("M-72 46Q10 52 72 2", INK, 17) + line("M-72 46Q10 52 72 2", CREAM, 12) + line("M-72 46Q10 52 72 2", GOLD, 3)

# From the smallest up: colour, markings on a disc of radius 60, and mood.
BODIES = [
    (PINK, spots(dark(PINK, .15), (28, -36, 10), (-30, 40, 8)), "amazed"),
    (SILVER, spots(dark(SILVER, .2), (26, -36, 13), (-38, 32, 10), (20, 44, 8), (-10, -44, 6)), "sleepy"),
    (RED, ellipse(0, -58, 32, 15, WHITE) + spots(dark(RED, .2), (40, 26, 10), (-32, 38, 8), (8, 46, 5)), "fierce"),
    (LIME, bands(dark(LIME, .14), (-40, 11), (38, 12)), "winking"),
    (BLUE, CONTINENTS, "merry"),
    (MINT, bands(light(MINT, .6), (-44, 12), (-28, 4), (44, 14)) + star(40, 24, 8, WHITE, 4, .35), "sweet"),
    (PURPLE, bands(light(PURPLE, .3), (-42, 9)) + RING, "joyful"),
    ("#eea366", bands(CREAM, (-46, 9), (32, 8)) + bands("#c4683f", (-31, 7), (47, 9)) + ellipse(30, 36, 13, 8, RED), "grand"),
    (ORANGE, star(0, 0, 60, YELLOW, 14, .78) + circle(0, 0, 44, gradient(light(YELLOW), GOLD)), "cool"),
]


def body(level, x, y, radius, edge=4):
    """Drawn so that its outline is `edge` wide at any radius."""
    colour, markings, mood = BODIES[level - 1]
    scale = radius / 60
    shade = path("M60-20A62 62 0 0 1-44 44A74 74 0 0 0 60-20Z", INK, opacity=.14)
    disc = circle(0, 0, 60, soft(colour), stroke="none")
    return place(disc + clipped(f"body{level}_{x}_{y}", disc, flat(markings, shade)) + shine(-30, -38, 13, 6, -38)
                 + face(mood, 0, -2, 1.3 - level * .045) + circle(0, 0, 60, "none", stroke_width=edge / scale),
                 x, y, scale)


def stars(width, height, count):
    chance = random.Random(count)
    spread = ((chance.randrange(12, width - 12), chance.randrange(12, height - 12)) for _ in range(count))
    return flat(*(star(x, y, chance.randint(7, 13), CREAM, 4, .3, opacity=.8) if i % 4 == 0
                  else circle(x, y, chance.choice((1.5, 2, 3)), WHITE, opacity=.6) for i, (x, y) in enumerate(spread)))


def sky(room=False):
    """Its left and right edges match, so that its room, the night and the ground without the glows and the
    craters, goes on beside it."""
    ground = path("M0 1420Q250 1370 500 1400T1000 1420V1800H0Z", gradient("#8f86d8", "#4d4597"))
    if room:
        return flat(rect(0, 0, 1000, 1800, NIGHT), stars(1000, 1380, 130), ground)
    craters = (ellipse(x, y, r, r / 3, "#5f56ab") for x, y, r in ((90, 1480, 50), (370, 1500, 36), (640, 1470, 30),
                                                                  (900, 1500, 56), (240, 1640, 70), (720, 1660, 60)))
    return flat(rect(0, 0, 1000, 1800, NIGHT), circle(280, 520, 280, glow("#5a45b8")),
                circle(740, 980, 260, glow("#a45bcf")), stars(1000, 1380, 130), ground, *craters)


def jar():
    """Inside it is 560 wide, and its floor is at 630."""
    wall = rect(26, 36, 24, 610, gradient(WHITE, GLASS, SKY), 10) + rect(12, 22, 42, 30, soft(GOLD), 14)
    return (flat(rect(50, 44, 560, 590, "#141445", opacity=.42), rect(72, 110, 20, 330, WHITE, 10, opacity=.1),
                 rect(72, 460, 20, 50, WHITE, 10, opacity=.1))
            + mirrored(wall, 330) + rect(8, 630, 644, 86, gradient(YELLOW, ORANGE), 26)
            + rect(30, 645, 600, 60, "#2c2a6b", 22, stroke="none"))


def saucer():
    """Hovers over the origin."""
    pilot = (line("M-7-98L-12-108M7-98L12-108", LIME, 3) + ellipse(0, -84, 19, 17, soft(LIME), stroke_width=3)
             + face("sweet", 0, -85, .42))
    return (path("M-34-50L-70 70H70L34-50Z", YELLOW, stroke="none", opacity=.2)
            + path("M-40-68A40 46 0 0 1 40-68Z", GLASS, fill_opacity=.7) + pilot
            + ellipse(0, -60, 88, 18, soft(SILVER)) + flat(spots(RED, (-56, -60, 5), (0, -56, 5), (56, -60, 5)),
                                                           spots(GOLD, (-29, -57, 5), (29, -57, 5))))


def dashes(y, width, colour):
    return line(f"M6 {y}H{width - 6}", colour, 7, stroke_dasharray="18 17.3")


def shaking_jar():
    marks = mirrored(line("M14 44Q6 64 14 84", PURPLE, 6), 64)
    return marks + place(rect(-34, -44, 68, 90, GLASS, 14) + body(3, -13, 24, 17, 3) + body(5, 11, -4, 19, 3)
                         + rect(-39, -52, 78, 16, soft(GOLD), 7), 64, 66, angle=10)


def generate():
    for level in range(1, len(BODIES) + 1):
        # The larger a ball is shown, the finer its outline has to be drawn.
        edge = 8.5 / math.sqrt(level + .4)
        save(f"events/planet_{level}", 128, 128, body(level, 64, 64, 64 - edge / 2, edge))
    save("events/planet_sky", 1000, 1800, sky())
    save("events/planet_sky_room", 1000, 1800, sky(room=True))
    save("events/planet_jar", 660, 720, jar(), outline=5)
    save("events/planet_saucer", 190, 220, place(saucer(), 95, 118), outline=4)
    save("events/planet_line", 560, 12, dashes(6, 560, WHITE))
    save("events/planet_shake", 128, 128, shaking_jar())

    pile = ((7, 80, 230, 84), (3, 196, 266, 38), (9, 330, 216, 108), (5, 486, 246, 62), (2, 452, 150, 32),
            (8, 612, 176, 86), (4, 186, 160, 44), (1, 576, 280, 24), (6, 60, 84, 52))
    framed_scene("event_banner_ball", BANNER_SIZE, flat(rect(0, 0, 640, 300, NIGHT)), stars(640, 300, 50),
                 place(saucer(), 470, 96, .75), *(body(*ball) for ball in pile))

    night = flat(rect(0, 0, 200, 200, NIGHT)) + stars(200, 200, 14)
    framed_scene("guide_ball_drop", GUIDE_SIZE, night, line("M80 110V196", YELLOW, 5, stroke_dasharray="8 12"),
                 place(saucer(), 80, 86, .7), body(5, 80, 84, 28), place(pointing_hand(), 146, 112),
                 line("M120 96H176M128 88L120 96L128 104M168 88L176 96L168 104", WHITE, 5))
    framed_scene("guide_ball_merge", GUIDE_SIZE, night, body(4, 68, 44, 31), body(4, 132, 44, 31),
                 body(5, 100, 144, 45), path("M90 72H110V86H120L100 106L80 86H90Z", YELLOW))
    framed_scene("guide_ball_line", GUIDE_SIZE, night, body(7, 56, 160, 52), body(6, 152, 152, 44),
                 body(3, 108, 84, 34), dashes(70, 200, RED), tube("M164 22V42", RED, 8, 3), circle(164, 57, 6, RED, stroke_width=3))
