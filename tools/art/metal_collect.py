"""The metal-collect board: its tiles, their scrap and the yard behind it."""

import math

from svg import (BLUE, BROWN, GOLD, GREEN, INK, ORANGE, RED, SILVER, SLATE, STEEL, TEAL, WHITE, WOOD, YELLOW,
                 circle, dark, ellipse, flat, light, line, path, place, polygon, rect, save, shine, soft, tube)

METAL = soft(light(SILVER, .5))


def ring_of(radii, turn=0):
    step = 2 * math.pi / len(radii)
    return [(r * math.cos(turn + i * step), r * math.sin(turn + i * step)) for i, r in enumerate(radii)]


def nut(colour):
    return polygon(ring_of([44] * 6), METAL) + circle(0, 0, 18, dark(colour))


def gear(colour):
    return polygon(ring_of([45, 45, 33, 33] * 8, -.1), METAL) + circle(0, 0, 13, dark(colour))


def spring(_):
    return place(tube("M-22 -34H22L-22 -12H22L-22 11H22L-22 34H22", light(SILVER, .5), 8, 4), angle=12)


def screw(_):
    threads = "".join(line(f"M-12 {y}L12 {y - 6}", width=3.5) for y in (-2, 11, 24))
    return place(path("M-13 -22V30L0 48L13 30V-22Z", METAL) + threads
                 + path("M-31 -20Q-31 -45 0 -45Q31 -45 31 -20Z", METAL) + line("M0 -44V-33"), angle=40)


# Each colour has a shape of its own, for players who cannot tell the colours apart.
TILES = [(RED, nut), (GOLD, gear), (GREEN, spring), (BLUE, screw)]


def tile(colour):
    return (rect(3, 3, 94, 94, dark(colour, .35), 24) + flat(rect(5, 5, 90, 82, soft(colour), 22))
            + shine(24, 17, 12, 5, -25))


def tyre(x, y):
    return circle(x, y, 32, soft(SLATE)) + circle(x, y, 14, STEEL)


def barrel(x, y, colour):
    return rect(x, y, 58, 80, soft(colour), 10) + line(f"M{x} {y + 26}h58M{x} {y + 54}h58")


def heap(x, width, height):
    outline = (f"M{x} 352q{width * .12} {-height * .7} {width * .32} {-height * .72}"
               f"q{width * .18} {-height * .55} {width * .38} 0q{width * .2} {height * .1} {width * .3} {height * .72}Z")
    spots = [(.2, .25), (.38, .55), (.52, .8), (.66, .45), (.82, .22), (.48, .22)]
    bits = "".join(place(TILES[i % 4][1](STEEL), x + width * u, 352 - height * v, .5, i * 50)
                   for i, (u, v) in enumerate(spots))
    return path(outline, soft(STEEL)) + bits


YARD_WIDTH = 1080


def fence():
    """The boards, 25 to the width, so that the fence goes on beside the yard in a wide window."""
    pitch = YARD_WIDTH / 25
    return "".join(path(f"M{x * pitch - 10:g} 352V232l22 -16l22 16V352Z", soft(WOOD), stroke=dark(BROWN, .1))
                   for x in range(26))


def yard():
    clouds = flat(*(ellipse(x + dx, y + dy, r * 1.4, r, WHITE, opacity=.8)
                    for x, y in ((110, 70), (520, 120), (980, 60)) for dx, dy, r in ((0, 0, 26), (40, 8, 20), (-40, 9, 18))))
    crane = (tube("M860 340V130L690 96", YELLOW, 18) + line("M694 100V150") + circle(860, 130, 17, soft(ORANGE))
             + path("M654 178q40 -56 80 0Z", soft(RED)) + place(gear(STEEL), 694, 196, .42))
    # The heaps keep inside the picture, so the fence beside it goes on bare.
    return (clouds + fence() + crane + heap(12, 290, 170) + heap(430, 280, 120) + heap(760, 300, 180)
            + barrel(720, 272, TEAL) + tyre(420, 320))


def generate():
    for index, (colour, scrap) in enumerate(TILES):
        save(f"metal_collect/metal_tile_{index}", 100, 100, tile(colour))
        save(f"metal_collect/metal_scrap_{index}", 100, 100, place(scrap(colour), 50, 50), outline=5)
    linked = [(0, 0), (50, 0), (50, 50)]
    save("metal_collect/metal_rule_chain", 100, 100, place(tile(BLUE), 0, 50, .5),
         *(place(tile(RED), x, y, .5) for x, y in linked), tube("M25 24H75V74", WHITE, 7, 3), outline=5)
    save("metal_collect/metal_speech_tail", 36, 40, flat(path("M36 4H29L3 30L29 34H36Z", WHITE)),
         line("M29 4L3 30L29 34"), outline=4)
    save("metal_collect/metal_yard", YARD_WIDTH, 380, yard(), outline=4)
    save("metal_collect/metal_yard_room", YARD_WIDTH, 380, fence(), outline=4)
