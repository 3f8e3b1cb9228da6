"""The book-stacking game: the books, the bookworm that carries them and the sky that the tower climbs through."""

import random

from events import BANNER_SIZE, GUIDE_SIZE, framed_scene, pointing_hand
from svg import *
from world_props import cloud, hot_air_balloon, tree

COVERS = (RED, BLUE, GREEN, PURPLE, ORANGE, TEAL, PINK, GOLD)


def book(index):
    """Lies about the origin, 230 by 40. Every third shows its pages instead of its spine."""
    colour = COVERS[index % len(COVERS)]
    if index % 3 == 2:
        return (path("M112-20H-96Q-114-20-114 0T-96 20H112V13H107V-13H112Z", soft(colour))
                + path("M107-12H-92Q-103-12-103 0T-92 12H107Z", CREAM, stroke_width=2.5)
                + line("M-86-4H96M-70 4H100", WOOD, 2) + path("M50 2V22L58 17L66 22V2Z", RED, stroke_width=2))
    bands = (rect(x, -18, 7, 36, light(YELLOW, .3)) for x in (-96, -83, 76, 89))
    label = (rect(-46, -10, 92, 20, CREAM, 6, stroke_width=2.5) + line("M-32 0H6M16 0H32", dark(colour), 4)
             if index % 3 else flat(*(star(x, 0, 11, CREAM) for x in (-32, 0, 32))))
    return (rect(-114, -20, 228, 40, soft(colour), 8) + flat(*bands, rect(-106, -15, 212, 4, WHITE, 2, opacity=.4))
            + label)


def pile(x, y, scale, offsets):
    return place("".join(place(book(i), offset, -40 * i) for i, offset in enumerate(offsets)), x, y, scale)


def bookworm():
    """Hangs from its propeller cap; its claw ends at the origin."""
    body = "".join(circle(x, y, r, soft(LIME)) for x, y, r in ((-50, -58, 11), (-37, -46, 15), (-17, -42, 18), (2, -54, 20)))
    glasses = "".join(circle(x, -88, 12, WHITE, stroke_width=3.5) + flat(circle(x + 1, -86, 5, INK)) for x in (-7, 19))
    return (line("M-6-30L-40 0M-6-30L40 0", width=4) + body + circle(6, -86, 31, soft(LIME)) + glasses
            + line("M-2-70q8 7 16 0", width=3) + line("M6-122V-136") + path("M-20-106Q6-138 32-106Z", soft(RED))
            + ellipse(6, -138, 38, 5, YELLOW, stroke_width=3))


def gauge(x, y, cell):
    colours = (RED, ORANGE, YELLOW, GREEN, YELLOW, ORANGE, RED)
    return "".join(rect(x + (i - 3.5) * cell, y, cell, cell * 1.2, soft(c), 3, stroke_width=3)
                   for i, c in enumerate(colours))


def planet(colour):
    return (group(ellipse(0, 0, 92, 22, "none", stroke=CREAM, stroke_width=9), circle(0, 0, 54, soft(colour)),
                  line("M-92 0A92 22 0 0 0 92 0", CREAM, 9), transform="rotate(-18)") + shine(-22, -28, 14, 7, -35))


def rocket():
    return place(path("M-13 44Q0 100 13 44Z", gradient(YELLOW, ORANGE), stroke="none")
                 + mirrored(path("M-20 8Q-46 26-40 56L-16 42Z", soft(RED)), 0)
                 + path("M0-76Q40-30 20 46H-20Q-40-30 0-76Z", soft(WHITE)) + circle(0, -16, 13, soft(SKY)), angle=35)


def moon():
    craters = (circle(x, y, r, WOOD, opacity=.35) for x, y, r in ((-26, -20, 15), (24, 8, 20), (-14, 36, 10)))
    return circle(0, 0, 72, soft(CREAM)) + flat(*craters)


def stars(width, height, count):
    dice = random.Random(5)
    return flat(*(star(dice.uniform(0, width), dice.uniform(0, height), dice.uniform(2, 7), WHITE, 4, .4, opacity=.8)
                  for _ in range(count)))


def hills():
    """A lawn with its trees, beside which the lawn alone goes on."""
    return ("".join(tree(x, 330, s) for x, s in ((100, .8), (300, .62), (905, .62), (1100, .8)))
            + path("M-10 330Q600 296 1210 330V650H-10Z", gradient(LIME, GREEN)))


def lawn():
    return rect(-10, 330, 1220, 320, gradient(LIME, GREEN))


def library():
    """The plinth that the first book lies on, whose top is 330 above the bottom edge, on the lawn of the hills."""
    columns = (rect(x, 170, 22, 130, soft(WHITE), 4) for x in range(470, 740, 62))
    house = (rect(456, 164, 288, 140, dark(CREAM, .2)) + "".join(columns) + path("M436 170L600 84L764 170Z", soft(PINK))
             + circle(600, 138, 16, CREAM) + rect(440, 296, 320, 22, soft(CREAM), 4))
    return (group(house, stroke=mix(INK, SKY, .55), stroke_width=3)
            + flat(ellipse(600, 432, 250, 18, INK, opacity=.2))
            + rect(410, 330, 34, 102, soft(BROWN), 6) + rect(756, 330, 34, 102, soft(BROWN), 6)
            + rect(424, 330, 352, 44, soft(WOOD), 4) + circle(600, 357, 7, GOLD, stroke_width=3)
            + rect(380, 310, 440, 28, soft(light(WOOD, .2)), 10))


def pictures_for_pages():
    sky = flat(rect(0, 0, 640, 300, gradient(BLUE, SKY, CREAM)))
    framed_scene("event_banner_book", BANNER_SIZE, sky, cloud(90, 150, .7), cloud(560, 230, .8),
                 hot_air_balloon(90, 215, .45, RED), place(planet(PINK), 590, 50, .4),
                 pile(290, 296, .9, (0, 20, -14, 12, 38, 10)),
                 place(place(book(7), 0, 20) + bookworm(), 500, 140, .85, 8))
    day = flat(rect(0, 0, 200, 200, gradient(SKY, CREAM)))
    framed_scene("guide_book_tap", GUIDE_SIZE, day, place(place(book(4), 0, 20) + bookworm(), 100, 92, .55),
                 gauge(100, 140, 24), polygon([(88, 122), (112, 122), (100, 144)], WHITE),
                 place(pointing_hand(), 160, 130, .8, -20))
    framed_scene("guide_book_reach", GUIDE_SIZE, day, pile(78, 184, .55, (0, 14, -10, 8)),
                 place(book(4), 150, 84, .55, 24), line("M140 22l26 26m0-26l-26 26", RED, 9))
    framed_scene("guide_book_balance", GUIDE_SIZE, day,
                 place(pile(0, 0, .5, (0, 20, 44, 70, 100)), 74, 184, angle=7), rect(18, 26, 164, 28, NAVY, 14),
                 flat(rect(100, 30, 68, 20, soft(RED), 4)), line("M100 20V60", WHITE, 5))


def generate():
    for index in range(len(COVERS)):
        save(f"events/stack_book_{index}", 236, 48, place(book(index), 118, 24), outline=4)
    save("events/stack_worm", 140, 156, place(bookworm(), 70, 150), outline=4)
    save("events/stack_pointer", 56, 56, path("M8 8H48L28 48Z", gradient(WHITE, YELLOW)), outline=6)
    save("events/stack_hills", 1200, 640, hills(), outline=4)
    save("events/stack_hills_room", 1200, 640, lawn(), outline=4)
    save("events/stack_library", 1200, 640, library(), outline=4)
    save("events/stack_stars", 400, 400, stars(400, 400, 26))
    props = {"cloud": cloud(0, 20, .75), "balloon": hot_air_balloon(0, -20, .7, RED), "planet": planet(PINK),
             "giant": planet(TEAL), "rocket": rocket(), "moon": moon()}
    for name, prop in props.items():
        save(f"events/stack_{name}", 240, 240, place(prop, 120, 120), outline=4)
    pictures_for_pages()
