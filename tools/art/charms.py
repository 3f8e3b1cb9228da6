"""The icons of the press skills, the artifacts and the talismans."""

from goods import bolt, coin, gum, small_boot, ticket, twinkle
from svg import *

SIZE = 128


def emblem(icon, x, y, scale):
    """A whole icon, shrunk and centred on a point."""
    return place(group(icon, stroke_width=3 / scale), x - 64 * scale, y - 64 * scale, scale)


def boot(x, y, scale, colour=CREAM):
    return place(small_boot(colour, stroke_width=3.5 / scale), x, y, scale)


def skill(colour, *parts):
    return rect(7, 7, 114, 114, soft(colour), 26) + "".join(parts)


def target(colour):
    return (circle(64, 64, 38, WHITE)
            + flat(circle(64, 64, 27, colour), circle(64, 64, 17, WHITE), circle(64, 64, 9, colour))
            + line("M64 18v16M64 94v16M18 64h16M94 64h16", width=6))


def burst(*colours):
    return star(64, 64, 52, gradient(*colours), 10, .66, stroke_width=3.5)


def skills():
    return {
        4001: skill(GREEN, boot(61, 58, 1.6), line("M28 102H100", WHITE, 6)),
        4002: skill(SKY, target(RED)),
        4003: skill(RED, burst(YELLOW, ORANGE), boot(62, 63, 1.1)),
        4004: skill(PURPLE, target(GOLD), emblem(bolt(), 90, 42, .56)),
        4005: skill(NAVY, burst(PINK, PURPLE), boot(60, 65, 1.1, YELLOW), emblem(bolt(), 94, 38, .5)),
    }


def piggy_bank():
    return (emblem(coin(), 60, 24, .36) + rect(32, 96, 18, 22, GOLD, 6) + rect(72, 96, 18, 22, GOLD, 6)
            + polygon([(78, 46), (98, 28), (100, 58)], GOLD) + line("M16 70q-12-6-6-14")
            + ellipse(60, 74, 46, 35, gradient(YELLOW, ORANGE)) + rect(98, 64, 22, 25, soft(ORANGE), 9)
            + flat(circle(87, 66, 4.5, INK)) + line("M48 49H70") + shine(34, 62, 11, 5, -45))


def hammer():
    head = rect(-38, -50, 76, 38, soft(STEEL), 8) + flat(circle(-22, -24, 7, BROWN), circle(-10, -20, 4, BROWN),
                                                         circle(24, -38, 6, BROWN))
    return place(
        rect(-9, -20, 18, 78, soft(WOOD), 7) + rect(-11, 26, 22, 33, soft(RED), 8) + head + shine(-8, -42, 14, 3), 60,
        68, angle=35)


def anchor():
    flukes = mirrored(polygon([(16, 62), (38, 82), (10, 92)], soft(TEAL)), 64)
    return (tube("M64 10A11 11 0 0 1 64 32A11 11 0 0 1 64 10", GOLD, 6)
            + tube("M64 38V108M42 52H86M23 84Q32 110 64 110T105 84", TEAL, 12) + flukes
            + line("M62 62V94", light(TEAL, .6), 3))


def coupon():
    percent = line("M-12 15L12-15", WHITE, 6) + circle(-13, -9, 6, "none", stroke=WHITE) + circle(
        13, 9, 6, "none", stroke=WHITE)
    return ticket(GREEN, percent) + twinkle(104, 104, 15, YELLOW)


def hourglass():
    glass = "M34 20H94Q94 52 70 64Q94 76 94 108H34Q34 76 58 64Q34 52 34 20Z"
    return (path(glass, GLASS) + flat(path("M44 42H84Q78 56 64 62Q50 56 44 42ZM38 106Q64 70 90 106Z", ORANGE))
            + rect(22, 8, 84, 15, soft(PURPLE), 7) + rect(22, 105, 84, 15, soft(PURPLE), 7))


def battery():
    return place(
        rect(-13, -56, 26, 16, SILVER, 4) + rect(-32, -44, 64, 98, soft(TEAL), 13) + emblem(bolt(), 0, 5, .62), 64, 64,
        angle=14)


def dumbbell():
    plates = rect(-58, -20, 16, 40, soft(GOLD), 6) + rect(-46, -31, 22, 62, soft(BLUE), 8)
    return place(rect(-30, -8, 60, 16, soft(SILVER)) + mirrored(plates, 0), 64, 64, angle=-32) + twinkle(
        36, 26, 14, YELLOW)


def talisman(colour, sign):
    """A cloth charm on a cord."""
    return (mirrored(tube("M64 22Q40 0 40 14T64 22", RED, 4, 3), 64)
            + path("M46 20H82L106 42V112Q106 122 96 122H32Q22 122 22 112V42Z", soft(colour))
            + circle(64, 26, 7, GOLD, stroke_width=3) + circle(64, 77, 34, CREAM, stroke=GOLD) + sign)


def moon():
    return path("M68 53A24 24 0 1 0 87 86A20 20 0 0 1 68 53Z", soft(GOLD), stroke_width=3) + twinkle(80, 68, 9, NAVY)


def mountain():
    return group(polygon([(66, 94), (78, 68), (91, 94)], LIME), polygon([(38, 94), (60, 54), (82, 94)], GREEN),
                 polygon([(51, 70), (60, 54), (69, 70), (60, 74)], WHITE), stroke_width=3)


def sun():
    return star(64, 77, 29, ORANGE, 10, .68, stroke_width=3) + circle(64, 77, 15, soft(YELLOW), stroke_width=3)


def wind():
    return line("M42 70H66A8 8 0 1 0 58 61M39 80H80A8 8 0 1 0 74 67M46 90H66A7 7 0 1 1 60 99", BLUE, 5)


def generate():
    artifacts = (piggy_bank(), dumbbell(), anchor(), coupon(), hourglass(), battery(), hammer())
    talismans = (talisman(PINK, emblem(gum(), 64, 77, .52)), talisman(RED, emblem(bolt(), 64, 77, .48)),
                 talisman(NAVY, moon()), talisman(GREEN, mountain()), talisman(ORANGE, sun()), talisman(BLUE, wind()))
    for key, icon in (skills() | dict(enumerate(artifacts, 5201)) | dict(enumerate(talismans, 5301))).items():
        save(f"equipment/{key}", SIZE, SIZE, icon)
