"""The interface's symbols, and the white shapes that effects tint."""

from svg import *

SIZE = 128
PAPER = gradient(WHITE, SILVER)


def video():
    return (rect(8, 22, 112, 84, soft(PURPLE), 20) + polygon([(51, 42), (88, 64),
                                                              (51, 86)], WHITE) + shine(28, 34, 10, 3.5, -20))


def no_ads():
    return (circle(64, 64, 54, WHITE) + place(video(), 23, 23, .64)
            + tube("M29 29A49.5 49.5 0 0 1 99 99A49.5 49.5 0 0 1 29 29L99 99", RED, 11, 4))


def lock():
    return (tube("M40 60V42A24 24 0 0 1 88 42V60", SILVER, 11) + rect(20, 54, 88, 64, gradient(YELLOW, ORANGE), 15)
            + circle(64, 80, 7, INK) + line("M64 82V98", width=9) + shine(36, 66, 8, 3.5, -15, .7))


def clock():
    return (circle(64, 64, 55, soft(BLUE)) + circle(64, 64, 42, WHITE, stroke_width=3.5)
            + line("M64 28v4M64 96v4M28 64h4M96 64h4", STEEL) + line("M64 41V64L81 75", width=7)
            + flat(circle(64, 64, 6, RED)))


def weight():
    return (tube("M64 14A15 15 0 0 1 64 44A15 15 0 0 1 64 14", SILVER, 7)
            + path("M38 42H90Q98 42 100 50L114 104Q116 116 104 116H24Q12 116 14 104L28 50Q30 42 38 42Z", soft(STEEL))
            + circle(64, 80, 19, WHITE, stroke_width=3.5) + line("M64 82L72 70", RED) + shine(35, 64, 11, 3.5, -75))


def finger():
    hand = path(
        "M53 15A11 11 0 0 1 75 15V48Q86 41 91 53Q102 47 106 60Q118 57 118 72V84Q118 100 106 110H58"
        "Q46 100 28 76Q22 66 30 62Q40 58 53 74Z", gradient(WHITE, "#e3e9f7"))
    return hand + line("M75 48V64M91 53V67M106 60V70", width=3.5) + rect(52, 106, 60, 18, soft(ORANGE), 7)


def sparkle(fill, **more):
    return path("M64 6Q71 57 122 64Q71 71 64 122Q57 71 6 64Q57 57 64 6Z", fill, **more)


def rays():
    wedges = (place(polygon([(0, 0), (-9, -66), (9, -66)], WHITE), 64, 64, angle=30 * i) for i in range(12))
    fans = "".join(wedges)
    fade = tag("mask", flat(fans), id="wedges")
    return fade + flat(circle(64, 64, 64, glow(WHITE)) * 2, mask="url(#wedges)")


def puff():
    lobes = ((64, 66, 36), (32, 70, 24), (46, 42, 25), (80, 40, 27), (99, 68, 23), (80, 90, 23), (49, 91, 21))
    return flat(*(circle(*lobe, WHITE) for lobe in lobes))


def icons():
    arrow = path("M64 12L114 66H84V114H44V66H14Z", WHITE, stroke_width=7)
    pictures = {
        f"arrow_{name}": group(arrow, transform=f"rotate({90 * turn} 64 64)")
        for turn, name in enumerate(("up", "right", "down", "left"))
    }
    return pictures | {
        "video":
        video(),
        "no_ads":
        no_ads(),
        "lock":
        lock(),
        "clock":
        clock(),
        "weight":
        weight(),
        "finger":
        finger(),
        "check":
        tube("M22 68L50 96L106 32", gradient(LIME, GREEN), 22, 6),
        "close":
        tube("M30 30L98 98M98 30L30 98", PAPER, 22, 7),
        "plus":
        tube("M64 22V106M22 64H106", PAPER, 24, 7),
        "question":
        tube("M40 42C40 10 90 10 88 42C87 58 64 58 64 76", PAPER, 18, 6) + circle(64, 108, 13, WHITE, stroke_width=6),
        "sparkle":
        sparkle(gradient(WHITE, light(YELLOW, .6)), stroke="none"),
        "glow":
        flat(circle(64, 64, 64, glow(WHITE))),
        "rays":
        rays(),
        "puff":
        puff(),
        "ring":
        circle(64, 64, 57, "none", stroke=WHITE, stroke_width=9),
        "confetti":
        flat(path("M34 16Q64 4 94 16Q82 64 94 112Q64 124 34 112Q46 64 34 16Z", WHITE)),
    }


def generate():
    for key, icon in icons().items():
        save(f"common/{key}", SIZE, SIZE, icon)
