"""The props of the play field: the press, the fill line, the fever gauge and the moving van."""

import math

from svg import (GLASS, GOLD, INK, ORANGE, RED, SILVER, SKY, SLATE, STEEL, WHITE, YELLOW, circle, clipped,
                 ellipse, flat, gradient, mirrored, path, polygon, rect, save, shine, soft, tube, write)

FLAME = ("M66 6C70 28 92 36 94 54C98 50 100 44 100 38C112 52 116 66 114 80C111 106 90 122 64 122"
         "C36 122 14 104 14 78C14 62 22 50 32 40C33 48 36 53 40 56C38 34 50 16 66 6Z")
FLAME_CORE = "M64 52C70 66 92 74 92 93C92 108 80 116 64 116C48 116 36 108 36 93C36 76 58 70 64 52Z"


def flames():
    save("field/fever_flame_empty", 128, 128, path(FLAME, "#5a6298"), flat(path(FLAME_CORE, "#6f78b0")))
    save("field/fever_flame", 128, 128, path(FLAME, gradient(ORANGE, RED)), flat(path(FLAME_CORE, soft(GOLD))))
    face = circle(53, 90, 4.5, INK) + circle(75, 90, 4.5, INK) + path("M55 99H73Q72 110 64 110Q56 110 55 99Z", INK)
    save("field/fever_blaze", 128, 128, path(FLAME, gradient(YELLOW, ORANGE, RED)),
         flat(path(FLAME_CORE, gradient(WHITE, YELLOW)), face))


def press_head():
    band = rect(8, 44, 204, 56, soft(YELLOW), 12)
    stripes = (polygon([(x, 100), (x + 24, 100), (x + 54, 44), (x + 30, 44)], INK) for x in range(-20, 220, 48))
    bolts = (circle(x, 26, 5, SILVER, stroke_width=3) for x in (62, 110, 158))
    save("field/press_head", 220, 150, rect(50, 92, 120, 50, soft(STEEL), 12), rect(34, 6, 152, 50, soft(STEEL), 14),
         *bolts, band, clipped("band", band, flat(*stripes, rect(8, 50, 204, 10, WHITE, opacity=.35))),
         rect(8, 44, 204, 56, "none", 12), outline=8)


def fill_line():
    dashes = (rect(x, 18, 30, 12, WHITE, 6) for x in range(45, 420, 40))
    save("field/fill_line", 480, 48, *dashes, mirrored(polygon([(8, 6), (40, 24), (8, 42)], soft(RED)), 240), outline=4)


def critical_burst():
    def burst(reach, fill, **more):
        spikes = 14
        corners = []
        for i in range(2 * spikes):
            length = reach * (.76 if i % 2 else 1 - .07 * (i // 2 % 2))
            angle = math.pi * i / spikes + .1
            corners.append((240 + 232 * length * math.cos(angle), 110 + 104 * length * math.sin(angle)))
        return polygon(corners, fill, **more)

    save("field/critical_burst", 480, 220, burst(1, soft(YELLOW)), burst(.88, soft(RED), stroke="none"), outline=7)


def moving_van():
    wheels = (circle(x, 118, 20, SLATE) + circle(x, 118, 8, SILVER, stroke_width=4) for x in (58, 180))
    save("field/moving_van", 240, 150, path("M150 44H192Q200 44 205 52L226 84Q231 91 231 98V118H150Z", soft(SKY)),
         path("M170 58H191L208 84H170Z", GLASS, stroke_width=5), rect(9, 12, 144, 106, soft(ORANGE), 14),
         tube("M44 62H112M94 42L116 62L94 82", WHITE, 10, 4), shine(36, 27, 14, 5), *wheels, outline=7)


def ground_shadow():
    rings = (ellipse(300, 45, 300 - 16 * i, 45 - 4 * i, INK, opacity=.08) for i in range(5))
    save("field/ground_shadow", 600, 90, flat(*rings))


def generate():
    flames()
    press_head()
    fill_line()
    critical_burst()
    moving_van()
    ground_shadow()
    write("field/emoji.txt", "best_sale 🏆")
