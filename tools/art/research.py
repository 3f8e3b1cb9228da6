"""The lab: an icon for every research, open and locked, and the bench above the tree."""

import json
import math
import re

import charms
import goods
import symbols
from svg import (ART_DIR, BLUE, CREAM, GLASS, GOLD, GREEN, INK, LIME, MINT, ORANGE, PINK, PURPLE, RED, SILVER, SKY,
                 SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW, circle, dark, flat, gradient, group, light, line, mix, path, place,
                 polygon, rect, save, shine, soft, star, tube)

TIER_COLOURS = [CREAM, LIME, SKY, PINK, PURPLE, RED, SLATE]


def flask(colour):
    glass = "M50 14V48L20 102Q14 118 32 118H96Q114 118 108 102L78 48V14Z"
    return (path(glass, GLASS) + flat(path("M36 76H92L107 103Q112 116 96 116H32Q16 116 21 103Z", soft(colour)))
            + line(glass) + rect(43, 7, 42, 14, WHITE, 7)
            + flat(circle(54, 98, 6, WHITE, opacity=.7), circle(76, 90, 4, WHITE, opacity=.7)))


def truck():
    return (rect(6, 30, 74, 62, soft(YELLOW), 8) + path("M80 48H104L122 70V92H80Z", soft(RED))
            + path("M89 56H101L111 70H89Z", GLASS) + shine(28, 42, 13, 4)
            + "".join(circle(x, 96, 15, SLATE) + flat(circle(x, 96, 6, SILVER)) for x in (34, 98)))


def can():
    return rect(-20, -26, 40, 54, soft(RED), 8) + flat(rect(-18, -7, 36, 15, WHITE))


def falling_can():
    return line("M42 8V34M64 4V24M86 8V30", width=7) + place(can(), 64, 78, 1.4, 14)


def stacked_cans():
    return "".join(place(can(), x, y, 1.05) for x, y in ((40, 92), (88, 92), (64, 36)))


def stopwatch():
    return (rect(52, 4, 24, 18, soft(GOLD), 5) + circle(64, 72, 50, soft(RED)) + circle(64, 72, 37, WHITE)
            + flat(path("M64 72V38A34 34 0 0 1 96 83Z", MINT)) + line("M64 72L90 81", width=7))


def chew_crate():
    return place(goods.crate(), -22, -14, 1.4)


def with_corner(icon, corner):
    return charms.emblem(icon, 58, 62, .88) + charms.emblem(corner, 98, 96, .5)


def up_arrow():
    return polygon([(64, 6), (120, 70), (88, 70), (88, 122), (40, 122), (40, 70), (8, 70)], soft(GREEN))


TOPICS = {
    "hearts": goods.heart,
    "metal": goods.junk,
    "tongs": goods.tongs,
    "tongs_charge": lambda: with_corner(goods.tongs(), symbols.clock()),
    "lab": lambda: flask(GREEN),
    "store": chew_crate,
    "store_rate": lambda: with_corner(chew_crate(), up_arrow()),
    "weight": symbols.weight,
    "drop": falling_can,
    "press": lambda: charms.boot(55, 66, 2.7, soft(RED)),
    "head_start": stacked_cans,
    "tap": symbols.finger,
    "press_base": charms.hammer,
    "challenge": stopwatch,
    "cargo": truck,
}


def icon(topic, tier):
    """The topic on a medal whose colour, and a star for each tier, tell its researches apart."""
    stars = "".join(place(star(0, -54, 9, YELLOW, stroke_width=2.5), 64, 66, angle=(i - (tier - 1) / 2) * 19)
                    for i in range(tier))
    medal = circle(64, 66, 54, soft(light(TIER_COLOURS[tier - 1], .45)), stroke_width=3.5)
    return medal + charms.emblem(TOPICS[topic](), 64, 69, .76) + stars


def grayed(picture):
    def gray(match):
        red, green, blue = (int(match[0][i:i + 2], 16) for i in (0, 2, 4))
        return mix(dark(STEEL, .6), SILVER, (.3 * red + .59 * green + .11 * blue) / 255)[1:]

    return re.sub(r"(?:(?<=#)|(?<=#[vr])|(?<=[0-9a-f]{6}-))[0-9a-f]{6}", gray, picture)


def test_tubes():
    tubes = "".join(rect(x, 0, 22, 96, GLASS, 11) + rect(x, 40 + i * 8, 22, 56 - i * 8, soft(colour), 11)
                    for i, (x, colour) in enumerate(((14, PINK), (48, YELLOW), (82, BLUE))))
    return tubes + rect(0, 26, 118, 14, soft(WOOD), 5) + rect(0, 92, 118, 14, soft(WOOD), 5)


def microscope():
    return (tube("M70 132Q116 96 74 52", STEEL, 16) + place(rect(-15, -52, 30, 86, soft(WHITE), 6)
            + rect(-10, -66, 20, 16, SLATE, 4) + rect(-9, 34, 18, 16, GOLD, 3), 56, 56, angle=22)
            + rect(10, 112, 62, 10, SLATE, 4) + rect(8, 132, 104, 18, soft(BLUE), 8))


def books():
    return "".join(rect(x, -22 * (i + 1), 104, 22, soft(colour), 5)
                   for i, (x, colour) in enumerate(((0, RED), (10, TEAL), (2, GOLD))))


def bench():
    board = (rect(610, 22, 250, 126, soft(WOOD), 10) + rect(622, 34, 226, 102, dark(TEAL, .5), 5)
             + group(line("M642 116L684 92L716 102L770 54M750 54H770V74", WHITE), place(goods.cog(0, 0, 24, "none"), 812, 92),
                     stroke=WHITE, stroke_width=3))
    shelf = (place(flask(PINK), 236, 14, .5) + place(can(), 336, 52, .9) + place(flask(ORANGE), 372, 27, .4)
             + rect(216, 74, 230, 12, soft(WOOD), 5))
    things = (place(books(), 60, 222) + place(test_tubes(), 206, 116) + place(books(), 346, 222, .8)
              + tube("M560 96Q640 60 664 150", GLASS, 7, 3.5) + place(flask(GREEN), 460, 74, 1.25)
              + place(flask(PURPLE), 620, 139, .7) + place(microscope(), 750, 72) + place(test_tubes(), 916, 116))
    return board + shelf + things + rect(-10, 220, 1100, 28, soft(WOOD)) + flat(rect(0, 246, 1080, 4, INK))


def hexagon():
    """A white frame for the researches paid in chews, which the game tints."""
    corners = [(64 + 60 * math.cos(math.radians(a)), 64 + 60 * math.sin(math.radians(a))) for a in range(30, 390, 60)]
    return polygon(corners, gradient(WHITE, "#c4c7d4"))


def generate():
    table = json.loads((ART_DIR.parent / "01.DataTable" / "research.json").read_text(encoding="utf-8"))
    for row in table["listresearchRow"]:
        topic, tier = re.fullmatch(r"research_(\w+)_t(\d)", row["img"]).groups()
        picture = icon(topic, int(tier))
        save(f"research/{row['img']}", 128, 128, picture)
        save(f"research/{row['img']}_1", 128, 128, grayed(picture))
    save("research/research_bench", 1080, 250, bench(), outline=4)
    save("research/research_hexagon", 128, 128, hexagon())
