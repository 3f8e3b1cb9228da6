"""The snake game: the snake's faces, its picnic lawn and the pictures that explain it."""

import random

from events import BANNER_SIZE, GUIDE_SIZE, framed_scene, pointing_hand
from goods import rice
from svg import *

SCALES = "#5b8def"
LAWN = ("#b5e46a", "#a7da5c")


def head(crashed=False):
    """Looks up, about the origin."""
    if crashed:
        eyes = mirrored(circle(-18, -6, 14, WHITE) + line("M-24-12l12 12m0-12l-12 12", width=4), 0)
    else:
        eyes = mirrored(circle(-18, -6, 14, WHITE) + flat(circle(-17, -10, 7.5, INK), circle(-20, -13, 2.6, WHITE)), 0)
    return (path("M0-40Q30-40 36-6Q42 34 0 36Q-42 34-36-6Q-30-40 0-40Z", soft(SCALES))
            + flat(mirrored(circle(-7, -30, 2.4, INK) + ellipse(-24, 17, 7, 5, PINK), 0), star(0, 20, 8, YELLOW, 4))
            + eyes)


def tongue():
    return tube("M0 0V-18M0-18l-7-9M0-18l7-9", RED, 4, 2.5)


def snake(outline, x, y, angle, scale=1, crashed=False):
    width = 52 * scale
    return (tube(outline, SCALES, width, 4)
            + line(outline, light(SCALES), width * .42, stroke_dasharray=f"0 {width * .8:g}")
            + place(place(tongue(), 0, -36) + head(crashed), x, y, scale, angle))


def lawn(width, height, cell):
    squares = (rect(x * cell, y * cell, cell, cell, LAWN[1])
               for x in range(width // cell + 1) for y in range(height // cell + 1) if (x + y) % 2)
    return flat(rect(0, 0, width, height, LAWN[0]), *squares)


def bowl(x, y, scale):
    return place(place(rice(), -64, -64), x, y, scale)


def meadow():
    dice, parts = random.Random(3), []
    for column in range(4):
        for row in range(4):
            x, y = column * 100 + dice.uniform(20, 80), row * 100 + dice.uniform(20, 80)
            if dice.random() < .45:
                petal = dice.choice((WHITE, PINK, CREAM))
                parts += [place(circle(0, -7, 5.5, petal), x, y, angle=72 * i) for i in range(5)]
                parts.append(circle(x, y, 4, GOLD))
            else:
                parts.append(place(line("M-8-9L-4 2M0-13V2M8-9L4 2", dark(GREEN, .3), 3.5), x, y))
    return flat(*parts)


def generate():
    save("events/snake_head", 96, 96, place(head(), 48, 48), outline=4)
    save("events/snake_head_crashed", 96, 96, place(head(True), 48, 48), outline=4)
    save("events/snake_tongue", 32, 40, place(tongue(), 16, 35))
    save("events/snake_bead", 64, 64, flat(circle(32, 32, 31.5, WHITE)))
    save("events/snake_dizzy", 128, 128, *(place(star(0, -44, 16, YELLOW), 64, 64, angle=120 * i) for i in range(3)),
         outline=3.5)
    save("events/snake_meadow", 400, 400, meadow())
    framed_scene("event_banner_snake", BANNER_SIZE, lawn(640, 300, 60), bowl(545, 120, 1.15), bowl(215, 140, .5),
                 snake("M-30 130H50Q100 130 100 180T160 235H250Q310 235 310 180T360 130H390", 400, 130, 90, 1.3))
    field = lawn(200, 200, 40)
    framed_scene("guide_snake_turn", GUIDE_SIZE, field, snake("M50 220V90Q50 56 84 56H120", 124, 56, 90, .7),
                 tube("M96 122H172M156 106L174 122L156 138", WHITE, 7, 3), place(pointing_hand(), 116, 126, .85))
    framed_scene("guide_snake_eat", GUIDE_SIZE, field, bowl(146, 74, .65),
                 snake("M220 164H70Q34 164 34 124T64 78", 66, 78, 90, .7))
    framed_scene("guide_snake_crash", GUIDE_SIZE, field, rect(-10, -10, 220, 50, soft(WOOD)),
                 snake("M-20 166H70Q104 166 104 130V76", 104, 70, 0, .8, True),
                 star(52, 52, 17, YELLOW), star(156, 58, 14, YELLOW))
