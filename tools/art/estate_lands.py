"""The island that each cluster stands on, and the sky behind it. The street runs through the origin."""

import math
import random

from estate_parts import *
from world_props import CHEERFUL, balloon, birds, bush, cloud, hot_air_balloon, pine, spokes, sun, tree

SKY_SIZE = (720, 556)
REACH = 350
# Where the far edge of the ground is.
BACK = 22
PLOTS = (0, -120, 120, -246, 246)


def distant(colour, *parts):
    """Scenery with a soft outline, so that the buildings stand out against it."""
    return group(*parts, stroke=colour, stroke_width=2.5)


def mounds(colour, *spans):
    return flat(*(path(f"M{x - width} {-BACK}Q{x} {-BACK - 2 * height} {x + width} {-BACK}Z", soft(colour))
                  for x, width, height in spans))


def peaks(colour, cap, *spans):
    def peak(x, width, height):
        top, w, h = -BACK - height, width * .3, height * .3
        return (taper(2 * width, 0, height, colour, BACK, x)
                + polygon([(x, top), (x + w, top + h), (x + w / 3, top + h * .8), (x, top + h * 1.15),
                           (x - w / 2, top + h * .8), (x - w, top + h)], cap))
    return flat(*(peak(*span) for span in spans))


def rooftops(seed, lowest, highest, colour, pitched=False):
    dice, parts = random.Random(seed), []
    for x in range(-300, 301, 60):
        height = dice.randint(lowest, highest)
        shade = light(colour, dice.random() * .3)
        parts += [box(58, height, shade, BACK, x), taper(62, 0, 26, dark(shade, .12), BACK + height, x) * pitched]
        parts += [rect(x + dx, -BACK - y, 10, 13, light(colour, .6), 2) for dx in (-16, 6) for y in range(30, height - 6, 26)]
    return flat(*parts)


def ferris_wheel(x, y, radius, colour):
    cabins = (circle(x + radius * math.sin(i * math.pi / 5), -y + radius * math.cos(i * math.pi / 5), 11,
                     light(CHEERFUL[i % 7], .3)) for i in range(10))
    return distant(colour, place(spokes(radius, 10, colour, 3), x, -y), circle(x, -y, radius, "none", stroke_width=5),
                   line(f"M{x - 46} {-BACK}L{x} {-y}L{x + 46} {-BACK}", colour, 7), *cabins)


def kelp(x, height, colour):
    return line(f"M{x} {-BACK}q-16-16 0-32" + "t0-32" * (height // 32), colour, 11)


def backyard():
    pickets = (path(f"M{x} {-BACK}v-44l8-9l8 9v44Z", CREAM) for x in range(-328, 320, 22))
    return (distant("#4ea866", tree(-180, -BACK, .62, "#86d67f"), tree(70, -BACK, .5, "#9be08a"), tree(280, -BACK, .56, "#86d67f"),
                    bush(-50, -BACK - 20, .7, "#86d67f"), bush(-280, -BACK - 16, .7, "#9be08a"))
            + distant("#c9a877", box(650, 7, CREAM, BACK + 26), *pickets))


def village():
    return (mounds("#a9e08c", (-150, 185, 130), (170, 165, 100)) + mounds("#e8dc7d", (20, 190, 62))
            + distant("#4ea866", *(tree(x, -y, .24, "#78cc78") for x, y in ((-190, 132), (-150, 144), (190, 112), (-310, 22), (310, 22)))))


def market():
    pennants = (path(f"M{x} {-172 + (1 - (x / 330) ** 2) * 34:.0f}h18l-9 18Z", light(CHEERFUL[i % 7], .2))
                for i, x in enumerate(range(-320, 310, 28)))
    return (rooftops(3, 64, 108, "#f0b9a0", True)
            + distant("#a8788a", line("M-330-22V-172Q0-104 330-172V-22", "#a8788a", 3), *pennants))


def seaside():
    waves = "".join(f"M{x} {-y}q8-8 16 0t16 0" for x, y in ((-290, 44), (-190, 62), (-70, 42), (50, 64), (170, 46), (270, 58)))
    return (flat(rect(-338, -84, 676, 70, gradient("#39b4ea", "#8fe6f0"), 30), path("M-62-88v-44l26 44ZM-72-84h42l-8 10h-26Z", WHITE))
            + line(waves, WHITE, 3) + palm(-322, BACK - 4, .8) + palm(62, BACK - 4, 1.1))


def downtown():
    return rooftops(8, 130, 240, "#a996dc") + rooftops(5, 60, 130, "#8b83cf")


def funfair():
    track = "M20-22C70-230 130-230 180-110S290-160 330-22"
    posts = "".join(f"M{x} {-BACK}V{-y}" for x, y in ((60, 130), (90, 176), (120, 184), (150, 160), (180, 110), (220, 76), (260, 92), (300, 82)))
    return (ferris_wheel(-150, 170, 112, "#fff0fa") + line(posts, "#f7c9ec", 4) + line(track, "#fff0fa", 7)
            + distant("#b0609f", balloon(-320, -92, YELLOW, .4), balloon(-300, -84, MINT, .36)))


def alpine():
    return (peaks("#9db4e6", WHITE, (-180, 155, 230), (190, 145, 200), (10, 170, 270))
            + distant("#3d7f86", *(pine(x, -BACK, size, "#6fbfae") for x, size in ((-316, .4), (-184, .5), (-60, .42), (62, .5), (186, .4), (318, .44)))))


def oasis():
    return (mounds("#f4b873", (-170, 165, 110), (150, 185, 140)) + mounds("#f9d28f", (-10, 220, 66))
            + palm(-62, BACK, 1.2) + palm(186, BACK, 1) + emblem("cactus", -326, 44, 56))


def undersea():
    return (mounds("#3f9cc9", (-190, 145, 130), (30, 130, 90), (210, 125, 150))
            + "".join(kelp(x, height, "#4fd1b0") for x, height in ((-318, 96), (-184, 160), (-62, 128), (62, 96), (184, 160), (318, 128))))


def moon():
    return (peaks("#7f88b5", "#a9b1d6", (-230, 105, 110), (-90, 120, 150), (90, 100, 90), (220, 115, 130))
            + mounds("#a3abd0", (-170, 150, 40), (130, 190, 48)))


def galaxy():
    shards = ((-310, 30, 100), (-196, 44, 190), (-160, 28, 110), (-60, 36, 150), (58, 40, 180), (96, 26, 100), (190, 34, 140), (312, 28, 110))
    return distant("#4a3596", *(crystal(x, width, height, "#8a6be0" if x % 4 else "#6a7be0", BACK) for x, width, height in shards))


def clouds(colour=WHITE):
    return cloud(120, 250, .7, colour, .8) + cloud(450, 120, .6, colour) + cloud(660, 270, .55, colour, .8) + cloud(60, 520, .9, colour, .7)


def stars(seed):
    dice = random.Random(seed)
    return flat(*(star(dice.randrange(720), dice.randrange(556), dice.choice((2, 3, 3, 7)), CREAM, 4, .4) for _ in range(80)))


def depths():
    beams = (path(f"M{x} 0h60l-110 556h-110Z", WHITE, opacity=.08) for x in (180, 420, 680))
    bubbles = (circle(x, y, r, "none", stroke=GLASS, stroke_width=2) for x, y, r in ((340, 90, 9), (356, 58, 5), (670, 170, 11), (690, 130, 6), (60, 230, 8)))
    return flat(*beams, *bubbles) + distant("#2b7fc0", motif("fish", 470, 110, .4), motif("fish", 520, 84, .3))


# By cluster: the scenery, the colours of the ground, the street and the rock, the sky's colours and what is in it.
LANDS = [
    (backyard, "#7fd264", "#ecd29c", BROWN, ("#58b7ff", "#d3f3ff"), sun(620, 90, 38) + clouds()),
    (village, "#93d45e", "#dcb47c", BROWN, ("#6fc3f7", "#fff4cf"), clouds() + birds(300, 100)),
    (market, "#d9c3ae", "#b59f9f", "#9c6f62", ("#78c8f0", "#ffe6d0"), clouds() + hot_air_balloon(330, 70, .45, RED)),
    (seaside, "#fbe3a2", WOOD, "#d9a566", ("#35aef5", "#c9fbff"), sun(380, 90, 42) + birds(470, 150) + cloud(130, 250, .7)),
    (downtown, "#c4c9dd", SLATE, "#6b7394", ("#6a6fd8", "#ffb9a3", "#ffe0a8"), clouds("#ffd9dc")),
    (funfair, "#8fdc9a", "#ffd0e4", "#a36bb0", ("#8a63dc", "#ff9ecb", "#ffd9a8"), stars(6) + cloud(470, 120, .6, "#ffd9ec")),
    (alpine, "#f4fbff", "#bfe2f7", "#7d8fbd", ("#5d9bea", "#e3f3ff"), clouds() + stars(7)),
    (oasis, "#f9d997", "#e6ab6b", "#c9794a", ("#ff9d5c", "#ffe9b0"), sun(390, 120, 56)),
    (undersea, "#ecdcae", "#8fd6d0", "#4a6fa8", ("#3cc3e8", "#1c4f9e"), depths()),
    (moon, "#cdd3e8", "#959ec4", "#646c99", ("#161a45", "#3b4699"), stars(10) + halo(390, -100, 80, SKY) + circle(390, 100, 42, soft(BLUE))
     + flat(path("M362 80q18-16 30-6t-6 22t-4 24q-22-12-20-40ZM404 104q16-10 22 2q-4 20-18 24Z", LIME))),
    (galaxy, "#9f86ee", "#5fe0d8", "#4a3596", ("#1d1450", "#6b2f96", "#d05aa8"),
     halo(420, -180, 240, PINK) + stars(11) + motif("planet", 390, 90, 1.1, outline=3)),
]


def empty_plot(x):
    """A building hides the sign on its plot."""
    return group(ellipse(x, -5, 34, 5, INK, stroke="none", opacity=.12), box(4, 16, WOOD, 4, x, 1), box(24, 17, CREAM, 16, x),
                 line(f"M{x - 4.5} -24.5h9M{x} -29v9", GREEN, 3), stroke_width=2)


def land(scenery, ground, street, rock):
    underside = path(f"M{10 - REACH} 30L-318 74L-262 84L-214 106L-140 96L-70 116L10 104L90 116L160 94L232 102L280 78L322 70L{REACH - 10} 30Z",
                     gradient(rock, dark(rock, .35)))
    stones = flat(*(ellipse(x, 62 + x * 7 % 17, 13, 6, light(rock, .22)) for x in range(-280, 300, 62)))
    marks = "".join(f"M{x} 20h22" for x in range(-320, 320, 44))
    return (scenery() + underside + stones + rect(-REACH, -BACK - 2, 2 * REACH, 70, soft(ground), 24)
            + flat(rect(2 - REACH, 7, 2 * REACH - 4, 25, street, 8)) + line(marks, light(street, .5), 3)
            + "".join(map(empty_plot, PLOTS)))
