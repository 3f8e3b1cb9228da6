"""The icons of the press skills, the artifacts and the talismans. Each hints at what it improves."""

from goods import bolt, coin, gum, small_boot, twinkle
from svg import *
from symbols import weight

SIZE = 128


def emblem(icon, x, y, scale):
    """A whole icon, shrunk and centred on a point."""
    return place(group(icon, stroke_width=3 / scale), x - 64 * scale, y - 64 * scale, scale)


def boot(x, y, scale, colour=CREAM):
    return place(small_boot(colour, stroke_width=3.5 / scale), x, y, scale)


def skill(colour, *parts):
    return rect(7, 7, 114, 114, soft(colour), 26) + "".join(parts)


def target(colour):
    return (circle(64, 64, 38, WHITE) + flat(circle(64, 64, 27, colour), circle(64, 64, 17, WHITE), circle(64, 64, 9, colour))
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
            + polygon([(78, 46), (98, 28), (100, 58)], GOLD) + line("M16 70q-12-6-6-14") + ellipse(60, 74, 46, 35, gradient(YELLOW, ORANGE))
            + rect(98, 64, 22, 25, soft(ORANGE), 9) + flat(circle(87, 66, 4.5, INK)) + line("M48 49H70") + shine(34, 62, 11, 5, -45))


def gauntlet():
    knuckles = "".join(rect(x, 16, 21, 42, soft(RED), 10) for x in (24, 44, 64, 84))
    return (rect(24, 36, 81, 60, soft(RED), 20) + knuckles + rect(16, 54, 52, 22, soft(RED), 11)
            + rect(32, 92, 66, 28, soft(GOLD), 8) + circle(65, 106, 8, MINT, stroke_width=3))


def stone_idol():
    return (path("M30 118L24 40Q24 10 64 10T104 40L98 118Z", soft(STEEL)) + rect(22, 38, 84, 13, soft(SLATE), 6)
            + mirrored(ellipse(43, 61, 8, 6, MINT, stroke_width=3), 64) + path("M59 51L53 86H75L69 51Z", SILVER, stroke_width=3.5)
            + line("M48 99H80") + rect(16, 110, 96, 12, soft(GREEN), 6) + shine(46, 23, 11, 4, -20))


def price_tag():
    percent = (line("M-14 30L14-8", WHITE, 6) + circle(-12, -3, 6, "none", stroke=WHITE) + circle(12, 25, 6, "none", stroke=WHITE))
    return place(path("M0-56L32-26V44Q32 52 24 52H-24Q-32 52-32 44V-26Z", soft(GREEN)) + circle(0, -30, 7, CREAM, stroke_width=3.5) + percent,
                 64, 63, angle=28)


def hourglass():
    glass = "M34 20H94Q94 52 70 64Q94 76 94 108H34Q34 76 58 64Q34 52 34 20Z"
    return (path(glass, GLASS) + flat(path("M44 42H84Q78 56 64 62Q50 56 44 42ZM38 106Q64 70 90 106Z", ORANGE))
            + rect(22, 8, 84, 15, soft(PURPLE), 7) + rect(22, 105, 84, 15, soft(PURPLE), 7))


def battery():
    return place(rect(-13, -56, 26, 16, SILVER, 4) + rect(-32, -44, 64, 98, soft(TEAL), 13) + emblem(bolt(), 0, 5, .62), 64, 64, angle=14)


def dumbbell():
    plates = rect(-58, -20, 16, 40, soft(GOLD), 6) + rect(-46, -31, 22, 62, soft(BLUE), 8)
    return place(rect(-30, -8, 60, 16, soft(SILVER)) + mirrored(plates, 0), 64, 64, angle=-32) + twinkle(36, 26, 14, YELLOW)


def talisman(colour, sign):
    """A cloth charm on a cord."""
    return (mirrored(tube("M64 22Q40 0 40 14T64 22", RED, 4, 3), 64)
            + path("M46 20H82L106 42V112Q106 122 96 122H32Q22 122 22 112V42Z", soft(colour))
            + circle(64, 26, 7, GOLD, stroke_width=3) + circle(64, 77, 34, CREAM, stroke=GOLD) + sign)


def moon():
    return path("M68 53A24 24 0 1 0 87 86A20 20 0 0 1 68 53Z", soft(GOLD), stroke_width=3) + twinkle(80, 68, 9, NAVY)


def lorry():
    return group(rect(39, 60, 32, 27, ORANGE, 3), path("M71 68H82L90 78V87H71Z", SKY), circle(51, 89, 6, SLATE), circle(79, 89, 6, SLATE),
                 stroke_width=3)


def generate():
    artifacts = (piggy_bank(), gauntlet(), stone_idol(), price_tag(), hourglass(), battery(), dumbbell())
    talismans = (talisman(PINK, emblem(gum(), 64, 77, .52)), talisman(RED, boot(62, 76, 1, BROWN)), talisman(NAVY, moon()),
                 talisman(GREEN, emblem(weight(), 64, 75, .42)), talisman(ORANGE, emblem(coin(), 64, 77, .44)), talisman(BLUE, lorry()))
    for key, icon in (skills() | dict(enumerate(artifacts, 5201)) | dict(enumerate(talismans, 5301))).items():
        save(f"equipment/{key}", SIZE, SIZE, icon)
